/// Hostile values written straight into a grown zoo's save, one key at a time and in random groups of three to six,
/// each played a little: cash collected, the wheel spun, the day's reward claimed, a pawbox bought, screens opened, an
/// hour away and a relaunch. What no edit may do: stop the game, leave a save that the next launch does not read whole,
/// undo the zoo, wrap a count, or pay far beyond what the same play pays the unedited zoo.
///
/// CI plays a sample from seed 1: each hostile value on one key of its kind, and three groups. For the long form, give
/// the sweep, the number of groups and the seed, and split it over processes (a shard is K/N, from 1/N to N/N):
///
///     export VERDANTIA_SWEEP=all VERDANTIA_SWEEP_GROUPS=2000 VERDANTIA_SEED=7
///     for k in 1 2 3 4 5 6 7 8; do
///         VERDANTIA_SWEEP_SHARD=$k/8 build-sanitize/game-tests --gtest_filter='*.NoHostile*' >sweep-$k.txt 2>&1 &
///     done; wait
///
/// VERDANTIA_SWEEP_KEYS=Gems,War takes only the keys that begin so, for both the single keys and the groups. A finding
/// names its edits and what broke, with the driver script that plays it again; a crash or a sanitizer's report follows
/// the line that names the edits it stopped.
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "game/rules/FieldVisitor.h"
#include "game/rules/Ids.h"
#include "support/GameTest.h"

#include <fmt/ranges.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <ranges>
#include <regex>

namespace verdantia {
namespace {

using Value = SavedValues::Value;
using Save = std::map<std::string, Value>;

long FromEnvironment(const char* name, long otherwise) {
    const char* text = std::getenv(name);
    return text ? std::atol(text) : otherwise;
}

std::string TextFromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? text : "";
}

/// What a key holds in the grown zoo's save, which decides the values that are hostile to it.
enum class Kind { Integer, Real, Time, Number, Text };

Kind KindOf(const Value& value) {
    if (std::holds_alternative<std::int64_t>(value)) return Kind::Integer;
    if (std::holds_alternative<double>(value)) return Kind::Real;
    // The user store keeps doubles as text with six decimals, and big numbers as decimal digits.
    static const std::regex sixDecimals(R"(-?\d+\.\d{6})");
    const std::string& text = std::get<std::string>(value);
    if (std::regex_match(text, sixDecimals)) return Kind::Time;
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos ? Kind::Number : Kind::Text;
}

struct Hostile {
    Kind kind = Kind::Integer;
    std::string label;
    Value value;
};

/// By the kind of key they are written to. Another type than the key holds reads as absent, which each kind tries once.
const std::vector<Hostile>& HostileValues() {
    using I = std::int64_t;
    const std::string nines(BigNumber::kMaxDigits, '9');
    static const std::vector<Hostile> values = {
        {Kind::Integer, "removed", Value()},
        {Kind::Integer, "-1", I{-1}},
        {Kind::Integer, "1", I{1}},
        {Kind::Integer, "the largest count", I{kMaxSavedCount}},
        {Kind::Integer, "past the largest count", I{kMaxSavedCount} + 1},
        {Kind::Integer, "the largest int", I{INT_MAX}},
        {Kind::Integer, "the smallest int", I{INT_MIN}},
        {Kind::Integer, "past 32 bits", I{3'000'000'000}},
        {Kind::Integer, "the largest 64-bit integer", I{INT64_MAX}},
        {Kind::Integer, "the smallest 64-bit integer", I{INT64_MIN}},
        {Kind::Integer, "a real", 0.5},
        {Kind::Integer, "text", "12"},
        {Kind::Real, "removed", Value()},
        {Kind::Real, "nan", std::nan("")},
        {Kind::Real, "inf", HUGE_VAL},
        {Kind::Real, "-inf", -HUGE_VAL},
        {Kind::Real, "1e300", 1e300},
        {Kind::Real, "-1e300", -1e300},
        {Kind::Real, "-1", -1.0},
        {Kind::Real, "1e12", 1e12},
        {Kind::Real, "past a float", 1e39},
        {Kind::Real, "an integer", I{5}},
        {Kind::Time, "removed", Value()},
        {Kind::Time, "nan", "nan"},
        {Kind::Time, "inf", "inf"},
        {Kind::Time, "-inf", "-inf"},
        {Kind::Time, "1e300", "1e300"},
        {Kind::Time, "-1e300", "-1e300"},
        {Kind::Time, "1", "1.000000"},
        {Kind::Time, "1e12", "1000000000000.000000"},
        {Kind::Time, "-1", "-1.000000"},
        {Kind::Time, "hexadecimal", "0x10"},
        {Kind::Time, "a date", "2027-01-15 08:00:00"},
        {Kind::Time, "a real", 1'800'000'000.0},
        {Kind::Number, "removed", Value()},
        {Kind::Number, "empty", ""},
        {Kind::Number, "negative", "-5"},
        {Kind::Number, "signed", "+5"},
        {Kind::Number, "1e400", "1e400"},
        {Kind::Number, "hexadecimal", "0x10"},
        {Kind::Number, "400 digits", nines.substr(0, 400)},
        {Kind::Number, "the most digits", nines},
        {Kind::Number, "a digit too many", nines + "9"},
        {Kind::Number, "blank first", " 12"},
        {Kind::Number, "an integer", I{5}},
        {Kind::Text, "removed", Value()},
        {Kind::Text, "empty", ""},
        {Kind::Text, "10,000 characters", std::string(10'000, 'x')},
        {Kind::Text, "format directives", "%s%n%d"},
        {Kind::Text, "a bad date", "2027-02-30 25:61:61"},
        {Kind::Text, "not a date", "yesterday"},
        {Kind::Text, "control bytes", std::string("\0\xff\xfe,=&_\x01", 8)},
        {Kind::Text, "a list of nonsense", "1,2,-3,99999999999,x_y,"},
        {Kind::Text, "an integer", I{5}},
    };
    return values;
}

std::vector<const Hostile*> HostileTo(Kind kind) {
    std::vector<const Hostile*> found;
    for (const Hostile& hostile : HostileValues())
        if (hostile.kind == kind) found.push_back(&hostile);
    return found;
}

/// A key with each run of digits as one #, so that the nine plots' keys, say, are one name.
std::string Family(const std::string& key) {
    static const std::regex digits(R"(\d+)");
    return std::regex_replace(key, digits, "#");
}

/// Keys whose larger values play could have left and which raise what the zoo makes or holds: an edit of one of them
/// is not held to the earnings of the unedited zoo.
const std::set<std::string> kPlayCouldRaise = {
    // What the player holds.
    "Cash", "SeasonCash", "LifetimeCash", "WildlifeTokens", "LifetimeWildlifeTokens", "SeasonAcquiredWildlifeTokens",
    "Gems", "FossilCoins", "MythicalCoins", "SpinAndWinSpinsCount", "UnclaimedPawboxCount", "VideoForGemsTickets",
    "FossilStonePartItemsOnStack#", "clown_cashonstack", "AnimalPlot#_CashOnStack",
    // More animals, better ones, and a cycle nearer its end.
    "AnimalPlot#_NumberOfAnimals", "AnimalPlot#_TotalAnimalsSpawned", "AnimalPlot#_AnimalIndex",
    "AnimalPlot#_AnimalType", "AnimalPlot#_CashProductionTimeLeft",
    // The collection, upgrades and specialists bought, and hot dogs being served.
    "AnimalRank_p#_i#", "AnimalPiece_p#_i#_#", "ExtinctAnimalPiecesUnlocked_p#_i#",
    "MythicalAnimalPiecesUnlocked_p#_i#", "PurchasedPlotCashUpgrades#", "PurchasedPlotTokenUpgrades#",
    "PurchasedAllCashUpgrades", "PurchasedAllTokenUpgrades", "ZooSpecialistCount#", "HotdogStandActivatedRemainingTime",
    // A release under way pays its tokens at the launch, and another cycle of the calendar has other days.
    "ReleaseAnimalsInProgress", "DailyRewardsCurIndex"};

/// A plain play of a few minutes, in two halves around an hour away, and a relaunch. A step that an edit makes
/// impossible, such as a tap on a window that did not open, fails and the play goes on.
constexpr char kPlayBefore[] = R"(wait 1
tap "ui_close.png"
wait 1
tap "Collect"
wait 1
include fixtures/collect-every-plot.txt
tap "hud_spinandwin.png"
wait 2
drag 574 776 1474 776 0.1
until "Tap to collect reward" 6
taptag 80
wait 1
tap "ui_close.png"
wait 1
taptag 60
wait 0.5
taptag 104
wait 1
taptag 139
wait 1
taptag 4
wait 0.5
tap "Claim"
until picture ui_close.png 6
taptag 139
wait 0.5
taptag 139
wait 0.5
open 7
wait 0.5
key escape
open 38
wait 0.5
key escape
open 35
wait 0.5
key escape
open 29
wait 0.5
key escape
open 45
wait 0.5
key escape
wait 0.5
)";
constexpr char kAway[] = "away 3600\nwait 1\n";
constexpr char kPlayAfter[] = "tap \"ui_close.png\"\nwait 1\ninclude fixtures/collect-every-plot.txt\n";
constexpr char kReadAgain[] = "relaunch\nwait 1\n";

/// The grown zoo: the late-zoo fixture after a launch and a quit.
constexpr char kGrowZoo[] = "include fixtures/late-zoo.txt\nrelaunch\nwait 1\n";
/// The sweep plays an edited save this long after the quit, so that its launch pays time away too.
constexpr double kLaterSeconds = 60;

/// What the player holds at the end of a play, and what the plots made in the hour away.
struct Tally {
    BigNumber cash;
    BigNumber hour;
    BigNumber tokens;
    std::map<std::string, std::int64_t> counts;
};

/// Counts that the play may pay, each with how many more than the unedited zoo gets that the draws of the wheel, the
/// visitors and the pawbox can give when an edit makes them fall otherwise. Awards come only from a season that ended.
const std::map<std::string, std::int64_t> kCountedWithSlack = {
    {"Gems", 10},
    {"FossilCoins", 40},
    {"MythicalCoins", 40},
    {"SpinAndWinSpinsCount", 2},
    {"UnclaimedPawboxCount", 4},
    {"VideoForGemsTickets", 2},
    {"AwardWarTrophy1stCount", 0},
    {"AwardWarTrophy2ndCount", 0},
    {"AwardWarTrophy3rdCount", 0},
    {"AwardWarMedalCount", 0},
};
/// How many times what the unedited zoo gets is a finding. The cash gained moves by the hours of profits that the wheel
/// and the day's reward may draw, to some eight times the unedited zoo's; the hour away and the tokens draw nothing.
constexpr std::uint64_t kCashFactor = 20;
constexpr std::uint64_t kHourFactor = 2;
constexpr std::uint64_t kTokensFactor = 2;

/// Ranks and their season as the server sent them, which the game never counts up, may be up to the largest int.
const std::set<std::string> kServerRanks = {"MeWarRank", "MeWarRankPrev", "MeBestWarRank", "MeBestWarRankSeason",
                                            "MeBestWarRankScore"};

BigNumber NumberIn(const Save& save, const std::string& key) {
    const auto found = save.find(key);
    const auto* text = found == save.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? BigNumber::Parse(*text).value_or(BigNumber()) : BigNumber();
}

std::int64_t IntegerIn(const Save& save, const std::string& key) {
    const auto found = save.find(key);
    const auto* integer = found == save.end() ? nullptr : std::get_if<std::int64_t>(&found->second);
    return integer ? *integer : 0;
}

/// A number short enough to read.
std::string Shown(const BigNumber& number) {
    constexpr std::size_t kShownDigits = 60;
    const std::string digits = number.ToString();
    if (digits.size() <= kShownDigits) return digits;
    return fmt::format("{}... of {} digits", digits.substr(0, 20), digits.size());
}

/// The cash that waits on the plots and with the clown.
BigNumber Stacks(const Save& save) {
    BigNumber stacks = NumberIn(save, "clown_cashonstack");
    for (int plot = 0; plot < kPlotCount; ++plot)
        stacks += NumberIn(save, fmt::format("AnimalPlot{}_CashOnStack", plot));
    return stacks;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') quoted += '\\';
        quoted += letter == '\n' ? std::string("\\n") : std::string(1, letter);
    }
    return quoted + '"';
}

/// As the driver's `stage` takes it after the key.
std::string Typed(const Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return fmt::format("int {}", *integer);
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("float {}", *real);
    if (const auto* text = std::get_if<std::string>(&value)) return "string " + Quoted(*text);
    return "absent";
}

struct Edit {
    std::string key;
    Value value;
    /// Names the value in a finding.
    std::string label;
};
using Edits = std::vector<Edit>;

std::string Describe(const Edits& edits) {
    std::vector<std::string> parts;
    for (const Edit& edit : edits) parts.push_back(fmt::format("{} = {}", edit.key, edit.label));
    return fmt::format("{}", fmt::join(parts, "; "));
}

bool Edited(const Edits& edits, const std::string& key) {
    return std::ranges::any_of(edits, [&](const Edit& edit) { return edit.key == key; });
}

/// The grown zoo's data folder, and what its play gives unedited.
struct GrownZoo {
    std::map<std::string, std::string> files;
    Save save;
    /// When it quit.
    double clock = 0;
    Tally unedited;
};

GrownZoo grown;

void Quiet(std::string_view) {}

/// A game on a copy of the grown zoo, launched `later` seconds after its quit with the edits staged. What it logs once
/// it reads its own save again is kept.
class EditedZoo {
public:
    EditedZoo(const Edits& edits, double later)
        : game({.engine = {.dataFolder = folder.path()}, .clock = grown.clock + later}) {
        for (const auto& [file, bytes] : grown.files) EXPECT_TRUE(writeFile(folder.path() + file, bytes));
        for (const Edit& edit : edits) game.Stage(edit.key, edit.value);
        game.Launch();
    }

    ~EditedZoo() { setLogSink(Quiet); }

    /// Returns the commands that failed.
    std::vector<std::string> Run(std::string_view script) {
        std::istringstream commands{std::string(script)};
        std::ostringstream answers;
        RunScript(game, commands, SCENARIO_FOLDER "script", answers);
        std::vector<std::string> failed;
        for (const auto line : std::views::split(answers.str(), '\n')) {
            const std::string_view answer(line.begin(), line.end());
            if (answer.starts_with("error: ")) failed.emplace_back(answer);
        }
        return failed;
    }

    /// Launches again on what the game saved, and keeps what it logs from then on.
    void ReadAgain() {
        setLogSink([this](std::string_view line) { lines.emplace_back(line); });
        Run(kReadAgain);
    }

    /// Saves, and gives every saved value.
    Save SaveAll() {
        EXPECT_TRUE(sharedGameManager().SaveState(false));
        const SavedValues& values = Engine::get().savedValues();
        Save save;
        for (const std::string& key : values.keys()) save[key] = values.get(key);
        return save;
    }

    /// What the game has said, since it read its own save again, that it could not read as it was.
    std::vector<std::string> Repairs() const {
        std::vector<std::string> repairs;
        for (const std::string& line : lines) {
            for (const char* repair : {"not valid", "was dropped", "could not be read", "Could not save"})
                if (line.find(repair) != line.npos) repairs.push_back(line);
        }
        return repairs;
    }

private:
    TemporaryFolder folder;
    DrivenGame game;
    std::vector<std::string> lines;
};

/// What holds whatever was edited: the zoo is not a new one, and every saved count and time is in its range.
void CheckSound(const Save& save, const Edits& edits, std::vector<std::string>& broken) {
    if (!Edited(edits, "CurrentTutorialStep") &&
        IntegerIn(save, "CurrentTutorialStep") != static_cast<int>(TutorialStep::Done))
        broken.push_back("the zoo began again with the tutorial");
    for (const char* lifetime : {"LifetimeCash", "LifetimeWildlifeTokens"}) {
        if (!Edited(edits, lifetime) && NumberIn(save, lifetime) < NumberIn(grown.save, lifetime))
            broken.push_back(fmt::format("{} fell to {}", lifetime, Shown(NumberIn(save, lifetime))));
    }
    for (const auto& [key, value] : save) {
        bool inRange = true;
        if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            // -1 stands for none.
            inRange = *integer >= -1 && (*integer <= kMaxSavedCount || kServerRanks.contains(key));
        } else if (const auto* real = std::get_if<double>(&value)) {
            inRange = *real >= 0 && *real <= FLT_MAX;
        } else if (KindOf(value) == Kind::Time) {
            const double time = std::stod(std::get<std::string>(value));
            inRange = time >= 0 && time <= kMaxSavedTime;
        }
        if (!inRange) broken.push_back(fmt::format("{} is saved as {}", key, Typed(value)));
    }
}

/// Plays the sweep's play on the edits, and adds what broke to `broken`.
Tally Play(const Edits& edits, std::vector<std::string>& broken) {
    Tally tally;
    try {
        EditedZoo zoo(edits, kLaterSeconds);
        zoo.Run(kPlayBefore);
        const BigNumber before = Stacks(zoo.SaveAll());
        zoo.Run(kAway);
        tally.hour = Stacks(zoo.SaveAll()) - before;
        zoo.Run(kPlayAfter);
        zoo.ReadAgain();
        const Save save = zoo.SaveAll();
        for (const std::string& line : zoo.Repairs()) broken.push_back("the game's own save was read so: " + line);
        CheckSound(save, edits, broken);
        tally.cash = NumberIn(save, "Cash") + Stacks(save);
        tally.tokens = NumberIn(save, "WildlifeTokens");
        for (const auto& [key, slack] : kCountedWithSlack) tally.counts[key] = IntegerIn(save, key);
    } catch (const std::exception& error) {
        broken.push_back(fmt::format("the game stopped: {}", error.what()));
    }
    return tally;
}

/// What the edits raised far above the unedited zoo's play.
void CheckEarnings(const Tally& tally, const Edits& edits, std::vector<std::string>& broken) {
    if (std::ranges::any_of(edits, [](const Edit& edit) { return kPlayCouldRaise.contains(Family(edit.key)); })) return;
    const Tally& unedited = grown.unedited;
    const BigNumber start = NumberIn(grown.save, "Cash") + Stacks(grown.save);
    const auto compare = [&](std::string_view what, const BigNumber& got, const BigNumber& usual,
                             std::uint64_t factor) {
        if (got > usual * factor)
            broken.push_back(fmt::format("{} {}, and {} unedited", what, Shown(got), Shown(usual)));
    };
    compare("the cash gained is", tally.cash - start, unedited.cash - start, kCashFactor);
    compare("the plots made in the hour away", tally.hour, unedited.hour, kHourFactor);
    compare("the wildlife tokens are", tally.tokens, unedited.tokens, kTokensFactor);
    for (const auto& [key, slack] : kCountedWithSlack) {
        if (tally.counts.at(key) > unedited.counts.at(key) + slack)
            broken.push_back(
                fmt::format("{} is {}, and {} unedited", key, tally.counts.at(key), unedited.counts.at(key)));
    }
}

/// The keys to sweep: all of the grown zoo's, or those that begin as VERDANTIA_SWEEP_KEYS says.
std::vector<std::string> SweptKeys() {
    const std::string wanted = TextFromEnvironment("VERDANTIA_SWEEP_KEYS");
    std::vector<std::string> beginnings;
    for (const auto part : std::views::split(wanted, ',')) beginnings.emplace_back(part.begin(), part.end());
    std::vector<std::string> keys;
    for (const auto& [key, value] : grown.save) {
        const auto begins = [&](const std::string& start) { return key.starts_with(start); };
        if (wanted.empty() || std::ranges::any_of(beginnings, begins)) keys.push_back(key);
    }
    return keys;
}

Edit HostileEdit(const std::string& key, const Hostile& hostile) {
    return {key, hostile.value, hostile.label};
}

/// Every case of the sweep, in an order that does not depend on the shard.
std::vector<Edits> Cases(const std::vector<std::string>& keys, std::mt19937& random) {
    const auto hostileTo = [](const std::string& key) { return HostileTo(KindOf(grown.save.at(key))); };
    const auto any = [&random](const auto& among) {
        return among[std::uniform_int_distribution<std::size_t>(0, among.size() - 1)(random)];
    };
    const bool all = TextFromEnvironment("VERDANTIA_SWEEP") == "all";
    std::vector<Edits> cases;
    if (all) {
        for (const std::string& key : keys)
            for (const Hostile* hostile : hostileTo(key)) cases.push_back({HostileEdit(key, *hostile)});
    } else {
        // Each hostile value of each kind, on one key of that kind.
        for (const Hostile& hostile : HostileValues()) {
            std::vector<std::string> takers;
            std::ranges::copy_if(keys, std::back_inserter(takers),
                                 [&](const std::string& key) { return KindOf(grown.save.at(key)) == hostile.kind; });
            if (!takers.empty()) cases.push_back({HostileEdit(any(takers), hostile)});
        }
    }
    const long groups = FromEnvironment("VERDANTIA_SWEEP_GROUPS", all ? 1000 : 3);
    for (long group = 0; group < groups && !keys.empty(); ++group) {
        const auto size = std::min<std::size_t>(std::uniform_int_distribution<std::size_t>(3, 6)(random), keys.size());
        std::vector<std::string> members;
        std::ranges::sample(keys, std::back_inserter(members), static_cast<long>(size), random);
        Edits edits;
        for (const std::string& key : members) edits.push_back(HostileEdit(key, *any(hostileTo(key))));
        cases.push_back(std::move(edits));
    }
    return cases;
}

/// "K/N" plays every Nth case from the Kth; none plays all.
std::pair<std::size_t, std::size_t> Shard() {
    const std::string shard = TextFromEnvironment("VERDANTIA_SWEEP_SHARD");
    const auto slash = shard.find('/');
    if (slash == shard.npos) return {0, 1};
    const long count = std::max(1L, std::atol(shard.c_str() + slash + 1));
    return {static_cast<std::size_t>(std::clamp(std::atol(shard.c_str()), 1L, count) - 1),
            static_cast<std::size_t>(count)};
}

class SavedValueSweep : public ::testing::Test {
protected:
    /// Grows the zoo once, and plays it unedited.
    static void SetUpTestSuite() {
        setLogSink(Quiet);
        TemporaryFolder folder;
        {
            DrivenGame game({.engine = {.dataFolder = folder.path()}});
            std::istringstream script(kGrowZoo);
            std::ostringstream answers;
            ASSERT_TRUE(RunScript(game, script, SCENARIO_FOLDER "script", answers)) << answers.str();
            grown.clock = sharedGameManager().GetTimeIntervalSinceOSRefDate();
            game.Quit();
        }
        for (const char* file : {"defaults.db", "accounts.db", "scores.db"})
            grown.files[file] = readFile(folder.path() + file).value_or("");
        const SavedValues save(folder.path() + "defaults.db");
        for (const std::string& key : save.keys()) grown.save[key] = save.get(key);
        std::vector<std::string> broken;
        grown.unedited = Play({}, broken);
        ASSERT_EQ(broken, std::vector<std::string>{});
    }

    static void TearDownTestSuite() { setLogSink({}); }
};

TEST_F(SavedValueSweep, NoHostileSavedValueBreaksTheZoo) {
    ASSERT_GT(grown.save.size(), 600u);
    std::vector<std::string> broken;
    // Else the edited plays' earnings could not be held to the unedited one's.
    ASSERT_EQ(Play({}, broken).cash.ToString(), grown.unedited.cash.ToString()) << "the unedited zoo plays otherwise";

    std::mt19937 random(static_cast<std::mt19937::result_type>(FromEnvironment("VERDANTIA_SEED", 1)));
    const std::vector<Edits> cases = Cases(SweptKeys(), random);
    const auto [shard, shards] = Shard();
    std::vector<std::string> findings;
    int played = 0;
    for (std::size_t index = shard; index < cases.size(); index += shards) {
        const Edits& edits = cases[index];
        // The last one named is the one that a crash, a sanitizer's report or a hang stopped.
        fmt::print(stderr, "Playing {}\n", Describe(edits));
        broken.clear();
        const Tally tally = Play(edits, broken);
        if (broken.empty()) CheckEarnings(tally, edits, broken);
        ++played;
        if (broken.empty()) continue;
        std::vector<std::string> stages;
        for (const Edit& edit : edits) stages.push_back(fmt::format("stage {} {}", edit.key, Typed(edit.value)));
        findings.push_back(
            fmt::format("{}:\n    {}\n{}", Describe(edits), fmt::join(broken, "\n    "), fmt::join(stages, "\n")));
    }
    RecordProperty("cases", played);
    EXPECT_EQ(findings.size(), 0u) << fmt::format(
        "{}\n\nEach plays again as this script for the driver, from tests/scenarios, with its stage lines:\n"
        "{}# the stage lines\nrelaunch {}\n{}{}{}{}",
        fmt::join(findings, "\n\n"), kGrowZoo, kLaterSeconds, kPlayBefore, kAway, kPlayAfter, kReadAgain);
}

/// An edit that was found to break the zoo, and what shows that it no longer does. Every command of the script holds
/// when the edit is read soundly; the keys of `asUnedited` end it as they do on the unedited zoo, and those of
/// `atTheLimit` as the longest number that is read. The game's own saves are read whole.
struct Fault {
    std::string name;
    Edits edits;
    std::string script;
    std::vector<std::string> asUnedited;
    std::vector<std::string> atTheLimit;
};

std::vector<Fault> Faults() {
    const std::string limit(BigNumber::kMaxDigits, '9');
    const auto war = [](std::int64_t resultSeason) {
        return Edits{{"PlayerName", "Zoe", ""},
                     {"LastSeasonPosition", std::int64_t{5}, ""},
                     {"WarPositionRecorded", std::int64_t{1}, ""},
                     {"WarResultSeason", resultSeason, ""},
                     {"WarSeason", Value(), ""}};
    };
    constexpr char kClaimTheDay[] = "wait 2\ntaptag 60\nwait 0.5\ntaptag 64\ntap \"Claim today's reward!\"\nwait 1\n";
    // Where the season's result would wait to be collected.
    constexpr char kCollectTheSeason[] = "wait 3\nexpect no \"HAS ENDED\"\ntap 1024 238\nwait 2\n";
    return {
        {"a payout past the longest number",
         {{"clown_cashonstack", limit, ""}},
         "wait 2\nrelaunch\nwait 1\n",
         {},
         {"Cash"}},
        {"profits past the longest number",
         {{"WildlifeTokens", limit, ""}},
         "away 3600\nwait 1\nrelaunch\nwait 1\n",
         {},
         {"WildlifeTokens", "AnimalPlot0_CashOnStack"}},
        {"a stack at the longest number",
         {{"AnimalPlot0_CashOnStack", limit, ""}},
         "wait 2\nrelaunch\nwait 1\n",
         {},
         {"AnimalPlot0_CashOnStack"}},
        {"milestones that the animals have not reached",
         {{"AnimalPlot8_MilestonesReached", std::int64_t{64}, ""}},
         kAway,
         {"AnimalPlot8_CashOnStack"},
         {}},
        {"a last save before play began",
         {{"LastSaveTimestamp", "1.000000", ""}},
         "wait 1\n",
         {"AnimalPlot8_CashOnStack"},
         {}},
        {"friends without ids",
         {{"FBAddedFriendsCount", std::int64_t{5000}, ""}},
         kAway,
         {"AnimalPlot8_CashOnStack"},
         {}},
        {"the result of a season to come", war(1'999'999'999), kCollectTheSeason, {"Gems", "UnclaimedPawboxCount"}, {}},
        {"the result of the running season", war(1), kCollectTheSeason, {"Gems", "UnclaimedPawboxCount"}, {}},
        // In the first season, a result without its season would be of season 0.
        {"a result before the first season",
         {{"PlayerName", "Zoe", ""}, {"LastSeasonPosition", std::int64_t{1}, ""}},
         kCollectTheSeason,
         {"Gems", "UnclaimedPawboxCount"},
         {}},
        {"a start of play after the launch", {{"PlayTimeStartTime", "1000000000000.000000", ""}}, "wait 1\n", {}, {}},
        {"a day's reward beyond its table",
         {{"DailyRewardCount0", std::int64_t{1000}, ""}, {"DailyRewardFacebookMultiplier0", std::int64_t{10}, ""}},
         kClaimTheDay,
         {"Gems"},
         {}},
    };
}

TEST_F(SavedValueSweep, EditsFoundToBreakTheZooAreReadAsPlayCouldHaveLeftThem) {
    const std::string limit(BigNumber::kMaxDigits, '9');
    for (const Fault& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        Save unedited;
        if (!fault.asUnedited.empty()) {
            EditedZoo zoo({}, 0);
            zoo.Run(fault.script);
            unedited = zoo.SaveAll();
        }
        // Played at the moment of the quit, the unedited zoo is paid no time away.
        EditedZoo zoo(fault.edits, 0);
        EXPECT_EQ(zoo.Run(fault.script), std::vector<std::string>{});
        const Save save = zoo.SaveAll();
        for (const std::string& key : fault.asUnedited) EXPECT_EQ(Typed(save.at(key)), Typed(unedited.at(key))) << key;
        for (const std::string& key : fault.atTheLimit)
            EXPECT_TRUE(NumberIn(save, key).ToString() == limit) << key << " is " << Shown(NumberIn(save, key));
        zoo.ReadAgain();
        EXPECT_EQ(zoo.Repairs(), std::vector<std::string>{});
    }
}

} // namespace
} // namespace verdantia
