/*
 * Loads pictures for player rows, by name or from Facebook, and sizes them to a square. A Facebook
 * picture is downloaded into the writable folder and from then on read from there, unless a fresh
 * one is forced. Callbacks get null on failure, and are dropped once their load is cancelled.
 */
#include "game/multiplayer/PlayerPictures.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Sprite.h"
#include "framework/services/FacebookManager.h"
#include "game/rules/Ids.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantia {

namespace {

/// In pixels. A leaderboard keeps a hundred of these pictures in memory.
constexpr int kLargestSocialPicture = 512;

// Decodes the bytes before they reach the disk, so that a broken or huge file is not kept: 512 by
// 300 passes, 513 by 300 does not.
bool IsProfilePicture(std::string_view bytes) {
    const std::optional<Image> image = Image::decode(bytes);
    return image && std::max(image->width, image->height) <= kLargestSocialPicture;
}

void OnFBProfilePictureDownloaded(const HttpResponse& response, const std::string& path,
                                  const PictureLoader::Callback& onLoaded) {
    logLine("response code: {}", response.status);
    if (!response.succeeded()) {
        logLine("response failed");
        logLine("error buffer: {}", response.error);
    } else if (IsProfilePicture(response.body) && writeFile(path, response.body)) {
        return Engine::get().pictures().loadAsync(path, onLoaded);
    }
    onLoaded(nullptr);
}

} // namespace

std::string AvatarPictureName(int avatar) {
    return fmt::format("avatar_{:02}.png", avatar >= 0 && avatar < kAvatarCount ? avatar : kDefaultAvatar);
}

void ShowPictureInSquare(Sprite* sprite, const Picture* picture, float side) {
    if (!picture) return;
    sprite->setPicture(picture);
    // The longer side fills the square: at a side of 100, a 200 by 100 picture is scaled by 0.5 to
    // 100 by 50.
    sprite->setScale(side / std::max(picture->size.width, picture->size.height));
}

void PictureLoader::Load(std::string name, Callback onLoaded) {
    Engine::get().pictures().loadAsync(std::move(name), UnlessCancelled(std::move(onLoaded)));
}

void PictureLoader::LoadSocial(const std::string& socialId, int size, bool force, Callback onLoaded) {
    Engine& engine = Engine::get();
    const std::string checkedId = SafeSocialId(socialId);
    // Posted rather than called here, so that a run of bad ids does not nest one row's failure
    // inside another's.
    if (checkedId.empty()) return engine.post([fail = UnlessCancelled(std::move(onLoaded))] { fail(nullptr); });

    const std::string path = fmt::format("{}fb_profile_picture_{}.jpg", engine.files().writablePath(), checkedId);
    // The file name holds no size, so a copy saved at one size serves every size until force
    // fetches it anew.
    if (!force && engine.files().exists(path)) return Load(path, std::move(onLoaded));

    engine.http().send({.url = FacebookManager::GetPictureURL(checkedId, size)},
                       [path, done = UnlessCancelled(std::move(onLoaded))](const HttpResponse& response) {
                           OnFBProfilePictureDownloaded(response, path, done);
                       });
}

// Only the answer is dropped: a download under way can still end and write its file for the next
// time.
PictureLoader::Callback PictureLoader::UnlessCancelled(Callback callback) const {
    return [stillWanted = std::weak_ptr(wanted), callback = std::move(callback)](const Picture* picture) {
        if (!stillWanted.expired()) callback(picture);
    };
}

} // namespace verdantia
