/// What the built-in score host remembers: the seasons' calendar, the players and their war scores.
#pragma once

#include "engine/io/SavedValues.h"

#include <string>
#include <vector>

namespace verdantia::platform {

class ScoreBook {
public:
    struct Player {
        /// What the leaderboard calls the player.
        const std::string& shownName() const { return name.empty() ? socialName : name; }

        std::string id;
        std::string name;
        std::string socialId;
        std::string socialName;
        int avatar = 0;
        int platform = 0;
        int score = 0;
        /// The last season the player was told of; 0 before the first session.
        int season = 0;
    };

    explicit ScoreBook(std::string file) : values(std::move(file)) {}

    /// The first season begins with the first call. A clock that is set back never reopens one that has ended.
    int seasonAt(double now);
    double seasonEnd(int season) const;

    /// One who is not in the book yet comes blank.
    Player player(const std::string& id) const;
    std::vector<Player> players() const;
    void save(const Player& player);

    int warScore(const std::string& id, int season) const;
    void setWarScore(const std::string& id, int season, int score);
    /// Those who scored in the season, best first.
    std::vector<Player> standings(int season) const;
    /// From 1; 0 for a player who did not score.
    int rank(const std::string& id, int season) const;

    bool commit() { return values.flush(); }

private:
    double firstSeasonStart() const;

    SavedValues values;
};

} // namespace verdantia::platform
