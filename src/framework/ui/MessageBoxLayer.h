/// The simplest pop-up: a title and one wrapped text.
#pragma once

#include "framework/ui/MessageWindowLayer.h"

namespace verdantia {

class MessageBoxLayer : public MessageWindowLayer {
public:
    void init() override;

    void SetMessageText(std::string_view text, float scale);

private:
    Label* messageLabel = nullptr;
};

} // namespace verdantia
