/// Gives sprites their pictures without loading any in the background, and names the fonts of each language.
#pragma once

#include "engine/base/Ref.h"
#include "framework/services/Language.h"

#include <map>
#include <string>
#include <string_view>

namespace verdantia {

class Sprite;
struct Picture;

class SpriteServices {
public:
    /// In the background the sprite stays empty until the app returns.
    Ref<Sprite> SpriteCreate(std::string_view fileName);
    /// In the background the picture is set when the app returns; the last request for a sprite wins.
    void SpriteSetTexture(Sprite* sprite, std::string_view fileName);
    void ReloadInBackgroundLoadedSprites();

    void MapSpriteFrameByName(const std::string& group, const std::string& name, const Picture* frame);
    const Picture* GetSpriteFrameMappedByName(const std::string& group, const std::string& name) const;
    void ClearMappedSpriteFramesByName();

    static std::string GetFontNameForLanguage(Language language);
    static std::string GetFontNameForLanguageNoOutline(Language language);
    static std::string GetFontNameForCurrentLanguage();
    static std::string GetFontNameForCurrentLanguageNoOutline();

    /// True from going to the background until the return.
    bool inBackground = false;
    /// Lets world objects keep their frames in the map above.
    bool useSpriteFrameMap = false;

private:
    struct DeferredTexture {
        Ref<Sprite> sprite;
        std::string fileName;
    };

    std::map<const Sprite*, DeferredTexture> deferredTextures;
    std::map<std::string, std::map<std::string, const Picture*>> mappedSpriteFrames;
};

} // namespace verdantia
