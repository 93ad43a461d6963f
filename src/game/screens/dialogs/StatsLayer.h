#pragma once

#include "framework/ui/MessageWindowLayer.h"
#include "game/zoo/ShownValue.h"

namespace verdantia {

/// The player's statistics. Bragging about them earns mythical coins once a day.
class StatsLayer : public MessageWindowLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;

private:
    /// A row whose value is a duration that goes on growing.
    struct RunningTime {
        void Show(double seconds);

        Label* label = nullptr;
        ShownValue<double> shownSecond{};
    };

    void CreateMenuItems(MenuItems& items) override;
    /// Returns the value's label.
    Label* AddRow(int index, std::string_view name, std::string_view value = {});
    void UpdatePlayTimeLabel();

    RunningTime playTime;
    RunningTime onlineTime;
};

} // namespace verdantia
