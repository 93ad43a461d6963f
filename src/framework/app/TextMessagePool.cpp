/*
 * Moves messages between two lists: creating one takes it from the free list, or makes it if that
 * is empty, and puts it among the active ones; freeing it reverses this. Releasing drops only the
 * free list, so to destroy everything, free all messages first.
 */
#include "framework/app/TextMessagePool.h"

#include "framework/app/SpriteServices.h"
#include "framework/extras/TextMessage.h"

#include <algorithm>

namespace verdantia {

TextMessage* TextMessagePool::CreateTextMessage(const std::string& text, Vec2 position, float duration, Node* parent,
                                                int zOrder) {
    // Goes through the virtual overload, so a subclass that overrides that one also handles these
    // messages.
    return CreateTextMessage(text, SpriteServices::GetFontNameForCurrentLanguage(), position, duration, parent, zOrder);
}

TextMessage* TextMessagePool::CreateTextMessage(const std::string& text, const std::string& fontFile, Vec2 position,
                                                float duration, Node* parent, int zOrder) {
    TextMessage* message = activeTextMessages.emplace_front(GetTextMessageFromFreeList());
    message->Setup(text, fontFile, position, duration, parent, zOrder);
    return message;
}

Ref<TextMessage> TextMessagePool::GetTextMessageFromFreeList() {
    if (freeTextMessages.empty()) return make<TextMessage>();
    Ref<TextMessage> message = std::move(freeTextMessages.front());
    freeTextMessages.pop_front();
    return message;
}

void TextMessagePool::FreeTextMessage(TextMessage* message) {
    const auto active = std::find(activeTextMessages.begin(), activeTextMessages.end(), message);
    // Also covers a message freed twice, which would otherwise be cleaned up again.
    if (active == activeTextMessages.end()) return;
    message->Cleanup();
    // Splicing moves the list node itself, so the reference is never dropped.
    freeTextMessages.splice(freeTextMessages.begin(), activeTextMessages, active);
}

// The qualified call bypasses overrides; each pass takes the front message out, which ends the
// loop.
void TextMessagePool::FreeAllTextMessages() {
    while (!activeTextMessages.empty()) TextMessagePool::FreeTextMessage(activeTextMessages.front());
}

void TextMessagePool::ReleaseAllTextMessages() {
    for (const Ref<TextMessage>& message : freeTextMessages) message->Destroy();
    freeTextMessages.clear();
}

} // namespace verdantia
