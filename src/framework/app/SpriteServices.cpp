/*
 * Sets pictures at once in the foreground and, in the background, records the file name per sprite
 * for later. ReloadInBackgroundLoadedSprites then applies the recorded names and empties the
 * record; it neither checks nor changes inBackground. Frames mapped by group and name, and the
 * choice of font files, are independent of this.
 */
#include "framework/app/SpriteServices.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "framework/services/LocalizationManager.h"

namespace verdantia {
namespace {

const char* FontSuffix(Language language) {
    switch (language) {
    case Language::Chinese: return "_cn";
    case Language::Russian: return "_ru";
    case Language::Korean: return "_kr";
    case Language::Japanese: return "_jp";
    // Languages without a font of their own share the plain one, "font.fnt".
    default: return "";
    }
}

} // namespace

Ref<Sprite> SpriteServices::SpriteCreate(std::string_view fileName) {
    if (!inBackground) return make<Sprite>(fileName);
    Ref<Sprite> sprite = make<Sprite>();
    // The entry holds a reference as well as the key, so the sprite stays alive until its picture
    // is set.
    deferredTextures[sprite] = {sprite, std::string(fileName)};
    return sprite;
}

void SpriteServices::SpriteSetTexture(Sprite* sprite, std::string_view fileName) {
    if (!inBackground) return sprite->setPicture(fileName);
    logLine("SpriteSetTexture in background: {}", fileName);
    deferredTextures[sprite] = {sprite, std::string(fileName)};
}

void SpriteServices::ReloadInBackgroundLoadedSprites() {
    for (const auto& [key, deferred] : deferredTextures) {
        logLine("ReloadInBackgroundLoadedSprite: {}", deferred.fileName);
        // Calls the sprite directly, since SpriteSetTexture could defer again and alter the map
        // during the loop.
        deferred.sprite->setPicture(deferred.fileName);
    }
    deferredTextures.clear();
}

void SpriteServices::MapSpriteFrameByName(const std::string& group, const std::string& name, const Picture* frame) {
    // A repeated name replaces the earlier frame. Just the pointer is kept, so the picture must
    // outlive its entry.
    mappedSpriteFrames[group][name] = frame;
}

const Picture* SpriteServices::GetSpriteFrameMappedByName(const std::string& group, const std::string& name) const {
    // Uses find because the index operator would insert an empty group for an unknown name.
    const auto frames = mappedSpriteFrames.find(group);
    if (frames == mappedSpriteFrames.end()) return nullptr;
    const auto frame = frames->second.find(name);
    return frame == frames->second.end() ? nullptr : frame->second;
}

void SpriteServices::ClearMappedSpriteFramesByName() {
    mappedSpriteFrames.clear();
}

std::string SpriteServices::GetFontNameForLanguage(Language language) {
    return fmt::format("font{}.fnt", FontSuffix(language));
}

std::string SpriteServices::GetFontNameForLanguageNoOutline(Language language) {
    return fmt::format("font_nooutline{}.fnt", FontSuffix(language));
}

std::string SpriteServices::GetFontNameForCurrentLanguage() {
    // The language is read at each call, so texts made earlier keep their font after a change.
    return GetFontNameForLanguage(LocalizationManager::Instance().currentLanguage);
}

std::string SpriteServices::GetFontNameForCurrentLanguageNoOutline() {
    return GetFontNameForLanguageNoOutline(LocalizationManager::Instance().currentLanguage);
}

} // namespace verdantia
