/// The built-in score host: answers the score server's protocol inside the process, so that daily rewards, names and
/// war seasons work with no server. It knows only the players of this data folder and invents no rivals.
#pragma once

#include "platform/standins/ScoreBook.h"

#include <functional>
#include <map>

namespace verdantia::platform {

class ScoreHost {
public:
    ScoreHost(std::string file, std::string secret);

    /// The reply to a posted form, at a time in seconds since 1970.
    std::string answer(std::string_view formText, double now);

private:
    struct Request {
        /// Empty when the field is absent.
        const std::string& operator[](std::string_view key) const;
        int number(std::string_view key) const;

        std::map<std::string, std::string, std::less<>> fields;
        double now = 0;
        int season = 0;
    };

    std::string dispatch(const Request& request);
    bool isSigned(const Request& request, std::string_view signedKeys) const;
    std::string cookieOf(const std::string& userId, int season) const;
    std::string joinSeason(const Request& request, bool announce);

    std::string dateTime(const Request& request);
    std::string startSession(const Request& request);
    std::string restartSession(const Request& request);
    std::string submitScore(const Request& request);
    std::string warSeasonScores(const Request& request);
    std::string warUserRank(const Request& request);
    std::string friendsScores(const Request& request);
    std::string campWarScores(const Request& request);
    std::string updateName(const Request& request);
    std::string updateAvatar(const Request& request);
    std::string updateSocialDetails(const Request& request);
    std::string dailyRewards(const Request& request);

    ScoreBook book;
    std::string secret;
};

} // namespace verdantia::platform
