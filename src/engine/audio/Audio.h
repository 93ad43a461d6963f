#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace verdantia {

class Files;

/// Plays WAV and MP3 files, found through the search paths. Without a device nothing is heard: a loop then plays until
/// it is stopped and anything else is over at once.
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
    class Mixer;
    std::unique_ptr<Mixer> mixer_;
};

} // namespace verdantia
