/*
 * Starts playback through the audio engine if the switch for its kind, music or sound, is on, and
 * keeps a record of each loop that started. PlayAudio adds the records,
 * ValidateLoopedAudioWrappers renews their play ids, and StopLoopedAudio removes them. The
 * switches are read from the saved values by LoadAudioSwitches and written back only when they
 * change.
 */
#include "framework/app/GameAudio.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/io/SavedValues.h"
#include "framework/app/GameManagerBase.h"

#include <fmt/core.h>

namespace verdantia {
namespace {

// Play ids from the engine are returned unchanged and compared with the invalid id here, so a
// failed play is recognised only while both constants agree.
static_assert(GameAudio::GetInvalidAudioId() == Audio::kNoPlay);

constexpr char kMusicOnKey[] = "MusicOn";
constexpr char kSoundsOnKey[] = "SoundsOn";

Audio& AudioEngine() {
    return Engine::get().audio();
}

void SetSwitch(bool& current, const char* key, bool on) {
    if (current == on) return;
    current = on;
    Engine::get().savedValues().setBool(key, on);
}

} // namespace

void GameAudio::LoadAudioSwitches() {
    musicOn = Engine::get().savedValues().getBool(kMusicOnKey, true);
    soundsOn = Engine::get().savedValues().getBool(kSoundsOnKey, true);
}

void GameAudio::SetMusicOn(bool on) {
    SetSwitch(musicOn, kMusicOnKey, on);
}

void GameAudio::SetSoundsOn(bool on) {
    SetSwitch(soundsOn, kSoundsOnKey, on);
}

std::string GameAudio::WithExtension(std::string_view fileName, bool isMusic) const {
    std::string name(fileName);
    // A dot anywhere in the name counts as an extension: with the default settings "door" becomes
    // "door.mp3", while "door.ogg" stays as it is.
    if (name.find('.') == std::string::npos) name += isMusic ? musicExtension : soundExtension;
    return name;
}

int GameAudio::StartPlayback(std::string_view fileName, bool loop, float volume, bool isMusic) const {
    if (!(isMusic ? musicOn : soundsOn)) return GetInvalidAudioId();
    return AudioEngine().play(WithExtension(fileName, isMusic), loop, volume);
}

int GameAudio::PlayAudio(std::string_view fileName, bool loop, float volume, bool isMusic) {
    const int id = StartPlayback(fileName, loop, volume, isMusic);
    // Only a loop that really started is recorded. One refused because its switch is off leaves no
    // record, so turning the switch on later does not start it.
    if (loop && id != GetInvalidAudioId())
        loopedAudios.push_back({WithExtension(fileName, isMusic), id, volume, isMusic});
    return id;
}

int GameAudio::PlayRandomAudio(std::string_view baseName, int count, std::string_view suffix) {
    // With a count of 3 the number in the name runs from 1 to 3; the 1 is added because the random
    // value starts at 0.
    return PlayAudio(fmt::format("{}{}{}", baseName, randomBelow(count) + 1, suffix), false, 1, false);
}

void GameAudio::PreloadAudio(std::string_view fileName, bool isMusic) {
    AudioEngine().preload(WithExtension(fileName, isMusic));
}

void GameAudio::PauseAudio(int id) {
    AudioEngine().pause(id);
}

void GameAudio::ResumeAudio(int id) {
    AudioEngine().resume(id);
}

void GameAudio::StopAudio(int id) {
    AudioEngine().stop(id);
}

void GameAudio::PauseAllAudio() {
    AudioEngine().pauseAll();
}

void GameAudio::ResumeAllAudio() {
    AudioEngine().resumeAll();
}

void GameAudio::StopAllAudio() {
    AudioEngine().stopAll();
}

void GameAudio::EndAudio() {
    AudioEngine().shutDown();
}

LoopedAudioWrapper* GameAudio::GetLoopedAudioWrapper(int id) {
    // Loops that wait for their switch also carry the invalid id; a caller whose play failed must not get one of them.
    if (id == GetInvalidAudioId()) return nullptr;
    for (LoopedAudioWrapper& loop : loopedAudios)
        if (loop.audioId == id) return &loop;
    return nullptr;
}

void GameAudio::StopLoopedAudio(const LoopedAudioWrapper* wrapper) {
    for (auto loop = loopedAudios.begin(); loop != loopedAudios.end(); ++loop) {
        // Only addresses are compared, so a pointer to a record that is already gone is not
        // dereferenced. The list keeps the other records at their addresses when one is erased.
        if (&*loop != wrapper) continue;
        StopAudio(loop->audioId);
        loopedAudios.erase(loop);
        return;
    }
}

void GameAudio::ValidateLoopedAudioWrappers() {
    for (LoopedAudioWrapper& loop : loopedAudios) {
        // A restart gives the record a new id, so callers should hold the record rather than the
        // old id. If the switch is off, the record stays in the list with the invalid id.
        if (AudioEngine().state(loop.audioId) == Audio::State::Unknown)
            loop.audioId = StartPlayback(loop.fileName, true, loop.volume, loop.isMusic);
    }
}

// Goes through the game manager, which must already exist, because the switches and extensions are
// its members.
int PlaySound(std::string_view name) {
    return GameManagerBase::Instance().PlayAudio(name, false, 1, false);
}

} // namespace verdantia
