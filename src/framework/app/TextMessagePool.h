/// Shows floating texts and keeps the finished ones for reuse.
#pragma once

#include "engine/base/Ref.h"

#include <list>
#include <string>

namespace verdantia {

class Node;
class TextMessage;
struct Vec2;

class TextMessagePool {
public:
    virtual ~TextMessagePool() = default;

    /// The result is for setting its colour, scale or movement; the pool owns it.
    virtual TextMessage* CreateTextMessage(const std::string& text, Vec2 position, float duration, Node* parent,
                                           int zOrder);
    virtual TextMessage* CreateTextMessage(const std::string& text, const std::string& fontFile, Vec2 position,
                                           float duration, Node* parent, int zOrder);
    /// Takes a message off the screen. One that is not being shown is ignored.
    virtual void FreeTextMessage(TextMessage* message);
    virtual void FreeAllTextMessages();
    /// Destroys the messages kept for reuse; those being shown stay.
    virtual void ReleaseAllTextMessages();

    Ref<TextMessage> GetTextMessageFromFreeList();

private:
    std::list<Ref<TextMessage>> activeTextMessages; ///< Newest first.
    std::list<Ref<TextMessage>> freeTextMessages;   ///< Most recently freed first.
};

} // namespace verdantia
