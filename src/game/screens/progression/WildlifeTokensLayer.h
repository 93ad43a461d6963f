/// Explains what wildlife tokens add to the profits, and how to get them.
#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

class WildlifeTokensLayer : public MessageWindowLayer {
public:
    void init() override;
    void OnShow() override;

private:
    void AddBonusLine(std::string_view name, const std::string& percent, float y);
};

} // namespace verdantia
