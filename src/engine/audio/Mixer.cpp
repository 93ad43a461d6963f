/*
 * Plays sounds through SDL_mixer, whose functions are looked up at run time by the shared `mix()`.
 * Voices 0 to 31 are its channels and play decoded sounds; voice 32 stands for its single music
 * stream, so the calls that take a voice choose between the channel and the music functions.
 * Loaded files are cached by path and stay in memory until the mixer is destroyed.
 */
#include "engine/audio/Mixer.h"

#include "engine/base/Log.h"
#include "engine/base/SharedLibrary.h"

#include <SDL.h>

#include <algorithm>

namespace verdantia {
namespace {

constexpr int kSampleRate = 44100;
// 1024 samples at 44100 a second are about 23 ms, which bounds how promptly a sound can start.
constexpr int kBufferSamples = 1024;
constexpr int kSoundVoices = 32;
// One past the last channel, so it can never equal a channel's number.
constexpr Mixer::Voice kStreamVoice = kSoundVoices;

bool isStreamed(const std::string& path) {
    return path.ends_with(".mp3");
}

/// SDL_mixer, loaded once the window is up: its decoders' many libraries would otherwise slow the graphics driver's
/// loading.
struct Mix {
    // Must stay the first member: the initialisers below look their functions up in it.
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    VERDANTIA_LIBRARY_CALL(Mix_, OpenAudio);
    VERDANTIA_LIBRARY_CALL(Mix_, CloseAudio);
    VERDANTIA_LIBRARY_CALL(Mix_, Quit);
    VERDANTIA_LIBRARY_CALL(Mix_, AllocateChannels);
    VERDANTIA_LIBRARY_CALL(Mix_, GroupAvailable);
    VERDANTIA_LIBRARY_CALL(Mix_, LoadWAV);
    VERDANTIA_LIBRARY_CALL(Mix_, FreeChunk);
    VERDANTIA_LIBRARY_CALL(Mix_, PlayChannel);
    VERDANTIA_LIBRARY_CALL(Mix_, Playing);
    VERDANTIA_LIBRARY_CALL(Mix_, Volume);
    VERDANTIA_LIBRARY_CALL(Mix_, Pause);
    VERDANTIA_LIBRARY_CALL(Mix_, Resume);
    VERDANTIA_LIBRARY_CALL(Mix_, HaltChannel);
    VERDANTIA_LIBRARY_CALL(Mix_, LoadMUS);
    VERDANTIA_LIBRARY_CALL(Mix_, FreeMusic);
    VERDANTIA_LIBRARY_CALL(Mix_, PlayMusic);
    VERDANTIA_LIBRARY_CALL(Mix_, PlayingMusic);
    VERDANTIA_LIBRARY_CALL(Mix_, VolumeMusic);
    VERDANTIA_LIBRARY_CALL(Mix_, PauseMusic);
    VERDANTIA_LIBRARY_CALL(Mix_, ResumeMusic);
    VERDANTIA_LIBRARY_CALL(Mix_, HaltMusic);
};

const Mix& mix() {
    // A local static is built once even when two threads arrive together; the later one waits for
    // the first.
    static const Mix opened;
    return opened;
}

} // namespace

void Mixer::loadLibrary() {
    mix();
}

std::unique_ptr<Mixer> Mixer::open() {
    // Also set when a single function is missing, so nothing below calls a null pointer.
    if (!mix().library.error().empty()) {
        logLine("No sound: {}", mix().library.error());
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        mix().OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        // SDL's audio is left running: ending it waits a tenth of a second for its device watcher.
        logLine("No sound: {}", SDL_GetError());
        return nullptr;
    }
    mix().AllocateChannels(kSoundVoices);
    return std::make_unique<Mixer>();
}

Mixer::~Mixer() {
    // Sounds and streams are freed while the mixer is still open. Left to the members' own
    // destructors, they would go after `CloseAudio`.
    sounds_.clear();
    streams_.clear();
    mix().CloseAudio();
    mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Free::operator()(Mix_Chunk* sound) const {
    mix().FreeChunk(sound);
}

void Mixer::Free::operator()(Mix_Music* stream) const {
    mix().FreeMusic(stream);
}

Mix_Chunk* Mixer::sound(const std::string& path) {
    const auto [entry, isNew] = sounds_.try_emplace(path);
    // A failed load leaves a null entry, so the file is not read again.
    if (isNew) entry->second.reset(mix().LoadWAV(path.c_str()));
    return entry->second.get();
}

Mix_Music* Mixer::stream(const std::string& path) {
    const auto [entry, isNew] = streams_.try_emplace(path);
    if (isNew) entry->second.reset(mix().LoadMUS(path.c_str()));
    return entry->second.get();
}

bool Mixer::load(const std::string& path) {
    return isStreamed(path) ? stream(path) != nullptr : sound(path) != nullptr;
}

std::optional<Mixer::Voice> Mixer::play(const std::string& path, bool loop, float volume) {
    if (isStreamed(path) && !isBusy(kStreamVoice)) {
        // Set before the start, so that the first samples are not heard at the voice's previous
        // volume.
        setVolume(kStreamVoice, volume);
        // SDL_mixer counts repeats: -1 loops for ever and 0 plays once.
        if (mix().PlayMusic(stream(path), loop ? -1 : 0) != 0) return std::nullopt;
        return kStreamVoice;
    }

    // A second MP3 at the same time is decoded whole, like any sound.
    const Voice voice = mix().GroupAvailable(-1);
    // Group -1 means all channels; a negative answer means that none is idle. A playing sound is
    // never cut off to make room.
    if (voice < 0) return std::nullopt;
    setVolume(voice, volume);
    if (mix().PlayChannel(voice, sound(path), loop ? -1 : 0) < 0) return std::nullopt;
    return voice;
}

bool Mixer::isBusy(Voice voice) const {
    return (voice == kStreamVoice ? mix().PlayingMusic() : mix().Playing(voice)) != 0;
}

void Mixer::setVolume(Voice voice, float volume) {
    // The clamp matters because SDL_mixer takes a negative level as a query and changes nothing.
    // The maximum is 128, so 0.5 gives 64 and 0.3 gives 38, rounded down.
    const auto level = static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
    voice == kStreamVoice ? mix().VolumeMusic(level) : mix().Volume(voice, level);
}

void Mixer::setPaused(Voice voice, bool paused) {
    if (voice == kStreamVoice)
        paused ? mix().PauseMusic() : mix().ResumeMusic();
    else
        paused ? mix().Pause(voice) : mix().Resume(voice);
}

void Mixer::stop(Voice voice) {
    voice == kStreamVoice ? mix().HaltMusic() : mix().HaltChannel(voice);
}

} // namespace verdantia
