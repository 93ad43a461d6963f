/*
 * Plays sounds once with SDL's dummy driver and once with a driver that does not exist, and
 * expects the same ids and states from both. Callers can thus rely on pausing, resuming and
 * stopping even where nothing can be heard.
 */
#include "engine/audio/Audio.h"

#include "support/EngineTest.h"

#include <cstdlib>

namespace verdantia {
namespace {

using Sound = EngineTest;

TEST_F(Sound, EachPlayHasAnIdOfItsOwnWithOrWithoutADevice) {
    // SDL's dummy driver mixes for real, into nothing.
    for (const char* driver : {"dummy", "no such driver"}) {
        // The dummy has to come first: the log is kept between the rounds, and the second round
        // leaves "No sound" in it.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio audio(engine->files(), true);
        // The device opens with the first call that needs it.
        EXPECT_FALSE(logged("No sound"));
        const int music = audio.play("music.mp3", true, 0.25f);
        EXPECT_EQ(logged("No sound"), driver != std::string("dummy"));

        const int stopped = audio.play("ticktock.wav", true, 1);
        audio.stop(stopped);
        const int clock = audio.play("ticktock.wav", true, 1);
        // The old id is stopped again after the same file has started anew. If ids were handed out
        // twice, this would end the new play.
        audio.stop(stopped);
        // An id that was not given out is ignored.
        audio.pause(12345);
        audio.pause(music);
        EXPECT_EQ(audio.state(music), Audio::State::Paused);
        EXPECT_EQ(audio.state(stopped), Audio::State::Unknown);
        EXPECT_EQ(audio.state(clock), Audio::State::Playing);

        audio.resumeAll();
        EXPECT_EQ(audio.state(music), Audio::State::Playing);
        audio.stopAll();
        EXPECT_EQ(audio.state(clock), Audio::State::Unknown);
        EXPECT_EQ(audio.play("nowhere.wav", false, 1), Audio::kNoPlay);
    }
}

} // namespace
} // namespace verdantia
