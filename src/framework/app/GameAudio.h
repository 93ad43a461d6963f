/// Plays sounds and music by name under the player's two switches, and keeps loops alive.
#pragma once

#include <list>
#include <string>
#include <string_view>

namespace verdantia {

/// One looped playback. The record outlives its play id, which changes whenever the loop has to be started again.
struct LoopedAudioWrapper {
    std::string fileName;
    int audioId = -1;
    float volume = 1;
    bool isMusic = false;
};

class GameAudio {
public:
    static constexpr int GetInvalidAudioId() { return -1; }

    /// Saves the switch; nothing that plays is stopped or started.
    void SetMusicOn(bool on);
    void SetSoundsOn(bool on);

    /// Returns the play id, or the invalid id when nothing plays. A name without a "." gets its kind's extension.
    int PlayAudio(std::string_view fileName, bool loop, float volume, bool isMusic);
    /// Plays one of the sounds baseName + 1...count + suffix.
    int PlayRandomAudio(std::string_view baseName, int count, std::string_view suffix = {});
    void PreloadAudio(std::string_view fileName, bool isMusic);

    static void PauseAudio(int id);
    static void ResumeAudio(int id);
    static void StopAudio(int id);
    static void PauseAllAudio();
    static void ResumeAllAudio();
    static void StopAllAudio();
    static void EndAudio();

    LoopedAudioWrapper* GetLoopedAudioWrapper(int id);
    /// Stops the loop for good and destroys its record. Anything but a live record is ignored.
    void StopLoopedAudio(const LoopedAudioWrapper* wrapper);
    /// Starts again every loop that the audio engine no longer plays.
    void ValidateLoopedAudioWrappers();

    bool musicOn = true;
    bool soundsOn = true;
    std::string soundExtension = ".mp3";
    std::string musicExtension = ".mp3";

protected:
    void LoadAudioSwitches();

private:
    std::string WithExtension(std::string_view fileName, bool isMusic) const;
    int StartPlayback(std::string_view fileName, bool loop, float volume, bool isMusic) const;

    std::list<LoopedAudioWrapper> loopedAudios;
};

/// Plays a sound once at full volume, if sounds are on. Returns its play id.
int PlaySound(std::string_view name);

} // namespace verdantia
