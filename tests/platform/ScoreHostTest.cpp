/*
 * Puts the score host through its commands with forms signed as it expects. start keeps the cookie
 * from a reply and submit sends it back, so a test can hold on to an old one. The time is passed
 * with every request, so a season ends by adding to now. relaunch opens the same database with
 * another secret, and what is still known afterwards must have come from the file.
 */
#include "platform/standins/ScoreHost.h"

#include "engine/io/TemporaryFolder.h"
#include "platform/FormText.h"
#include "platform/Sha1.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace verdantia::platform {
namespace {

using testing::EndsWith;
using testing::MatchesRegex;

constexpr double kDay = 86400;

class ScoreHostTest : public testing::Test {
protected:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    ScoreHostTest() { relaunch(); }

    /// Each run has a secret of its own.
    void relaunch() {
        // Must change before the host is made, since send signs with this same string.
        secret += "!";
        // Lets go of the old host first. Assigning the new one alone would open the database while
        // the old host still had it.
        host.reset();
        host = std::make_unique<ScoreHost>(folder.path() + "scores.db", secret);
    }

    // Signs the plain values in the order given, followed by the secret. Neither the keys nor the
    // percent signs of the encoding are covered: userid=ann and name=Eve sign as annEve and the
    // secret.
    std::string send(const std::string& command, const Fields& fields) {
        std::string form = "cmd=" + command;
        std::string values;
        for (const auto& [key, value] : fields) {
            form += fmt::format("&{}={}", key, percentEncode(value));
            values += value;
        }
        return host->answer(form + "&code=" + sha1Hex(values + secret), now);
    }

    std::string start(const std::string& user, const std::string& os = "3") {
        const std::string reply = send("startsession", {{"userid", user}, {"os", os}});
        // Expects a reply with a cookie. The 3 skips the text ",c=", and the cookie runs up to the
        // next comma.
        const std::size_t cookie = reply.find(",c=") + 3;
        cookies[user] = reply.substr(cookie, reply.find(',', cookie) - cookie);
        return reply;
    }

    // The score is a fixed 999, so that it cannot be mistaken for the war score in a reply. Uses
    // the last cookie that start noted for the user.
    std::string submit(const std::string& user, const std::string& warScore) {
        return send("submitscore",
                    {{"userid", user}, {"score", "999"}, {"score2", warScore}, {"cookie", cookies[user]}});
    }

    std::string name(const std::string& user, const std::string& name) {
        return send("updatename", {{"userid", user}, {"name", name}});
    }

    // Declared before the host, so that the host is destroyed first and the folder is removed
    // after it.
    TemporaryFolder folder;
    std::string secret = "secret";
    std::unique_ptr<ScoreHost> host;
    std::map<std::string, std::string> cookies;
    double now = 1'800'000'000; // 2027-01-15 08:00:00
};

TEST_F(ScoreHostTest, ASeasonLastsSevenDaysAndKeepsItsCookieAcrossLaunches) {
    const std::string first = start("ann");
    EXPECT_THAT(first, MatchesRegex("OK,d=2027-01-22 08:00:00,tz=UTC,c=[^,]+,s=1"));
    EXPECT_EQ(submit("ann", "50"), "OK");

    // One second before the end the season, its end date and its cookie are unchanged, even with a
    // new secret.
    now += 7 * kDay - 1;
    relaunch();
    EXPECT_EQ(start("ann"), first);
    EXPECT_EQ(send("restartsession", {{"userid", "ann"}}), first);
    EXPECT_EQ(host->answer("cmd=datetime", now), "d=2027-01-22 07:59:59,tz=UTC");

    // Exactly seven days already count as the next season. The place in the old one, mep=1, comes
    // with the first reply only.
    now += 1;
    const std::string oldCookie = cookies["ann"];
    EXPECT_THAT(start("ann"), MatchesRegex("OK_NEW_SEASON,d=2027-01-29 08:00:00,tz=UTC,c=[^,]+,s=2,mep=1"));
    EXPECT_NE(cookies["ann"], oldCookie);
    relaunch();
    EXPECT_THAT(start("ann"), MatchesRegex("OK,.*,s=2"));

    // Season 2 began on day 7, so day 28 is the start of season 5. The seasons in between pass
    // without a request.
    now += 21 * kDay;
    EXPECT_THAT(start("ann"), MatchesRegex("OK_NEW_SEASON,.*,s=5"));
}

TEST_F(ScoreHostTest, AnOldCookieBringsTheResultOnceAndCountsForNoSeason) {
    start("ann");
    start("bo");
    submit("ann", "50");
    submit("bo", "70");
    now += 8 * kDay;
    EXPECT_THAT(start("bo"), EndsWith(",s=2,mep=1"));
    // A score sent with the cookie of season 1 is answered with the new season and is not counted.
    // submit does not store the new cookie, so the second call sends the old one again and gets no
    // place.
    EXPECT_THAT(submit("ann", "90"), MatchesRegex("OK_NEW_SEASON,.*,s=2,mep=2"));
    EXPECT_THAT(submit("ann", "90"), EndsWith(",s=2"));
    EXPECT_EQ(send("getwaruserrank", {{"userid", "ann"}}), "0");
}

TEST_F(ScoreHostTest, SettingTheClockBackReopensNoSeason) {
    start("ann");
    now += 8 * kDay;
    start("ann");
    // Lands 22 days before the first season began, yet season 2 stays and its cookie is still
    // accepted.
    now -= 30 * kDay;
    EXPECT_THAT(start("ann"), MatchesRegex("OK,.*,s=2"));
    EXPECT_EQ(submit("ann", "5"), "OK");
}

TEST_F(ScoreHostTest, RefusesWhatIsNotSignedOrNotItsOwn) {
    start("ann");
    // The values are right and the secret is wrong. The next request has no code at all.
    EXPECT_EQ(host->answer("cmd=updatename&userid=ann&name=Eve&code=" + sha1Hex("annEvewrong"), now),
              "ERROR_INVALID_CODE");
    EXPECT_EQ(host->answer("cmd=startsession", now), "ERROR_INVALID_CODE");
    EXPECT_EQ(host->answer("%zz=%&=", now), "ERROR_UNKNOWN_COMMAND");
    EXPECT_EQ(send("getwaruserrank", {{"userid", ""}}), "ERROR_NO_USER");
    cookies["bo"] = cookies["ann"];
    EXPECT_EQ(submit("bo", "1"), "ERROR_INVALID_COOKIE");
}

TEST_F(ScoreHostTest, ANameIsChosenOnceAndMustFitInAReply) {
    // Commas, ampersands and equals signs separate the entries and fields of the standings, so a
    // name with one of them would break a reply apart.
    for (const char* invalid : {"a,b", "a&b", "a=b", "a\nb", "TERROR"})
        EXPECT_EQ(name("ann", invalid), "ERROR_INVALID_NAME") << invalid;
    EXPECT_EQ(name("ann", "  "), "ERROR_NAME_EMPTY");
    EXPECT_EQ(name("ann", "Zoë 100%"), "OK");
    EXPECT_EQ(name("ann", "Zoë 100%"), "WARNING_SAME_NAME");
    EXPECT_EQ(name("ann", "Other"), "ERROR_CANT_CHANGE_NAME");
    EXPECT_EQ(name("bo", "Zoë 100%"), "ERROR_NAME_ALREADY_IN_USE");
}

TEST_F(ScoreHostTest, ListsTheStandings) {
    const auto board = [&](const char* top) { return send("getwarseasonscores", {{"userid", "ann"}, {"top", top}}); };
    start("ann");
    name("ann", "Ann");
    send("updateavatar", {{"userid", "ann"}, {"avatarid", "4"}});
    EXPECT_EQ(board("100"), "n=Ann&s=0&a=4&os=3&fb=&me=1");

    start("bo", "0");
    send("updatefb", {{"userid", "bo"}, {"fbid", "77"}, {"fbname", "Bo"}});
    submit("ann", "50");
    submit("bo", "70");
    EXPECT_EQ(board("100"), "n=Bo&s=70&a=0&os=0&fb=77,n=Ann&s=50&a=4&os=3&fb=&me=1");
    // Ann is second and outside a list of one, so her entry is added at the end with her place.
    EXPECT_THAT(board("1"), EndsWith("&me=1&mep=2"));
    EXPECT_EQ(send("getwaruserrank", {{"userid", "ann"}}), "2");
    // Friends are found by fbid and get the plain score, 999, not the war score of 70. The unknown
    // 5 is left out.
    EXPECT_EQ(send("getfriendsscore", {{"fbids", "5,77"}}), "77=999");
    EXPECT_EQ(host->answer("cmd=getcampwarscores", now), "ios=70&android=50");
}

} // namespace
} // namespace verdantia::platform
