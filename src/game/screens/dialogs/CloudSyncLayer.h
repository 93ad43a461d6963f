#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

/// Saves the whole game to the cloud or loads it back. The two copies are never compared: the player chooses.
class CloudSyncLayer : public MessageWindowLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void MenuCallback(Node* sender) override;

private:
    /// A picture to tap, over its caption.
    struct Choice {
        void SetGreyed(bool greyed) const;
        /// Answers a tap, and tells whether it is to be acted on.
        bool Press(bool allowed) const;

        Sprite* picture = nullptr;
        Label* caption = nullptr;
    };

    Choice AddChoice(ButtonTag tag, std::string_view file, std::string_view caption, float x);
    void ShowCloudState();
    void ShowWayBack();
    void ShowStatus(std::string_view text);
    void Save();
    void Load();

    Choice saveChoice;
    Choice loadChoice;
    Label* statusLabel = nullptr;
    Label* dateLabel = nullptr;
};

} // namespace verdantia
