/*
 * Stores the season calendar, the players and their war scores as prefixed keys in one
 * SavedValues. Player records are read and written through two field tables, while war scores have
 * a key for each season and player. Standings and ranks are worked out from those keys on every
 * call. Setters change the values, and commit() asks for them to be flushed.
 */
#include "platform/standins/ScoreBook.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace verdantia::platform {

namespace {

// One week, 604800 seconds.
constexpr double kSeasonSeconds = 7 * 24 * 3600;
// Bounds the season before it is cast to int, since a clock far ahead could otherwise exceed the
// type's range.
constexpr double kLastSeason = 1'000'000;

constexpr std::string_view kFirstSeasonStartKey = "calendar/start";
constexpr std::string_view kSeasonKey = "calendar/season";
/// Every player has a key "season/<id>", so those also list the players.
constexpr std::string_view kPlayerSeasonPrefix = "season/";

using Player = ScoreBook::Player;

// player() and save() both walk these tables, so a new field needs one entry here to be loaded and
// stored. Changing a prefix cuts off the values already saved under it.
constexpr std::pair<std::string_view, std::string Player::*> kTextFields[] = {
    {"name/", &Player::name}, {"socialId/", &Player::socialId}, {"socialName/", &Player::socialName}};
constexpr std::pair<std::string_view, int Player::*> kNumberFields[] = {{"avatar/", &Player::avatar},
                                                                        {"platform/", &Player::platform},
                                                                        {"score/", &Player::score},
                                                                        {kPlayerSeasonPrefix, &Player::season}};

// Season 3 and id "abc" give "war/3/abc", so a new season starts without scores and the old ones
// stay readable.
std::string warScoreKey(const std::string& id, int season) {
    return fmt::format("war/{}/{}", season, id);
}

} // namespace

double ScoreBook::firstSeasonStart() const {
    // Gives 0 if the start is not stored as a double.
    const double* start = std::get_if<double>(&values.get(kFirstSeasonStartKey));
    return start ? *start : 0;
}

int ScoreBook::seasonAt(double now) {
    if (!values.has(kFirstSeasonStartKey)) values.set(kFirstSeasonStartKey, std::floor(now));
    // With a start of 0, second 604799 gives season 1 and second 604800 gives season 2. A clock
    // before the start would give 0 or less, which the clamp raises to 1.
    const double byClock = std::clamp(std::floor((now - firstSeasonStart()) / kSeasonSeconds) + 1, 1.0, kLastSeason);
    // The stored value is the highest season reached so far, so the result never falls when the
    // clock does.
    const int season = std::max(static_cast<int>(byClock), values.getInt(kSeasonKey));
    values.setInt(kSeasonKey, season);
    return season;
}

double ScoreBook::seasonEnd(int season) const {
    // Season 1 ends one week after the start, the very second at which seasonAt moves to 2.
    return firstSeasonStart() + season * kSeasonSeconds;
}

Player ScoreBook::player(const std::string& id) const {
    Player player{.id = id};
    for (const auto& [prefix, field] : kTextFields) player.*field = values.getString(std::string(prefix) + id);
    for (const auto& [prefix, field] : kNumberFields) player.*field = values.getInt(std::string(prefix) + id);
    return player;
}

void ScoreBook::save(const Player& player) {
    for (const auto& [prefix, field] : kTextFields) values.setString(std::string(prefix) + player.id, player.*field);
    for (const auto& [prefix, field] : kNumberFields) values.setInt(std::string(prefix) + player.id, player.*field);
}

std::vector<Player> ScoreBook::players() const {
    std::vector<Player> all;
    for (const std::string& key : values.keys())
        if (key.starts_with(kPlayerSeasonPrefix)) all.push_back(player(key.substr(kPlayerSeasonPrefix.size())));
    return all;
}

int ScoreBook::warScore(const std::string& id, int season) const {
    return values.getInt(warScoreKey(id, season));
}

void ScoreBook::setWarScore(const std::string& id, int season, int score) {
    values.setInt(warScoreKey(id, season), score);
}

std::vector<Player> ScoreBook::standings(int season) const {
    std::vector<Player> ranked = players();
    std::erase_if(ranked, [&](const Player& player) { return warScore(player.id, season) <= 0; });
    // The stable sort leaves equal scores in the order of players(), so standings and rank() place
    // tied players alike.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const Player& a, const Player& b) { return warScore(a.id, season) > warScore(b.id, season); });
    return ranked;
}

int ScoreBook::rank(const std::string& id, int season) const {
    const std::vector<Player> ranked = standings(season);
    const auto found =
        std::find_if(ranked.begin(), ranked.end(), [&](const Player& player) { return player.id == id; });
    // Tied players still get separate places: two with 50 points at the top rank 1 and 2.
    return found == ranked.end() ? 0 : static_cast<int>(found - ranked.begin()) + 1;
}

} // namespace verdantia::platform
