/*
 * Runs scripts of driver commands against a game and checks the answers, the saved values and the
 * game's clock. Scripts that should work go through play(), those that should not through fail().
 * Time is simulated: waits and absences move the clock by exact amounts, so secondsPassed() shows
 * which commands took effect.
 */
#include "drive/Command.h"
#include "engine/input/Listeners.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "support/GameTest.h"

#include <cmath>

namespace verdantia {
namespace {

class Driver : public GameTest {
protected:
    /// The answers to a script that is meant to fail.
    std::string fail(const std::string& commands, const std::string& path = "script") {
        // The answers of commands that worked are returned along with the errors. `path` says
        // where the script would be, which decides where its includes are looked up; no such file
        // needs to exist.
        std::istringstream script(commands);
        std::ostringstream answers;
        EXPECT_FALSE(RunScript(game, script, path, answers)) << commands;
        return answers.str();
    }

    double secondsPassed() { return manager().GetTimeIntervalSinceOSRefDate() - game.options.clock; }
};

TEST(DriverNumbers, CompareExactlyAtAnyLength) {
    // These numbers have 402 digits, far past the range of a double, where both would become
    // infinity and equal. The other pairs fail when compared as text: "10" sorts before "9", and
    // "007" has more digits than "8".
    const std::string huge = "1" + std::string(400, '0');
    const std::pair<std::string, std::string> ascending[] = {
        {huge + "1", huge + "2"}, {"9", "10"}, {"-10", "-9"}, {"-1", "0"}, {"0.25", "0.3"}, {"007", "8"}};
    for (const auto& [smaller, larger] : ascending) {
        EXPECT_EQ(CompareDecimals(smaller, larger), -1) << smaller;
        EXPECT_EQ(CompareDecimals(larger, smaller), 1) << smaller;
    }
    // Zero has no sign, and trailing zeros do not count. Text that is no plain decimal, an
    // exponent included, has no order at all.
    EXPECT_EQ(CompareDecimals("-0", "0.000"), 0);
    for (const char* text : {"", "-", "1e3", "1.2.3", "abc"}) EXPECT_EQ(CompareDecimals(text, "0"), std::nullopt);
}

TEST_F(Driver, ABadCommandGetsOneErrorLineAndDoesNothing) {
    // Some of these begin like good commands. "wait 1 2" must not wait before it finds the extra
    // word, and the `repeat` without an `end` must not run its body; the clock check after the
    // loop covers both.
    for (const char* command : {"dance",
                                "wait",
                                "wait soon",
                                "wait -1",
                                "wait 1 2",
                                "wait nan",
                                "tap 5",
                                "tap \"unclosed",
                                "tap \"No such\"",
                                "taptag 99999",
                                "open 2",
                                "open 0",
                                "key space",
                                "expect \"No such\"",
                                "expect screen 2",
                                "expect picture no",
                                "expect Unknown 1",
                                "expect Unknown < 1",
                                "stage A word 1",
                                "stage A int 1.5",
                                "damage now",
                                "include nowhere.txt",
                                "end",
                                "repeat 2\nwait 1",
                                "shot /nowhere/shot.png"}) {
        const std::string answer = fail(command);
        EXPECT_TRUE(answer.starts_with("error: ")) << answer;
        EXPECT_EQ(std::ranges::count(answer, '\n'), 1) << answer;
    }
    EXPECT_EQ(secondsPassed(), 0);
}

TEST_F(Driver, StagedValuesHaveTheTypeOfTheirLookAndAreWrittenOnce) {
    // D is past the range of a 64-bit integer and is compared with a number just 1 smaller. As
    // doubles the two would be equal, so the check needs the exact digits. B must equal 0.7
    // although the nearest float is about 0.69999999. Inside quotes, # starts no comment.
    play(R"(stage A 5
            stage B 0.7
            stage C "5 # \"x\""
            stage D 100000000000000000000
            stage E double 2   # a date
            stage F int -3000000000
            stage G float -inf
            expect B 0.7
            expect D > 99999999999999999999
            expect E 2)");
    SavedValues& values = Engine::get().savedValues();
    EXPECT_EQ(values.getInt("A"), 5);
    EXPECT_EQ(values.getFloat("B"), 0.7f);
    EXPECT_EQ(values.getString("C"), "5 # \"x\"");
    EXPECT_EQ(manager().UserStoreGetDoubleForKey("E", 0, false), 2);
    // As an edited save may hold them.
    EXPECT_EQ(values.get("F"), SavedValues::Value(std::int64_t{-3'000'000'000}));
    EXPECT_EQ(values.get("G"), SavedValues::Value(-HUGE_VAL));

    // The game's own change must outlive the relaunch: A answers 6, not the staged 5. Blank lines
    // and comments get no answer, and an absent value answers with an empty line before its "ok".
    values.setInt("A", 6);
    EXPECT_EQ(play("stage B absent \n\n # comment \n relaunch 100 \n get A \n get B"), "ok\nok\n6\nok\n\nok\n");
    EXPECT_EQ(secondsPassed(), 100);
}

TEST_F(Driver, BlocksCountAsOneCommandAndStopAtTheirFirstFailure) {
    TemporaryFolder folder;
    // The inner file waits 2 x 3 x 10 = 60 seconds, then fails on its sixth line, so its last line
    // is not reached.
    ASSERT_TRUE(
        writeFile(folder.path() + "inner.txt", "repeat 2\n repeat 3\n  away 10\n end\nend\ndance\naway 1000\n"));
    ASSERT_TRUE(writeFile(folder.path() + "loop.txt", "include loop.txt\n"));

    // The include counts as one failed command, after which the outer script goes on: 60 - 5 = 55
    // seconds. The error names the line in the inner file, not that of the include.
    EXPECT_EQ(fail("include inner.txt\naway -5", folder.path() + "outer.txt"),
              "error: inner.txt:6: unknown command \"dance\"\nok\n");
    EXPECT_EQ(secondsPassed(), 55);
    // A file that includes itself is stopped by a limit on the depth, with an answer instead of a
    // crash.
    EXPECT_TRUE(fail("include loop.txt", folder.path() + "outer.txt").ends_with("nested too deeply\n"));
}

TEST_F(Driver, SeesAndTapsWhatIsShown) {
    game.Launch();
    Node* card = Engine::get().runningScene()->addChild(make<Node>(), 100);
    Label* label = card->addChild(make<Label>("Two\nlines", "font.fnt"));
    label->setPosition({500, 600});
    label->setTag(4242);
    std::vector<Vec2> ends;
    // The card has to claim the touch in `began` to hear where it ends.
    card->setTouchListener({.began = [](const Touch&) { return true; },
                            .ended = [&ends](const Touch& touch) { ends.push_back(touch.location); }});

    EXPECT_NE(play("nodes").find(" Two lines\nok\n"), std::string::npos);
    // The line break in the label counts as a space, so "o lin" matches across it. Both taps must
    // land on the label's centre, which is also where the drag ends.
    play("tap \"o lin\" \n taptag 4242 \n drag 100 100 500 600 0.5");
    ASSERT_EQ(ends.size(), 3u);
    for (const Vec2 end : ends) EXPECT_LT(end.distanceTo({500, 600}), 0.01f);

    // The first wait runs its full 2 seconds and fails. Hiding the card hides the label below it,
    // so the second succeeds at once and adds no time.
    const double before = secondsPassed();
    fail("until no \"Two\" 2");
    card->setVisible(false);
    play("until no \"Two\" 2");
    EXPECT_NEAR(secondsPassed() - before, 2, 1e-4);
}

TEST_F(Driver, RemembersMissingAssetsAcrossLaunches) {
    // The sprite is asked for before the relaunch, and the report must still name it afterwards.
    manager().SpriteCreate("no_such_picture.png");
    EXPECT_NE(fail("relaunch \n expect complete").find("no_such_picture.png"), std::string::npos);
    EXPECT_NE(play("stats").find("\nmissing no_such_picture.png\n"), std::string::npos);
}

TEST_F(Driver, TheSameScriptGivesTheSameGame) {
    // Each call makes a new game, so nothing carries over between the two. The node list and every
    // saved value go into the transcript, so a difference in either shows up as a difference in
    // text.
    const auto playAfresh = [] {
        DrivenGame fresh;
        std::istringstream script("wait 20 \n away 500 \n wait 3 \n save \n nodes");
        std::ostringstream transcript;
        RunScript(fresh, script, "script", transcript);
        for (const auto& key : Engine::get().savedValues().keys()) transcript << key << fresh.SavedText(key) << '\n';
        return transcript.str();
    };
    EXPECT_EQ(playAfresh(), playAfresh());
}

} // namespace
} // namespace verdantia
