#include "framework/services/MPServer.h"

#include "ServicesTest.h"
#include "engine/net/Http.h"
#include "framework/services/FacebookManager.h"
#include "platform/standins/StandIns.h"
#include "support/LoopbackServer.h"

#include <atomic>
#include <mutex>

namespace verdantia {
namespace {

using namespace std::string_literals;

// The hooks just record what they receive, so a test can compare the outcome after the frame.
// MPGetCookie hands out the secret from the platform settings, which the fixture must therefore
// set before a signed command is sent.
class Client : public MPServer {
public:
    Client() { userId = "user-1"; }
    std::string MPGetCookie() override { return platform::Platform::get().settings.serverSecret; }
    void MPOnSaveData() override { ++saves; }
    void MPOnDailyRewardsProcessData(const std::string& reply) override { dailyRewards = reply; }
    void MPOnDailyRewardsFailed(const std::string& reply) override { dailyRewards = "failed: " + reply; }

    /// What a bad reply must leave alone.
    std::string Kept() const {
        // One test compares this whole string, so the order of the fields matters. An empty cookie
        // shows up as two spaces in a row: "-1 0  0 -1" is season -1, war score 0, no cookie,
        // score 0 and last position -1.
        return fmt::format("{} {} {} {} {} {} {} {} {} {} {}", playerName, playerNameTemp, avatarId, avatarIdTemp,
                           fbUserName, fbUserNameTemp, warSeason, warScore, cookie, score, lastSeasonPosition);
    }

    int saves = 0;
    std::string dailyRewards;
};

// A plain function pointer is enough because the lambdas in the table capture nothing and get
// their client as an argument. The form is the complete request body, so a change in parameter
// order, escaping or signature fails the comparison.
struct Command {
    void (*send)(MPServer&);
    const char* form;
};

// The signatures were computed outside the game, from the values of `fillProfile` and the secret.
const Command kCommands[] = {
    {[](MPServer& c) { c.MPGetDate(); }, "cmd=datetime"},
    {[](MPServer& c) { c.MPStartSession({}, MPSessionMode::Start); },
     "cmd=startsession&game=verdantia&build=b%2042&userid=user-1&fbid=77&version=1.2.3&os=3&cs=4&cl=5"
     "&code=2cabc869e9341bd1e5f718edcc27725176c0750c"},
    {[](MPServer& c) { c.MPStartSession({}, MPSessionMode::Restart); },
     "cmd=restartsession&game=verdantia&build=b%2042&userid=user-1&cs=4&cl=5&code="
     "ba977a7304ae8ebab9df60d3c7bce321ea8d745b"},
    {[](MPServer& c) { c.MPSubmitScore({}); },
     "cmd=submitscore&game=verdantia&build=b%2042&userid=user-1&score=1200&score2=-30&cookie=c%2Fk"
     "&code=5b87c95015505bf12e526bf10eda01414df3cb6f"},
    {[](MPServer& c) { c.MPGetWarSeasonScores({}, 100); },
     "cmd=getwarseasonscores&game=verdantia&build=b%2042&userid=user-1&top=100&code="
     "e4dbe6ef032a8354aefdae957573c2671b653322"},
    {[](MPServer& c) { c.MPGetWarUserRank("other", {}); },
     "cmd=getwaruserrank&game=verdantia&build=b%2042&userid=other&code=598679da248b21ccd852bdd21590f25211357069"},
    {[](MPServer& c) { c.MPGetFriendsScores({}); },
     "cmd=getfriendsscore&game=verdantia&build=b%2042&fbids=f1%2Cf2&code=e3efdf3b62a807b50bff496dbec5202a5a58fce4"},
    {[](MPServer& c) { c.MPGetCampWarScores({}); }, "cmd=getcampwarscores&game=verdantia&build=b%2042"},
    {[](MPServer& c) { c.MPUpdateName({}); },
     "cmd=updatename&game=verdantia&build=b%2042&userid=user-1&name=Zo%C3%AB%20%26%20~Co._%2B"
     "&code=2044b5f62235003df28e477f34e82ddaa88d8792"},
    {[](MPServer& c) { c.MPUpdateAvatar({}); }, "cmd=updateavatar&game=verdantia&build=b%2042&userid=user-1&avatarid="
                                                "12&code=2061f19e3be31a0f92abbfaae71e508dec3392d2"},
    {[](MPServer& c) { c.MPUpdateUserFBDetails(); }, "cmd=updatefb&game=verdantia&build=b%2042&userid=user-1&fbid=77&"
                                                     "fbname=Ann&code=f582eb5e6792b636cdf28a226d4f4a8ce9e37191"},
    {[](MPServer& c) { c.MPGetDailyRewards({}); },
     "cmd=getdailyrewards&game=verdantia&build=b%2042&userid=user-1&code=49090cbb7f9f821d1a5a0d5989e637659c0d3f15"},
};

class MPServerTest : public ServicesTest {
protected:
    // The build and version strings end up in the expected forms, where the space in "b 42"
    // becomes %20. The route reads the reply member when a request is served, so a test can choose
    // the reply after it has sent the command.
    MPServerTest() {
        config.setGameID(0);
        bridge.define(platform::utilities::kGetAppBuildString, [] { return "b 42"; });
        bridge.define(platform::utilities::kGetAppVersionString, [] { return "1.2.3"; });
        services.settings.serverUrl = "http://scores.invalid";
        services.settings.serverSecret = "test-secret-015";
        engine->http().serve(services.settings.serverUrl, [this](const HttpRequest& request) {
            // Skips the four characters of "cmd=" and stops at the first ampersand. In
            // "cmd=datetime" there is none, so find returns npos; the huge count that follows is
            // cut off at the end of the string and still gives "datetime".
            calls.push_back(request.body.substr(4, request.body.find('&') - 4));
            return reply;
        });
    }

    // The reply has to be set before the frame, because the frame is what serves the waiting
    // requests. If several commands are waiting, they all get this same reply.
    void answer(std::string body, int status = 200) {
        reply = {.status = status, .body = std::move(body)};
        frame();
    }

    void start(std::string body, MPSessionMode mode = MPSessionMode::Start) {
        client.MPStartSession(noteResult, mode);
        answer(std::move(body));
    }

    // The pending name, avatar and social name differ from the accepted ones, so each profile
    // update has something to send. The name mixes a two-byte letter, spaces, an ampersand and a
    // plus, which must be escaped, with "~", "." and "_", which must not. Changing a value here
    // also means new forms and signatures in kCommands.
    void fillProfile() {
        client.fbUserId = "77";
        client.fbUserNameTemp = "Ann";
        client.playerName = "Old";
        client.playerNameTemp = "Zoë & ~Co._+";
        client.avatarIdTemp = 12;
        client.cloudSaveCounter = 4;
        client.cloudLoadCounter = 5;
        client.score = 1200;
        client.warScore = -30;
        client.warSeason = 7;
        client.cookie = "c/k";
        FacebookManager::Instance().friends = {{.id = "f1"}, {.id = "f2"}};
    }

    /// As a save made in season 7 leaves it.
    void loadWarScore(int warScore) {
        client.warSeason = 7;
        client.warScore = warScore;
        // The hash ties the score to the cookie "c7". A start reply with c=c7 lets the saved score
        // stand, while one with another cookie makes it count as zero.
        client.warScoreHash = MPServer::HashString(std::to_string(warScore), "c7");
    }

    /// The commands that the timed duties send when the clock has moved that far.
    Lines dutiesAfter(double seconds, std::string body) {
        // Calls left over from earlier work are thrown away before the duties run, so the returned
        // list holds just what the duties sent. The names are noted while answer() runs its frame,
        // which is why they are taken after it.
        clock.advance(seconds);
        frame();
        takeCalls();
        client.MPRunTimedDuties();
        answer(std::move(body));
        return takeCalls();
    }

    Client client;
    HttpResponse reply;
    // Stays empty until a callback runs, so a test can tell a callback that reported false from
    // one that was not called.
    std::optional<bool> result;
    MPServer::Callback noteResult = [this](bool success) { result = success; };
};

// Sends each command over HTTP and compares method, path, content type and body. The client is
// shared by the whole table, so the replies must leave the profile as fillProfile set it.
TEST_F(MPServerTest, SpeaksEveryCommandByteForByteToARealServer) {
    std::mutex mutex;
    std::vector<LoopbackServer::Request> received;
    LoopbackServer server([&](const LoopbackServer::Request& request) {
        // The handler runs outside the test's own thread, so both sides lock before they touch the
        // received requests.
        const std::lock_guard lock(mutex);
        received.push_back(request);
        // Only the date command gets a useful reply. "ERROR" makes the others fail without
        // changing the profile, and so the next form in the table still matches.
        return LoopbackServer::Reply{request.body == "cmd=datetime" ? "d=2027-01-15 08:00:00,tz=UTC" : "ERROR"};
    });
    services.settings.serverUrl = server.url();
    fillProfile();

    for (const Command& command : kCommands) {
        SCOPED_TRACE(command.form);
        command.send(client);
        command.send(client); // Dropped: the first is in flight.
        EXPECT_TRUE(client.IsMPAnyProcessInProgress());
        engine->http().awaitTransfers();
        frame();
        EXPECT_FALSE(client.IsMPAnyProcessInProgress());

        const std::lock_guard lock(mutex);
        // Two sends and one request: this proves that the second send was dropped. ASSERT stops
        // the test here, since the lines below read the first element.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, "POST");
        EXPECT_EQ(received[0].path, "/scripts/mpserver.php");
        EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(received[0].body, command.form);
        received.clear();
    }
    EXPECT_EQ(client.serverDate, "2027-01-15 08:00:00");
    // The secret goes into the signatures, but it must not turn up in the log.
    EXPECT_FALSE(logged("test-secret-015"));
}

TEST_F(MPServerTest, NoBadReplyToAnyCommandChangesWhatIsKept) {
    // Each entry fails in its own way: no connection, an error status with a good body, an empty
    // body, an error after good fields, a login page, stray bytes, the wrong case, numbers out of
    // range and very long input. The binary entry needs the s suffix, because a plain literal
    // would end at its leading zero byte.
    const HttpResponse kBadReplies[] = {
        {.status = 0, .error = "no route"},
        {.status = 500, .body = "OK_NEW_SEASON,s=9,c=new"},
        {.status = 200},
        {.status = 200, .body = "OK_NEW_SEASON,s=9,ERROR_BAD_TOKEN"},
        {.status = 200, .body = "<html><body>Sign in to this network</body></html>"},
        {.status = 200, .body = "\0\xff=&,=,,&&=="s},
        {.status = 200, .body = "ok,s=9,c=new"},
        {.status = 200, .body = "s=99999999999999999999&mep=x,f1=,f2=-,ios=+-1"},
        {.status = 200, .body = std::string(100'000, ',')},
        {.status = 200, .body = std::string(100'000, '9')},
    };
    fillProfile();
    // Taken once, before the first command. The client is not reset between replies, so a change
    // made by any pair of command and reply shows in the checks that follow.
    const std::string kept = client.Kept();

    for (const Command& command : kCommands) {
        for (const HttpResponse& bad : kBadReplies) {
            SCOPED_TRACE(command.form + " <- "s + bad.body.substr(0, 40));
            command.send(client);
            answer(bad.body, bad.status);
            EXPECT_FALSE(client.IsMPAnyProcessInProgress());
            EXPECT_EQ(client.Kept(), kept);
            EXPECT_EQ(client.serverDate, "");
            EXPECT_FALSE(client.IsCampWarScoresValid());
            // -1 is the score of a friend who has none yet, so it also shows that no part of a bad
            // reply was stored.
            for (const FacebookUserDetails& user : FacebookManager::Instance().friends) EXPECT_EQ(user.score, -1);
        }
    }
}

TEST_F(MPServerTest, NoBrokenTransferToAnyCommandHangsOrChangesWhatIsKept) {
    // These replies go wrong in transit or in content. The third one has 44 bytes at 0.02 seconds
    // each, about 0.9 seconds in all, and so runs into the limit of 0.1 seconds set below. The cut
    // one starts with fields that would be valid if the reply were whole.
    const LoopbackServer::Reply kBroken[] = {
        {.body = "OK_NEW_SEASON,c=new,s=9,d=2027-01-20 00:00:00,tz=UTC", .cut = true},
        {.stall = true},
        {.body = "d=2027-01-20 00:00:00,tz=UTC,c=new,s=9,mep=1", .secondsPerByte = 0.02},
        {.body = std::string(2 << 20, '9')},
        {.body = "OK,c=new,s=9", .status = 503},
        {.body = "", .status = 204},
        {.body = "ERROR"},
        {.body = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xff"s},
    };
    // Bounds the wait for the stalled reply. Without a short limit, each command in the table
    // would wait for the default one.
    engine->http().limits.totalSeconds = 0.1;
    fillProfile();
    const std::string kept = client.Kept();

    for (const Command& command : kCommands) {
        // One server for each command, so that the stalled one holds none of the next command's threads.
        std::atomic<const LoopbackServer::Reply*> current = nullptr;
        // The handler follows a pointer that the test changes between requests, hence the atomic.
        // It is declared before the server and so destroyed after it, which keeps it alive for as
        // long as the handler can run.
        LoopbackServer server([&](const LoopbackServer::Request&) { return *current.load(); });
        services.settings.serverUrl = server.url();
        for (const LoopbackServer::Reply& broken : kBroken) {
            SCOPED_TRACE(command.form + " <- "s + broken.body.substr(0, 40));
            current = &broken;
            command.send(client);
            engine->http().awaitTransfers();
            frame();
            EXPECT_FALSE(client.IsMPAnyProcessInProgress());
            EXPECT_EQ(client.Kept(), kept);
            EXPECT_EQ(client.serverDate, "");
            EXPECT_FALSE(client.IsCampWarScoresValid());
            for (const FacebookUserDetails& user : FacebookManager::Instance().friends) EXPECT_EQ(user.score, -1);
        }
    }

    // Slow is not broken.
    const LoopbackServer::Reply slow{.body = "d=2027-01-20 00:00:00,tz=UTC", .secondsPerByte = 0.001};
    // 28 bytes at a millisecond each take about 0.03 seconds. The limit is raised to 5 seconds
    // first, so a busy machine does not turn this slow but complete reply into a failure.
    LoopbackServer server([&](const LoopbackServer::Request&) { return slow; });
    services.settings.serverUrl = server.url();
    engine->http().limits.totalSeconds = 5;
    client.MPGetDate();
    engine->http().awaitTransfers();
    frame();
    EXPECT_EQ(client.serverDate, "2027-01-20 00:00:00");
}

TEST_F(MPServerTest, AReplyThatOutlivesItsClientIsDropped) {
    // The temporary client is destroyed at the end of this statement, before the frame that
    // delivers the reply. The callback must then stay silent too, so the result remains empty.
    std::make_unique<Client>()->MPStartSession(noteResult, MPSessionMode::Start);
    answer("OK,c=c7,s=7");
    EXPECT_EQ(result, std::nullopt);
}

TEST_F(MPServerTest, StartRepliesDecideTheSeasonAndTheWarScore) {
    struct Case {
        const char* body;
        int season, warScore, position;
        bool newSeason = false, restart = false, update = false;
    };
    // The client starts in season 7 with 500 points, and 5 more arrive while the request is under
    // way. A matching cookie gives 505, a different one 0 + 5. A part without "=" ends the
    // reading, so "broken,s=8" leaves season 7, and an overflowing number is ignored. A plain OK
    // that names another season clears the season to 0 and asks for a restart. A last position
    // counts only with OK_NEW_SEASON and only above zero.
    const Case kCases[] = {
        {"OK,d=2027-01-20 00:00:00,tz=UTC,c=c7,s=7", 7, 505, -1},
        {"OK,c=c7,s= +7th", 7, 505, -1},
        {"OK,c=c7,broken,s=8", 7, 505, -1},
        {"OK,c=c7,s=99999999999", 7, 505, -1},
        {"OK,c=another,s=7", 7, 5, -1},
        {"OK,c=c8,mep=3,s=8", 0, 5, -1, false, true},
        {"OK_NEXT_SEASON,c=c7", 0, 5, -1},
        {"OK_NEW_SEASON,c=c8,s=8,mep=3", 8, 5, 3, true},
        {"OK_NEW_SEASON,c=c8,s=8,mep=0", 8, 5, -1, true},
        {"OK_NEW_SEASON,c=c8,s=8,mep=-4", 8, 5, -1, true},
        {"WARNING_UPDATE_GAME", 0, 5, -1, false, false, true},
    };
    for (const Case& expected : kCases) {
        SCOPED_TRACE(expected.body);
        Client fresh;
        fresh.warSeason = 7;
        fresh.warScore = 500;
        fresh.warScoreHash = "eef939bffcfbb588b6648fee03a2abfb7fae91b2"; // Of "500c7".
        fresh.warScoreCloudLock = true;
        fresh.MPStartSession(noteResult, MPSessionMode::Start);
        // Set after the request has gone out, like points earned while waiting. They are added
        // after the check of the saved score, because the hash covers 500 and not 505.
        fresh.pendingWarScore = 5;
        answer(expected.body);

        // Empties the result for the next case, so a callback that fails to run cannot pass on the
        // value of the case before. Even the update warning counts as a successful start.
        EXPECT_EQ(std::exchange(result, {}), true);
        EXPECT_EQ(fresh.warSeason, expected.season);
        EXPECT_EQ(fresh.warScore, expected.warScore);
        EXPECT_EQ(fresh.lastSeasonPosition, expected.position);
        EXPECT_EQ(fresh.newWarSeason, expected.newSeason);
        // On a start, a new season lifts the cloud lock, since the old war score no longer
        // matters. The other replies leave it in place.
        EXPECT_EQ(fresh.warScoreCloudLock, !expected.newSeason);
        EXPECT_EQ(fresh.restartSession, expected.restart);
        EXPECT_EQ(fresh.needToUpdateGame, expected.update);
        EXPECT_EQ(fresh.showUpdateGameWarning, expected.update);
    }
}

// Position 5 has not been collected yet. Neither a new season without a position nor one with
// mep=2 may replace it, whether the reply answers a start or a submitted score.
TEST_F(MPServerTest, APositionWaitingToBeCollectedOutlivesTheRepliesAfterIt) {
    for (const char* body : {"OK_NEW_SEASON,c=c9,s=9", "OK_NEW_SEASON,c=c9,s=9,mep=2", "OK_NEXT_SEASON,c=c8",
                             "OK,c=c9,s=9", "WARNING_UPDATE_GAME"}) {
        SCOPED_TRACE(body);
        Client fresh;
        fresh.warSeason = 8;
        fresh.lastSeasonPosition = 5;
        fresh.MPStartSession({}, MPSessionMode::Start);
        answer(body);
        EXPECT_EQ(fresh.lastSeasonPosition, 5);
        fresh.MPSubmitScore({});
        answer(body);
        EXPECT_EQ(fresh.lastSeasonPosition, 5);
    }
}

TEST_F(MPServerTest, APositionIsSavedInTheReplyThatFirstBringsIt) {
    struct Case {
        int waiting;
        const char* body;
        int saves;
    };
    // A save is expected just where a position arrives and none is waiting. A new season without a
    // position saves nothing, and neither does mep=2 while position 5 still waits.
    for (const auto& [waiting, body, saves] :
         {Case{-1, "OK_NEW_SEASON,c=c9,s=9,mep=2", 1}, Case{-1, "OK_NEW_SEASON,c=c9,s=9", 0},
          Case{-1, "OK,c=c9,s=8", 0}, Case{5, "OK_NEW_SEASON,c=c9,s=9,mep=2", 0}}) {
        SCOPED_TRACE(body);
        Client fresh;
        fresh.warSeason = 8;
        fresh.lastSeasonPosition = waiting;
        fresh.MPStartSession({}, MPSessionMode::Start);
        answer(body);
        EXPECT_EQ(fresh.saves, saves);

        Client submitting;
        submitting.warSeason = 8;
        submitting.warScore = 40;
        submitting.lastSeasonPosition = waiting;
        submitting.lastSeasonWarScore = 70;
        submitting.MPSubmitScore({});
        answer(body);
        EXPECT_EQ(submitting.saves, saves);
        // The war score goes with the result that it earned.
        const bool seasonEnded = std::string_view(body).starts_with("OK_NEW_SEASON");
        // When the season ends and no position waits, the 40 points move to the last season's
        // score. With position 5 waiting, the 70 points that belong to it stay.
        EXPECT_EQ(submitting.lastSeasonWarScore, seasonEnded && waiting == -1 ? 40 : 70);
    }
}

TEST_F(MPServerTest, AFailedStartIsRetriedAfterAMinuteWithThePointsEarnedMeanwhile) {
    loadWarScore(500);
    // Gets the date request out of the way, so that the lists below show nothing but the start.
    dutiesAfter(0, "d=2027-01-15 08:00:00,tz=UTC");
    // "OK " with a trailing space is not the word OK, so the start fails although a cookie
    // follows.
    start("OK ,c=c7");
    EXPECT_EQ(result, false);
    EXPECT_FALSE(client.MPIsConnected());

    client.pendingWarScore = 20;
    EXPECT_EQ(dutiesAfter(59, "OK,c=c7,s=7"), Lines{});
    // 59 seconds after the failure nothing is sent, and one second later the start is repeated.
    // The failed try left the saved 500 points and their hash alone, so the cookie still matches
    // and the 20 pending points bring the score to 520.
    EXPECT_EQ(dutiesAfter(1, "OK,c=c7,s=7"), Lines{"startsession"});
    EXPECT_TRUE(client.MPIsConnected());
    EXPECT_EQ(client.warScore, 520);
}

TEST_F(MPServerTest, TimedDutiesKeepTheirPeriods) {
    // The date is asked for at once, again 60 seconds after a failure, and 3600 seconds after a
    // success. It succeeds at second 60, so it is not yet due at 3640 and goes out at 3660, in the
    // last line.
    EXPECT_EQ(dutiesAfter(0, "ERROR"), Lines{"datetime"});
    EXPECT_EQ(dutiesAfter(59, "ERROR"), Lines{});
    EXPECT_EQ(dutiesAfter(1, "d=2027-01-15 08:01:00,tz=UTC"), Lines{"datetime"});

    fillProfile();
    // Counted from here, the name goes out after 61 seconds, the avatar after 120 and the social
    // details after 180. The score does not wait for this and is sent after 59.
    client.MPPostponeProfileUpdates();
    EXPECT_EQ(dutiesAfter(59, ""), Lines{"submitscore"});
    // The changed score waits for its own minute: it was sent 2 seconds earlier, so it goes out
    // with the avatar and not with the name.
    ++client.score;
    EXPECT_EQ(dutiesAfter(2, ""), Lines{"updatename"});
    EXPECT_EQ(dutiesAfter(59, "OK"), (Lines{"submitscore", "updateavatar"}));
    EXPECT_EQ(dutiesAfter(60, "OK"), (Lines{"updatename", "updatefb"}));
    EXPECT_EQ(dutiesAfter(3400, ""), Lines{});
    EXPECT_EQ(dutiesAfter(20, ""), Lines{"datetime"});
}

TEST_F(MPServerTest, AScoreIsSentOnlyWithASessionANameAndNoCloudLock) {
    useStore("com.example.amazon");
    record(platform::gamecircle::kSubmitScore);
    const auto update = [&] {
        client.score += 10;
        const bool taken = client.MPUpdateScore({}, "TopScores");
        answer("OK");
        // A refused update does not take the calls. If it had sent anything, that would show up in
        // the next expectation, which lists a single call.
        return taken ? takeCalls() : Lines{"refused"};
    };
    EXPECT_EQ(update(), Lines{"refused"});
    client.cookie = "c7";
    client.playerName = "  ";
    // A name of blanks counts as no name. The platform's leaderboard still gets the score, but the
    // game server does not.
    EXPECT_EQ(update(), Lines{"submitScore TopScores 20"});
    client.playerName = "Ann";
    EXPECT_EQ(update(), (Lines{"submitScore TopScores 30", "submitscore"}));
    client.warScoreCloudLock = true;
    EXPECT_EQ(update(), Lines{"submitScore TopScores 40"});
    EXPECT_FALSE(client.MPUpdateScore({}, ""));
}

TEST_F(MPServerTest, ASubmitReplyCanEndTheSeasonOrTheBuild) {
    loadWarScore(500);
    client.warScoreCloudLock = true;
    client.MPSubmitScore({});
    // The fields come in a different order than in the start replies, which must not matter. The
    // 500 points move to the last season and the new one begins at 0.
    answer("OK_NEW_SEASON,mep=2,c=c8,s=8,d=2027-01-27 00:00:00,tz=GMT");
    EXPECT_EQ(std::tie(client.warSeason, client.warScore, client.lastSeasonWarScore, client.lastSeasonPosition),
              std::tuple(8, 0, 500, 2));
    EXPECT_EQ(client.cookie + client.warSeasonDateTime + client.warSeasonTimeZone, "c82027-01-27 00:00:00GMT");
    // Unlike a new season learned from a start, one learned from a submitted score leaves the
    // cloud lock on.
    EXPECT_TRUE(client.newWarSeason && client.warScoreCloudLock);

    client.MPSubmitScore({});
    // The season becomes 0 and not 9, because the fields after the warning are not used. The
    // update is marked as needed, but the warning to the player is raised by a start and not by a
    // submit.
    answer("WARNING_UPDATE_GAME,s=9");
    EXPECT_EQ(client.warSeason, 0);
    EXPECT_TRUE(client.needToUpdateGame);
    EXPECT_FALSE(client.showUpdateGameWarning || client.newWarSeason);
}

TEST_F(MPServerTest, ReadsTheLeaderboard) {
    client.fbUserName = "Social";
    client.avatarId = 9;
    client.MPGetWarSeasonScores(
        [&](bool success) {
            result = success;
            // The flag is cleared after the callback returns, so a request made from inside it is
            // dropped.
            client.MPGetWarSeasonScores({}, 100); // Dropped: the flag is still set.
        },
        100);
    // "TERROR" contains the word ERROR but does not begin with it, so it is an ordinary name. The
    // empty part takes up no position, an id with slashes is cleared, and "me" marks the own row
    // even with the value 0. Cy loses the score that follows the broken field, and Di's unreadable
    // numbers fall back to their defaults. The row with mep takes position 57 and the client's own
    // name and avatar.
    answer("n=TERROR&s=900&a=3&os=1&fb=1_a-B,,n=Bo&mes=80&fb=../../x&me=0,n=Cy&broken&s=5,n=Di&s=&a=99999999999&os=x,"
           "n=X&a=1&mep=57&s=4,");

    Lines rows;
    for (const MPUserDetails& row : client.warSeasonUsers)
        rows.push_back(fmt::format("{} {} {} a{} os{} [{}]{}", row.position, row.name, row.score, row.avatarId,
                                   static_cast<int>(row.platform), row.fbUserId, row.isMe ? " me" : ""));
    EXPECT_EQ(rows, (Lines{"1 TERROR 900 a3 os1 [1_a-B]", "2 Bo 80 a0 os-1 [] me", "3 Cy 0 a0 os-1 []",
                           "4 Di 0 a0 os-1 []", "57 Social 4 a9 os3 [] me"}));
    EXPECT_EQ(result, true);
    EXPECT_FALSE(client.gettingWarSeasonScores);

    client.MPGetWarSeasonScores(noteResult, 100);
    // An error at the end discards the row before it as well as the list from the earlier request.
    answer("n=Al&s=1,ERROR_DATABASE");
    EXPECT_EQ(result, false);
    EXPECT_TRUE(client.warSeasonUsers.empty());
}

TEST_F(MPServerTest, AsksForTheOwnRankEveryThreeMinutesOrAMinuteAfterAFailure) {
    client.playerName = "Ann";
    const auto ask = [&](const char* id, const char* body) {
        // 0 is neither a rank in these replies nor the -1 of a failure, so a callback that did not
        // run would be noticed.
        int rank = 0;
        client.MPGetWarUserRank(id, [&](int value) { rank = value; });
        answer(body);
        return rank;
    };
    const auto dueOnlyAfter = [&](double seconds) {
        // Checks one second before the time and again 0.1 seconds after it, so a period that is
        // too short fails as surely as one that is too long.
        clock.advance(seconds - 1);
        frame();
        const bool early = client.MPIsMeRankDue();
        wait(1.1);
        return !early && client.MPIsMeRankDue();
    };
    EXPECT_EQ(ask("other", "12"), 12);
    // Asking for another player's rank does not start the waiting time for the own one.
    EXPECT_TRUE(client.MPIsMeRankDue());
    EXPECT_EQ(ask("user-1", "none"), -1);
    EXPECT_TRUE(dueOnlyAfter(60));
    EXPECT_EQ(ask("user-1", "3\n"), 3);
    EXPECT_TRUE(dueOnlyAfter(180));
}

TEST_F(MPServerTest, FriendsScoresGoToTheFriendsOfTheMoment) {
    std::vector<FacebookUserDetails>& friends = FacebookManager::Instance().friends;
    // With no friends there is nothing to ask for, so the request is not started and the flag
    // stays down.
    client.MPGetFriendsScores(noteResult);
    EXPECT_FALSE(client.gettingFriendsScores);

    fillProfile();
    client.MPGetFriendsScores(noteResult);
    // The list is replaced while the request is under way. The score for f1 then has no owner and
    // is skipped, and f2 is found by id although it has moved to the front.
    friends = {{.id = "f2"}};
    answer("f1=10,f2=20");
    EXPECT_EQ(result, true);
    EXPECT_EQ(friends[0].score, 20);

    client.MPGetFriendsScores(noteResult);
    // The error comes after a valid pair, yet f2 keeps its 20, so the reply is judged as a whole
    // before any score is stored.
    answer("f2=30,ERROR");
    EXPECT_EQ(result, false);
    EXPECT_EQ(friends[0].score, 20);
}

TEST_F(MPServerTest, ReadsCampScoresAndDailyRewards) {
    client.MPGetCampWarScores({});
    client.MPGetDailyRewards(noteResult);
    // One reply serves both waiting requests. The iOS total is larger than 32 bits can hold, and
    // the rewards hook receives the text unparsed.
    answer("ios=5000000000&android=7");
    EXPECT_EQ(client.campWarScoreIos, 5'000'000'000);
    EXPECT_EQ(client.campWarScoreAndroid, 7);
    EXPECT_EQ(client.dailyRewards, "ios=5000000000&android=7");
    EXPECT_EQ(result, true);

    client.MPGetCampWarScores({});
    client.MPGetDailyRewards(noteResult);
    answer("ERROR");
    EXPECT_FALSE(client.IsCampWarScoresValid());
    EXPECT_EQ(client.dailyRewards, "failed: ERROR");
    EXPECT_EQ(result, false);
    EXPECT_EQ(client.saves, 2);
}

TEST_F(MPServerTest, NameRepliesAcceptRefuseOrLeavePending) {
    using enum MPNameResult;
    // An error outweighs an OK in front of it. A clear refusal drops the pending name, while a
    // general failure such as "ERROR_BAD_TOKEN" or an unknown word keeps "New" pending so that it
    // can be sent again.
    const std::pair<const char*, MPNameResult> kCases[] = {{"OK", Accepted},
                                                           {"WARNING_SAME_NAME", Accepted},
                                                           {"ERROR_CANT_CHANGE_NAME", CantChange},
                                                           {"OK,ERROR_NAME_ALREADY_IN_USE", AlreadyInUse},
                                                           {"ERROR_INVALID_NAME", Invalid},
                                                           {"ERROR_NAME_EMPTY", Empty},
                                                           {"ERROR_BAD_TOKEN", Failed},
                                                           {"K", Failed}};
    for (const auto& [body, expected] : kCases) {
        SCOPED_TRACE(body);
        client.playerName = "Old";
        client.saves = 0;
        std::optional<MPNameResult> got;
        EXPECT_TRUE(client.MPSetPlayerName("New", [&](MPNameResult code) { got = code; }));
        answer(body);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(client.playerName, expected == Accepted ? "New" : "Old");
        EXPECT_EQ(client.playerNameTemp, expected == Failed ? "New" : "");
        EXPECT_EQ(client.saves, 1);
    }
    // The current name is refused because nothing would change. An empty name is refused too,
    // unless the player is logged in to the social network.
    EXPECT_FALSE(client.MPSetPlayerName("Old", {}));
    EXPECT_FALSE(client.MPSetPlayerName("", {}));
    bridge.define(platform::social::kIsLoggedIn, [] { return true; });
    EXPECT_TRUE(client.MPSetPlayerName("", {}));
}

TEST_F(MPServerTest, AReplyAcceptsWhatWasSentAndLeavesANewerChoicePending) {
    client.fbUserId = "77";
    // The second round finds the requests of the first still in flight, so its choices are stored
    // but not sent.
    for (const auto& [name, avatar] : {std::pair("First", 1), std::pair("Second", 2)}) {
        client.MPSetPlayerName(name, {});
        client.MPSetAvatarId(avatar, {});
        client.fbUserNameTemp = name;
        client.MPUpdateUserFBDetails();
    }
    answer("OK");
    // OK confirms what was sent, "First" and 1. "Second" and 2 stay pending, because the server
    // has not seen them.
    EXPECT_EQ(client.Kept(), "First Second 1 2 First Second -1 0  0 -1");

    client.MPUpdateUserFBDetails();
    // The reply to the earlier request must not bring back the name of an account that has logged
    // out meanwhile.
    client.fbUserId = client.fbUserName = client.fbUserNameTemp = ""; // Logged out.
    answer("OK");
    EXPECT_EQ(client.fbUserName, "");
}

TEST_F(ServicesTest, AClientPlaysASeasonAgainstTheBuiltInHost) {
    platform::installStandIns({});
    config.setGameID(0);
    Client client;
    const auto run = [&] {
        // The frame runs after each round of duties, so replies are in before the next round.
        // Several rounds let one duty build on the result of another, as the name needs.
        for (int i = 0; i < 5; ++i, frame()) client.MPRunTimedDuties();
    };
    client.MPStartSession({}, MPSessionMode::Start);
    client.MPSetPlayerName("Zoë Keeper", {});
    run();
    EXPECT_EQ(client.warSeason, 1);
    EXPECT_EQ(client.playerName, "Zoë Keeper");
    EXPECT_EQ(client.serverDate, "2027-01-15 08:00:00");

    client.score = client.warScore = 40;
    run();
    client.MPGetWarSeasonScores({}, 100);
    run();
    ASSERT_EQ(client.warSeasonUsers.size(), 1u);
    EXPECT_EQ(client.warSeasonUsers[0].score, 40);

    clock.advance(7 * 86400);
    // A score that has not changed is not sent again. The extra point causes a submit after the
    // week has passed, and its reply ends the season.
    client.score = client.warScore = 41;
    run();
    EXPECT_TRUE(client.newWarSeason);
    // The only player finishes first, and the new season starts without points.
    EXPECT_EQ(std::tie(client.warSeason, client.lastSeasonPosition, client.warScore), std::tuple(2, 1, 0));
}

} // namespace
} // namespace verdantia
