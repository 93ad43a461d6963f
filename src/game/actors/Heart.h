#pragma once

#include "framework/objects/GameObject.h"

namespace verdantia {

/// A heart that rises at a slight tilt, then swells and fades.
class Heart : public GameObject {
public:
    explicit Heart(std::string_view picture = "heart.png");

    void Setup();
    bool Tick(float dt) override;

private:
    Sprite* heartSprite;
    float elapsed = 0;
    Vec2 velocity;
};

/// One of the clown's notes, which moves as a heart does.
class MusicIcon : public Heart {
public:
    MusicIcon() : Heart("clown_music_icon.png") {}
};

} // namespace verdantia
