/// A score server on the loopback interface, with a hundred rivals and one player. It also serves profile pictures.
#pragma once

#include "platform/FormText.h"
#include "support/LoopbackServer.h"

#include <fmt/core.h>

#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace verdantia {

// Answers HTTP requests from an in-memory state that a test can read and change while the server
// runs. A GET is answered with a picture; any other method is parsed as a form whose cmd picks the
// reply. Handler and test share one mutex: Answer holds it for the whole request, so the helpers
// below it run locked and must not lock again. The rivals are computed from their places, and only
// the player's values are stored.
class WarServer {
public:
    static constexpr int kRivals = 100;

    struct State {
        // Nothing here advances it; a test that ends a season sets the new number itself.
        int season = 4;
        /// Told once, with the next session start or score.
        std::optional<int> endedSeasonPosition;
        std::string name;
        std::string avatar;
        int warScore = 0;
        /// Takes the place of the rivals' leaderboard.
        std::optional<std::string> leaderboard;
        /// By social id.
        std::map<std::string, std::string> pictures;
        // Counts unknown ids too, which get a 404.
        int pictureRequests = 0;
    };

    /// The server's state, held against its threads until the end of the statement.
    auto operator->() {
        struct Held {
            std::unique_lock<std::mutex> lock;
            State* state;
            State* operator->() const { return state; }
        };
        // The mutex is not recursive, so use the arrow only once in a statement: a second use
        // would lock it again while the first Held is still alive.
        return Held{std::unique_lock(mutex), &state};
    }

    // Not to be called after Stop, which leaves the optional empty.
    std::string Url() const { return server->url(); }
    void Stop() { server.reset(); }

private:
    using Form = std::map<std::string, std::string, std::less<>>;

    /// From 10,000 points down to 100.
    static int RivalScore(int place) { return 100 * (kRivals + 1 - place); }

    LoopbackServer::Reply Answer(const LoopbackServer::Request& request) {
        const std::lock_guard lock(mutex);
        if (request.method == "GET") return AnswerPicture(std::string(platform::split(request.path, '/')[1]));

        Form form;
        // A repeated key keeps its first value, as emplace does not overwrite.
        for (const auto& [key, value] : platform::parseItems(request.body, '&'))
            form.emplace(key, platform::percentDecode(value));
        return {AnswerCommand(form)};
    }

    LoopbackServer::Reply AnswerPicture(const std::string& socialId) {
        ++state.pictureRequests;
        return state.pictures.contains(socialId) ? LoopbackServer::Reply{state.pictures[socialId]}
                                                 : LoopbackServer::Reply{"", 404};
    }

    // Missing fields read as empty text, and an unknown command gets a plain OK.
    std::string AnswerCommand(Form& form) {
        const std::string command = form["cmd"];
        if (command == "datetime") return "d=2027-01-15 08:00:00,tz=UTC";
        if (command == "startsession" || command == "restartsession") return Session();
        if (command == "getwarseasonscores") return state.leaderboard.value_or(Leaderboard());
        if (command == "getwaruserrank") return std::to_string(Rank());
        if (command == "updatename") {
            if (form["name"].starts_with("Rival")) return "ERROR_NAME_ALREADY_IN_USE";
            state.name = form["name"];
        }
        if (command == "updateavatar") state.avatar = form["avatarid"];
        if (command == "submitscore") {
            // The first score after a season ends is dropped, and the reply carries the final
            // position instead.
            if (state.endedSeasonPosition) return Session();
            state.warScore = std::stoi(form["score2"]);
        }
        return "OK";
    }

    std::string Session() {
        const std::string season = fmt::format("d=2027-01-18 12:00:00,tz=UTC,c=cookie{0},s={0}", state.season);
        // The exchange clears the position, so the next call gives a plain OK.
        const std::optional<int> position = std::exchange(state.endedSeasonPosition, std::nullopt);
        if (!position) return "OK," + season;
        state.warScore = 0;
        return fmt::format("OK_NEW_SEASON,{},mep={}", season, *position);
    }

    int Rank() const {
        // A tie goes to the rival: 10,000 points rank 2, 10,001 rank 1, and 0 rank 101.
        int rank = 1;
        while (rank <= kRivals && RivalScore(rank) >= state.warScore) ++rank;
        return rank;
    }

    std::string Leaderboard() const {
        std::string records;
        // One place more than the rivals, so that a player ranked 101 is still listed.
        for (int place = 1; place <= kRivals + 1; ++place) {
            if (place == Rank())
                records += fmt::format("n={}&s={}&a={}&os=3&me=1,", state.name, state.warScore, state.avatar);
            if (place <= kRivals)
                records +=
                    fmt::format("n=Rival {:03}&s={}&a={}&os={},", place, RivalScore(place), place % 72, place % 4);
        }
        return records;
    }

    std::mutex mutex;
    State state;
    // Declared last, so it is built after the mutex and state its handler uses, and destroyed
    // before them.
    std::optional<LoopbackServer> server{std::in_place, [this](const auto& request) { return Answer(request); }};
};

} // namespace verdantia
