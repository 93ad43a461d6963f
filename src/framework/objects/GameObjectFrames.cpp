// A world object's questions about sprite frames and frame animations.
#include "engine/Engine.h"
#include "engine/render/PictureCache.h"
#include "framework/app/GameManagerBase.h"
#include "framework/extras/MyAnimate.h"
#include "framework/objects/GameObject.h"

namespace verdantia {
namespace {

const Picture* FindFrame(std::string_view name) {
    return Engine::get().pictures().find(name);
}

} // namespace

// With the map in use, asks it first under this object's type name and turns to the picture cache
// only on a miss.
bool GameObject::IsFrameDisplayed(const std::string& name, const Sprite* sprite) const {
    if (!sprite) return false;
    GameManagerBase& manager = GameManagerBase::Instance();
    const bool mapping = manager.useSpriteFrameMap;
    const Picture* frame = mapping ? manager.GetSpriteFrameMappedByName(typeName, name) : nullptr;
    if (!frame) {
        frame = FindFrame(name);
        // Only a frame that was found is stored, so an unknown name is looked up afresh on the
        // next call.
        if (frame && mapping) manager.MapSpriteFrameByName(typeName, name, frame);
    }
    return IsFrameDisplayed(frame, sprite);
}

bool GameObject::IsFrameDisplayed(const Picture* frame, const Sprite* sprite) {
    // Compares addresses, not contents. A null frame never matches, even for a sprite without a
    // picture.
    return frame && sprite && sprite->picture() == frame;
}

float GameObject::GetSpriteFrameWidth(std::string_view name) {
    const Picture* frame = FindFrame(name);
    return frame ? frame->size.width : 0;
}

float GameObject::GetSpriteFrameHeight(std::string_view name) {
    const Picture* frame = FindFrame(name);
    return frame ? frame->size.height : 0;
}

MyAnimate* GameObject::GetSpriteMyAnimate(const Sprite* sprite, int tag) {
    Action* action = sprite ? sprite->actionByTag(tag) : nullptr;
    // The tag may belong to a repeating action that wraps the animation, so one layer is taken off
    // before the cast.
    if (action && action->repeated()) action = action->repeated();
    // Gives null both for no action and for an action of another kind, which callers treat alike.
    return dynamic_cast<MyAnimate*>(action);
}

void GameObject::SetSpriteAnimCurrentFrame(Sprite* sprite, int tag, int frame, float elapsed) {
    if (MyAnimate* animation = GetSpriteMyAnimate(sprite, tag)) animation->SetCurrentFrame(frame, elapsed);
}

int GameObject::GetSpriteAnimCurrentFrame(const Sprite* sprite, int tag) {
    const MyAnimate* animation = GetSpriteMyAnimate(sprite, tag);
    // Frame numbers can be 0, so -1 marks the lack of an animation.
    return animation ? animation->GetCurrentFrame() : -1;
}

} // namespace verdantia
