/*
 * Turns file names into numbered plays on the mixer's voices. A play resolves its name through a
 * cache of paths, takes a voice and is recorded under a fresh id, by which the later calls find it
 * again. Finished plays are not removed at once: a lookup asks the mixer whether the voice is
 * still busy, and the record goes when its voice is reused or it is stopped.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/io/Files.h"

namespace verdantia {

// The library takes about as long to load as the first frame to draw, which has no sound. It loads on a thread of its
// own, or with the first sound when no thread can be had.
Audio::Audio(Files& files, bool useDevice)
    : files_(files), loading_(useDevice ? std::async(std::launch::async | std::launch::deferred, &Mixer::loadLibrary)
                                        : std::future<void>()) {}

Audio::~Audio() = default;

Mixer* Audio::mixer() const {
    // The future is valid only until `get`, so the device is tried once; after a failure this
    // keeps returning null. `get` waits for the loading thread, or does the load here if it was
    // deferred.
    if (loading_.valid()) {
        loading_.get();
        mixer_ = Mixer::open();
    }
    return mixer_.get();
}

const std::string* Audio::locate(std::string_view fileName) {
    auto known = paths_.find(fileName);
    if (known == paths_.end()) {
        std::string path = files_.resolve(fileName);
        // The empty path is tested first, so a missing file does not open the device.
        if (path.empty() || (mixer() && !mixer()->load(path))) {
            files_.reportMissing(fileName);
            path.clear();
        }
        // Failures are kept too, as an empty path, so a bad file is reported and tried only once.
        known = paths_.emplace(fileName, std::move(path)).first;
    }
    return known->second.empty() ? nullptr : &known->second;
}

void Audio::preload(std::string_view fileName) {
    locate(fileName);
}

int Audio::play(std::string_view fileName, bool loop, float volume) {
    if (onPlay) onPlay(fileName);
    const std::string* path = locate(fileName);
    if (!path) return kNoPlay;

    if (Mixer* device = mixer()) {
        const auto voice = device->play(*path, loop, volume);
        if (!voice) return kNoPlay;
        // What last had this voice is over, and its id must not reach the new sound.
        std::erase_if(plays_, [&](const Play& play) { return play.voice == *voice; });
        plays_.push_back({nextId_, *voice});
    } else if (loop) {
        // A silent one-shot is not recorded, so its id is unknown from the start.
        plays_.push_back({nextId_});
    }
    return nextId_++;
}

const Audio::Play* Audio::find(int id) const {
    for (const Play& play : plays_)
        if (play.id == id) return !mixer() || mixer()->isBusy(play.voice) ? &play : nullptr;
    return nullptr;
}

Audio::State Audio::state(int id) const {
    const Play* play = find(id);
    return !play ? State::Unknown : play->paused ? State::Paused : State::Playing;
}

void Audio::setVolume(int id, float volume) {
    if (const Play* play = find(id); play && mixer()) mixer()->setVolume(play->voice, volume);
}

void Audio::setPaused(Play& play, bool paused) {
    // Kept here as well as in the mixer, so that a silent loop also reports its pause.
    play.paused = paused;
    if (mixer()) mixer()->setPaused(play.voice, paused);
}

void Audio::pause(int id) {
    for (Play& play : plays_)
        if (play.id == id) setPaused(play, true);
}

void Audio::resume(int id) {
    for (Play& play : plays_)
        if (play.id == id) setPaused(play, false);
}

void Audio::stop(int id) {
    // A finished play has no voice to halt, but its record still goes.
    if (const Play* play = find(id); play && mixer()) mixer()->stop(play->voice);
    std::erase_if(plays_, [id](const Play& play) { return play.id == id; });
}

void Audio::pauseAll() {
    for (Play& play : plays_) setPaused(play, true);
}

void Audio::resumeAll() {
    for (Play& play : plays_) setPaused(play, false);
}

void Audio::stopAll() {
    while (!plays_.empty()) stop(plays_.back().id);
}

void Audio::shutDown() {
    stopAll();
    // Uses up the future without opening the device, so later plays are silent.
    if (loading_.valid()) loading_.get();
    mixer_.reset();
}

} // namespace verdantia
