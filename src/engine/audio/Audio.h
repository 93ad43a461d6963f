#pragma once

#include "engine/base/NameMap.h"

#include <functional>
#include <future>
#include <memory>
#include <string_view>
#include <vector>

namespace verdantia {

class Files;
class Mixer;

/// Plays WAV and MP3 files, found through the search paths. Without a device nothing is heard: a loop then plays until
/// it is stopped and anything else is over at once. The device opens with the first call that needs it.
class Audio {
public:
    static constexpr int kNoPlay = -1;

    enum class State { Unknown, Playing, Paused };

    Audio(Files& files, bool useDevice);
    ~Audio();

    /// An id that is never used again, or `kNoPlay`. Any id is harmless to the other operations.
    int play(std::string_view fileName, bool loop, float volume);
    void preload(std::string_view fileName);
    /// `Unknown` also once it has finished or was stopped.
    State state(int id) const;
    void setVolume(int id, float volume);
    void pause(int id);
    void resume(int id);
    void stop(int id);
    void pauseAll();
    void resumeAll();
    void stopAll();
    /// Stops everything and closes the device.
    void shutDown();

    /// Told the file name of every play, for tests.
    std::function<void(std::string_view fileName)> onPlay;

private:
    struct Play {
        int id = kNoPlay;
        int voice = 0;
        bool paused = false;
    };

    /// The file's path, or null when it cannot be played.
    const std::string* locate(std::string_view fileName);
    const Play* find(int id) const;
    void setPaused(Play& play, bool paused);
    /// Null without a device.
    Mixer* mixer() const;

    Files& files_;
    /// The mixer's library, loading until the device is first needed.
    mutable std::future<void> loading_;
    mutable std::unique_ptr<Mixer> mixer_;
    NameMap<std::string> paths_;
    std::vector<Play> plays_;
    int nextId_ = 0;
};

} // namespace verdantia
