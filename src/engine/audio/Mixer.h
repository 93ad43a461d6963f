#pragma once

#include "engine/base/NameMap.h"

#include <SDL_mixer.h>

#include <memory>
#include <optional>

namespace verdantia {

/// The sound device: a few dozen voices that play decoded sounds, and one more that streams an MP3 from its file.
class Mixer {
public:
    using Voice = int;

    /// Safe on any thread, and once done makes `open` quicker.
    static void loadLibrary();
    /// Null when there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    /// False when the file cannot be decoded.
    bool load(const std::string& path);
    /// Nothing when every voice is busy.
    std::optional<Voice> play(const std::string& path, bool loop, float volume);
    /// Also while it is paused.
    bool isBusy(Voice voice) const;
    void setVolume(Voice voice, float volume);
    void setPaused(Voice voice, bool paused);
    void stop(Voice voice);

private:
    struct Free {
        void operator()(Mix_Chunk* sound) const;
        void operator()(Mix_Music* stream) const;
    };

    Mix_Chunk* sound(const std::string& path);
    Mix_Music* stream(const std::string& path);

    NameMap<std::unique_ptr<Mix_Chunk, Free>> sounds_;
    NameMap<std::unique_ptr<Mix_Music, Free>> streams_;
};

} // namespace verdantia
