/// The pictures that stand for players: the built-in avatars, and profile pictures from the social network.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace verdantia {

class Sprite;
struct Picture;

/// The avatar that a social picture takes the place of.
constexpr int kDefaultAvatar = 0;
/// In pixels.
constexpr int kSocialPictureSize = 100;

/// An id that does not exist gives the default avatar.
std::string AvatarPictureName(int avatar);
/// Shows the picture so that, whatever its size and shape, it fills at most a square of that side.
void ShowPictureInSquare(Sprite* sprite, const Picture* picture, float side);

/// Loads pictures for a screen that may be gone by the time they arrive. Results come in a later frame.
class PictureLoader {
public:
    /// Gets null when the picture cannot be had.
    using Callback = std::function<void(const Picture*)>;

    void Load(std::string name, Callback onLoaded);
    /// Takes the picture kept in the data folder. When there is none, or with `force`, downloads and keeps it first.
    void LoadSocial(const std::string& socialId, int size, bool force, Callback onLoaded);
    /// The loads under way will not call back.
    void Cancel() { wanted = std::make_shared<bool>(); }

private:
    Callback UnlessCancelled(Callback callback) const;

    std::shared_ptr<bool> wanted = std::make_shared<bool>();
};

} // namespace verdantia
