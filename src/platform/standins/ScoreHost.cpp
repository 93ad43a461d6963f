/*
 * Answers the score protocol from a ScoreBook. answer() fixes the season, decodes the form into a
 * Request and hands it to dispatch, which checks the signature and the user before running the
 * matching handler. Handlers load a player, change it and save it back, and answer() commits once
 * after the handler returns. Failures are reported as words in the reply text.
 */
#include "platform/standins/ScoreHost.h"

#include "platform/FormText.h"
#include "platform/Sha1.h"
#include "platform/standins/DateText.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantia::platform {

namespace {

using Player = ScoreBook::Player;

constexpr const char* kOk = "OK";
// Lower platform numbers count towards ios in the war totals, this one and higher towards android.
// A player whose platform is 0 therefore counts as ios.
constexpr int kFirstAndroidPlatform = 2;

/// Replies have no escaping, so a text that goes into one must not look like its punctuation or like a failure.
bool fitsInReply(std::string_view text) {
    // A comma parts records, while '&' and '=' part fields, so a name such as "A&B" would split
    // its record. The unsigned char keeps the bytes of non-ASCII UTF-8 text from comparing as
    // negative and being taken for control characters.
    return text.find_first_of(",&=") == std::string_view::npos && !contains(text, "ERROR") &&
           std::none_of(text.begin(), text.end(), [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

// An unfit text is dropped whole instead of being altered.
std::string keptIfFit(const std::string& text) {
    return fitsInReply(text) ? text : std::string();
}

void appendRecord(std::string& list, const std::string& record) {
    if (!list.empty()) list += ',';
    list += record;
}

} // namespace

const std::string& ScoreHost::Request::operator[](std::string_view key) const {
    // Static, because the operator returns a reference that has to outlive the call.
    static const std::string kAbsent;
    const auto found = fields.find(key);
    return found == fields.end() ? kAbsent : found->second;
}

int ScoreHost::Request::number(std::string_view key) const {
    // An absent field and one that cannot be parsed both count as 0.
    return parseLeadingNumber<int>((*this)[key]).value_or(0);
}

ScoreHost::ScoreHost(std::string file, std::string secret) : book(std::move(file)), secret(std::move(secret)) {}

std::string ScoreHost::answer(std::string_view formText, double now) {
    // The season is read once, so a handler works with the same one throughout even if a week ends
    // meanwhile. The first request of all also starts the calendar.
    Request request{.now = now, .season = book.seasonAt(now)};
    // Values are decoded after the form has been split, so an encoded '&' stays inside its value.
    // When a key repeats, the last value wins.
    for (const auto& [key, value] : parseItems(formText, '&')) request.fields[std::string(key)] = percentDecode(value);

    const std::string reply = dispatch(request);
    // A failed commit keeps its changes for the next one, so the reply holds all the same.
    book.commit();
    return reply;
}

std::string ScoreHost::dispatch(const Request& request) {
    struct Command {
        std::string_view word;
        std::string_view signedKeys;
        std::string (ScoreHost::*run)(const Request&);
    };
    // `signedKeys` lists the fields covered by the signature, in the order in which they are
    // joined; the client has to use the same order. A list that begins with "userid" also makes
    // that field compulsory. An empty list means the command needs no signature.
    static constexpr Command kCommands[] = {
        {"datetime", "", &ScoreHost::dateTime},
        {"startsession", "userid fbid version os cs cl", &ScoreHost::startSession},
        {"restartsession", "userid cs cl", &ScoreHost::restartSession},
        {"submitscore", "userid score score2 cookie", &ScoreHost::submitScore},
        {"getwarseasonscores", "userid top", &ScoreHost::warSeasonScores},
        {"getwaruserrank", "userid", &ScoreHost::warUserRank},
        {"getfriendsscore", "fbids", &ScoreHost::friendsScores},
        {"getcampwarscores", "", &ScoreHost::campWarScores},
        {"updatename", "userid name", &ScoreHost::updateName},
        {"updateavatar", "userid avatarid", &ScoreHost::updateAvatar},
        {"updatefb", "userid fbid fbname", &ScoreHost::updateSocialDetails},
        {"getdailyrewards", "userid", &ScoreHost::dailyRewards},
    };

    for (const Command& command : kCommands) {
        if (command.word != request["cmd"]) continue;
        if (!command.signedKeys.empty() && !isSigned(request, command.signedKeys)) return "ERROR_INVALID_CODE";
        // Handlers that use the user id rely on this check and do not repeat it. getfriendsscore
        // is signed but starts with "fbids", so it needs no user.
        if (command.signedKeys.starts_with("userid") && request["userid"].empty()) return "ERROR_NO_USER";
        return (this->*command.run)(request);
    }
    return "ERROR_UNKNOWN_COMMAND";
}

bool ScoreHost::isSigned(const Request& request, std::string_view signedKeys) const {
    std::string values;
    // The values are joined without separators and the secret comes last. For submitscore, userid
    // "u1", score "10", score2 "5" and cookie "c" give "u1105c" followed by the secret. An absent
    // field adds nothing.
    for (std::string_view key : split(signedKeys, ' ')) values += request[key];
    return request["code"] == sha1Hex(values + secret);
}

/// The same on every launch, unlike the secret: the client keeps its war score only while the cookie stays.
std::string ScoreHost::cookieOf(const std::string& userId, int season) const {
    // The season stands in front so that submitScore can read it back; 16 hex digits of the hash
    // follow. Hashing the season's end ties the cookie to this book's calendar, so a book with
    // another start gives other cookies.
    return fmt::format("{}-{:.16}", season, sha1Hex(fmt::format("{}/{}", userId, book.seasonEnd(season))));
}

// Moves the player into the current season and builds the reply that describes it. `announce` asks
// for the new-season reply even when the player's record is already up to date.
std::string ScoreHost::joinSeason(const Request& request, bool announce) {
    Player player = book.player(request["userid"]);
    const bool seasonEnded = player.season != 0 && player.season < request.season;
    // The rank is taken in the season the player last saw, so it must be read before the next line
    // overwrites that number. A player last seen in season 2 who returns in season 4 gets the
    // place from season 2.
    const int position = seasonEnded ? book.rank(player.id, player.season) : 0;
    player.season = request.season;
    book.save(player);

    std::string reply =
        fmt::format("{},d={},tz=UTC,c={},s={}", seasonEnded || announce ? "OK_NEW_SEASON" : kOk,
                    formatUtcDate(book.seasonEnd(request.season)), cookieOf(player.id, request.season), request.season);
    // A player who did not score in that season gets no `mep` field at all.
    if (position != 0) reply += fmt::format(",mep={}", position);
    return reply;
}

std::string ScoreHost::dateTime(const Request& request) {
    return fmt::format("d={},tz=UTC", formatUtcDate(request.now));
}

std::string ScoreHost::startSession(const Request& request) {
    Player player = book.player(request["userid"]);
    player.socialId = keptIfFit(request["fbid"]);
    player.platform = request.number("os");
    // Saved before joinSeason, which loads the player from the book again and would otherwise
    // write back the old details.
    book.save(player);
    return joinSeason(request, false);
}

std::string ScoreHost::restartSession(const Request& request) {
    return joinSeason(request, false);
}

std::string ScoreHost::submitScore(const Request& request) {
    Player player = book.player(request["userid"]);
    // The cookie begins with its season, as in "3-" and the hash, so the leading number tells
    // which season the score was earned in.
    const int season = request.number("cookie");
    if (season < 1 || season > request.season || request["cookie"] != cookieOf(player.id, season))
        return "ERROR_INVALID_COOKIE";

    player.score = request.number("score");
    book.save(player);
    // A cookie from an ended season still updates the general score, but the war score is dropped
    // and the client is told of the new season. Without this return, last season's points would be
    // filed under a closed season.
    if (season < request.season) return joinSeason(request, true);
    book.setWarScore(player.id, season, request.number("score2"));
    return kOk;
}

std::string ScoreHost::warSeasonScores(const Request& request) {
    const std::string& ownId = request["userid"];
    std::vector<Player> ranked = book.standings(request.season);
    // An empty reply would be a failure, so a player who has not scored yet stands last.
    if (book.rank(ownId, request.season) == 0) ranked.push_back(book.player(ownId));

    std::string reply;
    int position = 0;
    for (const Player& player : ranked) {
        // The position counts skipped players too. With top=3 and the requester in fifth place,
        // records 1 to 3 are written, the fourth is left out and the fifth carries "&me=1&mep=5".
        const bool inTop = ++position <= request.number("top");
        if (!inTop && player.id != ownId) continue;
        appendRecord(reply, fmt::format("n={}&s={}&a={}&os={}&fb={}", player.shownName(),
                                        book.warScore(player.id, request.season), player.avatar, player.platform,
                                        player.socialId));
        if (player.id == ownId) reply += inTop ? "&me=1" : fmt::format("&me=1&mep={}", position);
    }
    return reply;
}

std::string ScoreHost::warUserRank(const Request& request) {
    // A player without a war score gets "0", not an error.
    return std::to_string(book.rank(request["userid"], request.season));
}

std::string ScoreHost::friendsScores(const Request& request) {
    // These are views into the request's own text, which stays alive until the reply is built.
    const std::vector<std::string_view> ids = split(request["fbids"], ',');
    std::string reply;
    for (const Player& player : book.players())
        if (!player.socialId.empty() && std::find(ids.begin(), ids.end(), player.socialId) != ids.end())
            appendRecord(reply, fmt::format("{}={}", player.socialId, player.score));
    return reply;
}

std::string ScoreHost::campWarScores(const Request& request) {
    // 64 bits wide, because a sum of many int scores can exceed an int.
    std::int64_t ios = 0;
    std::int64_t android = 0;
    for (const Player& player : book.standings(request.season))
        (player.platform < kFirstAndroidPlatform ? ios : android) += book.warScore(player.id, request.season);
    return fmt::format("ios={}&android={}", ios, android);
}

// A name can be set once. Sending the current name again gives the warning and not the refusal,
// because that test comes first. When the loop runs, the player's own stored name is still empty,
// so a match is always another player. The comparison is exact, so names that differ only in case
// are different.
std::string ScoreHost::updateName(const Request& request) {
    Player player = book.player(request["userid"]);
    const std::string& name = request["name"];
    if (name.find_first_not_of(' ') == std::string::npos) return "ERROR_NAME_EMPTY";
    if (!fitsInReply(name)) return "ERROR_INVALID_NAME";
    if (name == player.name) return "WARNING_SAME_NAME";
    if (!player.name.empty()) return "ERROR_CANT_CHANGE_NAME";
    for (const Player& other : book.players())
        if (other.name == name) return "ERROR_NAME_ALREADY_IN_USE";

    player.name = name;
    book.save(player);
    return kOk;
}

std::string ScoreHost::updateAvatar(const Request& request) {
    Player player = book.player(request["userid"]);
    player.avatar = request.number("avatarid");
    book.save(player);
    return kOk;
}

std::string ScoreHost::updateSocialDetails(const Request& request) {
    Player player = book.player(request["userid"]);
    // An absent or unfit id clears the stored one, whereas an absent name below leaves the old
    // name alone.
    player.socialId = keptIfFit(request["fbid"]);
    // After a log-in the client sends the id even when it has no new name to go with it.
    if (!request["fbname"].empty()) player.socialName = keptIfFit(request["fbname"]);
    book.save(player);
    return kOk;
}

// dispatch has already checked the signature and the user id, so a bare OK is the whole answer.
std::string ScoreHost::dailyRewards(const Request&) {
    return kOk;
}

} // namespace verdantia::platform
