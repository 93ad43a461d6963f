/*
 * Carries out the commands of a script on a DrivenGame. RunScript gives ScriptRunner a function
 * that passes each Command to Interpreter::Execute, which finds the handler by the first word and
 * launches the game if it is not running. Handlers read all their arguments and check that none
 * are left before they act, so a malformed line does not press, save or move the clock. Failures
 * are thrown as CommandError, and what a command reports goes to `answers`.
 */
#include "drive/Driver.h"

#include "drive/Command.h"
#include "drive/DrivenGame.h"
#include "drive/Expectations.h"
#include "drive/ScriptRunner.h"
#include "drive/ShownItems.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "framework/ui/MenuScene.h"
#include "framework/ui/OverlayHost.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <ostream>

namespace verdantia {
namespace {

Vec2 TakePoint(Command& command) {
    // The braces guarantee that X is taken before Y; as arguments of a function call the two could
    // be read in either order.
    return {static_cast<float>(command.TakeNumber("X")), static_cast<float>(command.TakeNumber("Y"))};
}

/// The last argument of a command.
template <typename Value>
Value Last(Command& command, Value value) {
    // The value has been taken by the time this body runs, so Finish sees only what follows it:
    // "wait 5 6" fails with unexpected "6" before any waiting.
    command.Finish();
    return value;
}

/// A typed value may be anything the save can hold, such as a 64-bit integer or an infinite real, for a save that has
/// been edited.
template <typename Number>
Number TakeStorable(Command& command) {
    // Unlike TakeNumber this sets no limit and lets "inf" through for a double.
    const std::string text = command.TakeText("VALUE");
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw CommandError(fmt::format("VALUE must be a number, not \"{}\"", text));
    return number;
}

/// "KEY [TYPE] VALUE": without a type, quoted text is a string, 5 an integer and 0.5 a float.
SavedValues::Value TakeSavedValue(Command& command) {
    // A type counts only if a value follows it. "stage k int" has one word left and therefore
    // stores the text "int".
    if (command.WordsLeft() > 1) {
        if (command.Accept("string")) return command.TakeText("VALUE");
        if (command.Accept("int")) return TakeStorable<std::int64_t>(command);
        if (command.Accept("float")) return TakeStorable<double>(command);
        // Stored as text with six decimals, so 0.5 becomes "0.500000".
        if (command.Accept("double")) return fmt::format("{:.6f}", command.TakeNumber("VALUE"));
        throw CommandError("the type must be string, int, float or double");
    }
    if (command.NextIsQuoted()) return command.TakeText("VALUE");
    if (command.Accept("absent")) return {};
    if (command.Accept("true")) return std::int64_t{1};
    if (command.Accept("false")) return std::int64_t{0};

    const std::string text = command.TakeText("VALUE");
    // The order matters: 5 would also parse as a real. A real needs a point, so 1e5 stays text,
    // and so does 3000000000, which does not fit an int; the type int stores that one as a number.
    if (const auto integer = ParseInteger(text)) return std::int64_t{*integer};
    if (const auto real = ParseNumber(text); real && text.find('.') != std::string::npos) return *real;
    return text;
}

class Interpreter {
public:
    Interpreter(DrivenGame& game, std::ostream& answers) : game(game), answers(answers) {}

    void Execute(Command& command);

private:
    // Time
    void Wait(Command& command) { game.Wait(Last(command, command.TakeSeconds())); }
    void Away(Command& command) { game.Away(Last(command, command.TakeNumber("SECONDS"))); }
    void Until(Command& command);

    // Input
    void Press(Command& command) { game.Press(Last(command, TakePoint(command))); }
    void Move(Command& command) { game.Move(Last(command, TakePoint(command))); }
    void Release(Command& command);
    void Tap(Command& command);
    void TapTag(Command& command);
    void Drag(Command& command);
    void Type(Command& command);
    void PressKey(Command& command);
    void Open(Command& command);

    // Looking
    void Screen(Command& command);
    void Nodes(Command& command);
    void Expect(Command& command);
    void Exists(Command& command);
    void Shot(Command& command);
    void Stats(Command& command);

    // Saved values and launches
    void Save(Command& command);
    void Get(Command& command) { answers << game.SavedText(Last(command, command.TakeText("KEY"))) << '\n'; }
    void Stage(Command& command);
    void Damage(Command& command);
    void Relaunch(Command& command);
    void Crash(Command& command);

    DrivenGame& game;
    std::ostream& answers;
};

void Interpreter::Execute(Command& command) {
    using Self = Interpreter;
    static constexpr std::pair<std::string_view, void (Self::*)(Command&)> kCommands[] = {
        {"wait", &Self::Wait},     {"away", &Self::Away},         {"until", &Self::Until},   {"press", &Self::Press},
        {"move", &Self::Move},     {"release", &Self::Release},   {"tap", &Self::Tap},       {"taptag", &Self::TapTag},
        {"drag", &Self::Drag},     {"type", &Self::Type},         {"key", &Self::PressKey},  {"open", &Self::Open},
        {"screen", &Self::Screen}, {"nodes", &Self::Nodes},       {"expect", &Self::Expect}, {"exists", &Self::Exists},
        {"shot", &Self::Shot},     {"stats", &Self::Stats},       {"save", &Self::Save},     {"get", &Self::Get},
        {"crash", &Self::Crash},   {"relaunch", &Self::Relaunch},
    };

    // These two prepare the next launch, so they are handled before the loop that would start the
    // game. Otherwise the first launch would be over before their effect was in place.
    if (command.Accept("stage")) return Stage(command);
    if (command.Accept("damage")) return Damage(command);
    for (const auto& [name, run] : kCommands) {
        // Accept also consumes the name, so the handler starts at its first argument.
        if (!command.Accept(name)) continue;
        // Relaunch launches the game itself; starting it here as well would launch it twice.
        if (!game.IsRunning() && run != &Self::Relaunch) game.Launch();
        return (this->*run)(command);
    }
    // With no words at all, TakeText throws its own error that a command is missing.
    throw CommandError(fmt::format("unknown command \"{}\"", command.TakeText("a command")));
}

void Interpreter::Until(Command& command) {
    // Passes 1 where Expect passes 0, as one more word, SECONDS, follows the expectation here.
    const Expectation check = TakeExpectation(command, game, 1);
    const double seconds = Last(command, command.TakeSeconds());
    // An expectation returns the text of its failure, or nothing when it holds. After a timeout it
    // is asked again for the message; no frame has run since the last test, so it still fails.
    if (!game.WaitUntil([&check] { return !check(); }, seconds))
        throw CommandError(fmt::format("after {} s, {}", seconds, *check()));
}

void Interpreter::Release(Command& command) {
    command.Finish();
    game.Release();
}

void Interpreter::Tap(Command& command) {
    // Quotes decide the meaning: tap 5 6 is a point, while tap "5" looks for a label or picture
    // with that text.
    if (!command.NextIsQuoted()) return game.Tap(Last(command, TakePoint(command)));
    const std::string text = Last(command, command.TakeText("TEXT"));
    const auto point = LocateText(text);
    if (!point) throw CommandError(fmt::format("no label or picture \"{}\" is shown", text));
    game.Tap(*point);
}

void Interpreter::TapTag(Command& command) {
    const int tag = Last(command, command.TakeInteger("TAG"));
    // Looked up at the moment of the call, without waiting for the item to appear; a script can
    // put `until` before it.
    const auto point = LocateTag(tag);
    if (!point) throw CommandError(fmt::format("nothing with tag {} is shown", tag));
    game.Tap(*point);
}

void Interpreter::Drag(Command& command) {
    const Vec2 from = TakePoint(command);
    const Vec2 to = TakePoint(command);
    game.Drag(from, to, Last(command, command.TakeSeconds()));
}

void Interpreter::Type(Command& command) {
    // The text is only handed to the input here; the frame after it lets the game react.
    Engine::get().input().typeText(Last(command, command.TakeText("TEXT")));
    game.Frame();
}

void Interpreter::PressKey(Command& command) {
    static constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"backspace", Key::Backspace}, {"enter", Key::Enter}, {"escape", Key::Back}};

    for (const auto& [name, key] : kKeys) {
        if (!command.Accept(name)) continue;
        command.Finish();
        Engine::get().input().pressKey(key);
        // Press and release both come before the frame, so the key is never held over from one
        // frame to the next.
        Engine::get().input().releaseKey(key);
        return game.Frame();
    }
    throw CommandError("the key must be backspace, enter or escape");
}

void Interpreter::Open(Command& command) {
    const int number = Last(command, command.TakeInteger("ID"));
    // Any whole number can be cast, so the check below decides whether a menu layer exists for it.
    // The zoo is refused because it is not an overlay.
    const auto id = static_cast<ScreenId>(number);
    if (id == ScreenId::Zoo || !sharedGameManager().menuScene->GetMenuLayer(id))
        throw CommandError(fmt::format("there is no overlay {}", number));
    // Runs no frame of its own, unlike the input commands.
    GetMainLayer()->ShowOverlayMenu(id, ScreenId::None, kNoTab, true);
}

void Interpreter::Screen(Command& command) {
    command.Finish();
    // Prints the same numbers that `open` takes.
    answers << static_cast<int>(OpenOverlay()) << '\n';
}

void Interpreter::Nodes(Command& command) {
    command.Finish();
    for (const ShownItem& item : ShownItems()) {
        // The text comes last because it may hold blanks; the six fields before it can be split at
        // them.
        answers << fmt::format("{} {} {} {} {} {} {}\n", item.isLabel ? "label" : "sprite", item.tag,
                               std::lround(item.box.x), std::lround(item.box.y), std::lround(item.box.width),
                               std::lround(item.box.height), item.text);
    }
}

void Interpreter::Expect(Command& command) {
    const Expectation check = Last(command, TakeExpectation(command, game, 0));
    // Tested once against the present state, with no frame run; `until` is the one that waits.
    if (const auto failure = check()) throw CommandError(*failure);
}

void Interpreter::Exists(Command& command) {
    // The parentheses around the choice are needed, since << binds tighter than ?: does.
    answers << (Engine::get().assetExists(Last(command, command.TakeText("NAME"))) ? "yes\n" : "no\n");
}

void Interpreter::Shot(Command& command) {
    const std::string path = Last(command, command.TakeText("FILE"));
    if (!Engine::get().captureScreen().savePng(path)) throw CommandError("cannot write " + path);
}

void Interpreter::Stats(Command& command) {
    command.Finish();
    // The frames of a script run with Draw::No, so one is drawn here to give the figures something
    // to count.
    Engine::get().drawFrame();
    const Engine::Stats stats = Engine::get().stats();
    answers << "draw_calls " << stats.drawCalls << "\ntexture_bytes " << stats.textureBytes << '\n';
    // The list covers all launches so far, not just the running game.
    for (const std::string& name : game.MissingAssets()) answers << "missing " << name << '\n';
}

void Interpreter::Save(Command& command) {
    command.Finish();
    // Saves while the game keeps running, so a crash after it has this state to come back to.
    if (!sharedGameManager().SaveState(false)) throw CommandError("the save could not be written");
}

void Interpreter::Stage(Command& command) {
    // KEY is taken in a statement of its own, because the arguments of one call may be evaluated
    // in any order and VALUE could be read first.
    std::string key = command.TakeText("KEY");
    game.Stage(std::move(key), Last(command, TakeSavedValue(command)));
}

void Interpreter::Damage(Command& command) {
    command.Finish();
    game.DamageSave();
}

void Interpreter::Relaunch(Command& command) {
    // SECONDS may be negative here, which sets the clock back between the two runs.
    game.Relaunch(command.AtEnd() ? 0 : Last(command, command.TakeNumber("SECONDS")));
}

void Interpreter::Crash(Command& command) {
    command.Finish();
    // Nothing is saved on the way out, so the new launch finds only what was saved earlier. The
    // clock does not move in between.
    game.Kill();
    game.Launch();
}

} // namespace

bool RunScript(DrivenGame& game, std::istream& script, const std::string& path, std::ostream& answers) {
    Interpreter interpreter(game, answers);
    // The function refers to `interpreter`, which lives until Run has returned.
    return ScriptRunner([&](Command& command) { interpreter.Execute(command); }, answers).Run(script, path);
}

} // namespace verdantia
