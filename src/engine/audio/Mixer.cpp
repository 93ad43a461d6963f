#include "engine/audio/Mixer.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>

namespace verdantia {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kSoundVoices = 32;
constexpr Mixer::Voice kStreamVoice = kSoundVoices;

bool isStreamed(const std::string& path) {
    return path.ends_with(".mp3");
}

} // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        // SDL's audio is left running: ending it waits a tenth of a second for its device watcher.
        logLine("No sound: {}", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kSoundVoices);
    return std::make_unique<Mixer>();
}

Mixer::~Mixer() {
    sounds_.clear();
    streams_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::sound(const std::string& path) {
    const auto [entry, isNew] = sounds_.try_emplace(path);
    if (isNew) entry->second.reset(Mix_LoadWAV(path.c_str()));
    return entry->second.get();
}

Mix_Music* Mixer::stream(const std::string& path) {
    const auto [entry, isNew] = streams_.try_emplace(path);
    if (isNew) entry->second.reset(Mix_LoadMUS(path.c_str()));
    return entry->second.get();
}

bool Mixer::load(const std::string& path) {
    return isStreamed(path) ? stream(path) != nullptr : sound(path) != nullptr;
}

std::optional<Mixer::Voice> Mixer::play(const std::string& path, bool loop, float volume) {
    if (isStreamed(path) && !isBusy(kStreamVoice)) {
        setVolume(kStreamVoice, volume);
        if (Mix_PlayMusic(stream(path), loop ? -1 : 0) != 0) return std::nullopt;
        return kStreamVoice;
    }

    // A second MP3 at the same time is decoded whole, like any sound.
    const Voice voice = Mix_GroupAvailable(-1);
    if (voice < 0) return std::nullopt;
    setVolume(voice, volume);
    if (Mix_PlayChannel(voice, sound(path), loop ? -1 : 0) < 0) return std::nullopt;
    return voice;
}

bool Mixer::isBusy(Voice voice) const {
    return (voice == kStreamVoice ? Mix_PlayingMusic() : Mix_Playing(voice)) != 0;
}

void Mixer::setVolume(Voice voice, float volume) {
    const auto level = static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
    voice == kStreamVoice ? Mix_VolumeMusic(level) : Mix_Volume(voice, level);
}

void Mixer::setPaused(Voice voice, bool paused) {
    if (voice == kStreamVoice)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else
        paused ? Mix_Pause(voice) : Mix_Resume(voice);
}

void Mixer::stop(Voice voice) {
    voice == kStreamVoice ? Mix_HaltMusic() : Mix_HaltChannel(voice);
}

} // namespace verdantia
