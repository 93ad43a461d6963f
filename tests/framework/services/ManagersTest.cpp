// The thin managers: the social network, the cloud store, the games service, links and translations.
#include "ServicesTest.h"
#include "framework/services/CloudStoreManager.h"
#include "framework/services/FacebookManager.h"
#include "framework/services/LocalizationManager.h"
#include "framework/services/SocialGamingManager.h"
#include "framework/services/URLHelper.h"
#include "platform/standins/StandIns.h"

#include <filesystem>

namespace verdantia {
namespace {

namespace social = platform::social;
using namespace std::string_literals;

// The fake games service and the recorded bridge calls write to the same list, so a test can check
// the order of calls across both. The managers are singletons, and the members here are references
// to them.
class ManagersTest : public ServicesTest {
protected:
    struct FakeGames : platform::GamesService {
        explicit FakeGames(Lines& calls) : calls(calls) {}
        void signIn(bool) override { calls.push_back("sign in"); }
        void incrementAchievement(const std::string& id, double steps) override {
            calls.push_back(fmt::format("{} +{:.0f}", id, steps));
        }
        void unlockAchievement(const std::string& id) override { calls.push_back("unlock " + id); }
        // A save under the name "refused" fails, which gives the tests a way to make a store write
        // go wrong.
        bool saveGame(const std::string& name, const std::string& bytes) override {
            calls.push_back(name + "=" + bytes);
            return name != "refused";
        }
        void fetchSavedGameNames() override { calls.push_back("names"); }
        void loadSavedGame(const std::string& name) override { calls.push_back("load " + name); }

        Lines& calls;
    };

    ManagersTest() { services.gamesService = std::make_unique<FakeGames>(calls); }

    FacebookManager& facebook = FacebookManager::Instance();
    CloudStoreManager& cloud = CloudStoreManager::Instance();
    std::vector<bool> results;
    // Each result is appended, so a callback that runs twice shows up as well as one that is
    // missing.
    FacebookManager::Callback noteResult = [this](bool success) { results.push_back(success); };
};

TEST_F(ManagersTest, ReadsSocialDetailsAndRefusesUnsafeIds) {
    // A part is split at its first "=", so the name is "A=B". Here a part without "=" is skipped
    // and the reading goes on, and the later gender does not replace the first.
    const auto user = FacebookUserDetails::Parse("id=7,,name=A=B,first_name,gender=female,gender=Male,installed=true,");
    EXPECT_EQ(user.id + user.name + user.firstName, "7A=B");
    EXPECT_EQ(user.gender, Gender::Female);
    EXPECT_TRUE(user.installed);
    EXPECT_EQ(user.GetPictureURL(0), "https://graph.example.invalid/7/picture?width=128&height=128");

    // 64 characters is the longest id accepted, and 65 give an empty one. Ids become part of a URL
    // path, so separators, blanks and zero bytes are refused in the same way.
    EXPECT_EQ(SafeSocialId(std::string(64, '_')).size(), 64u);
    for (const std::string& id : {"../x"s, "a b"s, "a?b"s, "a\0b"s, std::string(65, 'a')}) {
        bridge.define(social::kGetMeUserId, [id] { return id; });
        EXPECT_EQ(facebook.GetMeUserId() + FacebookUserDetails::Parse("id=" + id).id, "") << id;
    }
}

TEST_F(ManagersTest, ADetailsFetchSucceedsOnlyWithAnOwnRecord) {
    record(social::kFetchMeDetails);
    // The first round reports success but delivers an empty record, which counts as a failure. The
    // second brings an id and succeeds.
    for (const char* details : {"", "id=42,first_name=Ann"}) {
        bridge.define(social::kGetMeDetails, [details] { return details; });
        facebook.FetchMeDetails(noteResult);
        EXPECT_TRUE(facebook.isFetchingMe);
        bridge.call(social::kNativeOnFetchMeDetails, true);
    }
    // The details are known by now, so this call succeeds at once: three results, but just two
    // fetches reach the platform.
    facebook.FetchMeDetails(noteResult);
    EXPECT_EQ(results, (std::vector{false, true, true}));
    EXPECT_EQ(takeCalls(), Lines(2, "fetchMeDetails id,first_name,last_name,name,gender"));
    EXPECT_EQ(facebook.me->firstName, "Ann");
    facebook.LogOut({});
    EXPECT_FALSE(facebook.me);
}

TEST_F(ManagersTest, ALogInResultGoesOnceToTheLatestCallback) {
    facebook.LogIn([](bool) { ADD_FAILURE(); });
    // The second callback replaces the first. It logs in again from inside its own call, so the
    // manager has to let go of the old callback before running it, or the new one would be lost.
    // The true result then goes to noteResult, and the last false finds no callback.
    facebook.LogIn([&](bool) { facebook.LogIn(noteResult); });
    for (bool success : {false, true, false}) bridge.call(social::kNativeOnLogin, success);
    EXPECT_EQ(results, std::vector{true});
}

TEST_F(ManagersTest, KeepsFriendsAndGameRequests) {
    bridge.define(social::kGetFetchedFriendsCount, [] { return 3; });
    // The record at index 1 is empty and is left out, so three fetched records become two friends
    // and f2 moves up to index 1.
    bridge.define(social::kGetFetchedFriendDetails, [](int i) { return i == 1 ? "" : fmt::format("id=f{}", i); });
    facebook.friendsAccess = true;
    facebook.FetchFriendsDetails(noteResult);
    bridge.call(social::kNativeOnFetchFriendsDetails, true);
    ASSERT_EQ(facebook.friends.size(), 2u);
    EXPECT_EQ(facebook.friends[1].id, "f2");

    facebook.GameRequest("a", "b", "c", true, [&](GameRequestResult code, const Lines& recipients) {
        calls.push_back(fmt::format("{} to {}", static_cast<int>(code), recipients.size()));
    });
    // The callback stays registered here, unlike the one for a log-in. Four results produce three
    // calls, and just one of them passes on recipients; "a,,b," counts as four because empty parts
    // are kept.
    for (int result : {1, -1, 0, 2}) bridge.call(social::kNativeOnGameRequestResult, result, "a,,b,");
    EXPECT_EQ(takeCalls(), (Lines{"0 to 4", "1 to 0", "2 to 0"}));

    record(social::kDeletePendingGameRequest);
    for (const char* id : {"r1", "r2"}) bridge.call(social::kNativeOnFetchPendingGameRequest, id, "B", "C", "D");
    // The request leaves the list as soon as its deletion is asked for, without waiting for an
    // answer, and r2 moves up to index 0.
    facebook.GameRequestDeletePending(*facebook.GetPendingGameRequest(0), {});
    EXPECT_EQ(takeCalls(), Lines{"deletePendingGameRequest r1"});
    const auto& [id, second, third, fourth] = *facebook.GetPendingGameRequest(0);
    // The platform sends the fields as id, B, C, D, but they are stored as id, C, D, B.
    EXPECT_EQ(id + second + third + fourth, "r2CDB");
    EXPECT_EQ(facebook.GetPendingGameRequest(1), nullptr);
}

TEST_F(ManagersTest, TheDefaultStoreKeepsOneSavedGamePerKey) {
    cloud.SetIntegerForKey("n", -2);
    cloud.SetBoolForKey("b", true);
    cloud.SetFloatForKey("f", 1.5f);
    // Values are written when they are set, before Flush, as raw little-endian bytes: -2 is fe ff
    // ff ff, and 1.5 is 00 00 c0 3f. The s suffix keeps the zero bytes in the literal.
    EXPECT_EQ(takeCalls(), (Lines{"n=\xfe\xff\xff\xff", "b=\1", "f=\0\0\xc0\x3f"s}));
    EXPECT_TRUE(cloud.Flush());
    cloud.SetStringForKey("refused", "abc");
    // Flush reports whether the writes since the last one succeeded, so the earlier success does
    // not hide this failure.
    EXPECT_FALSE(cloud.Flush());

    takeCalls();
    cloud.FetchStoredData();
    cloud.OnGPSLoadDataNames({"n", "short"});
    // Saved games are loaded one at a time. An answer for a name that is not on the list makes the
    // store ask for "n" again, which is why that load appears twice, and the fetch is complete
    // only once "short" has arrived.
    cloud.OnGPSLoadData("unlisted", "");
    cloud.OnGPSLoadData("n", "\xfe\xff\xff\xff");
    EXPECT_FALSE(cloud.IsStoredDataFetched());
    cloud.OnGPSLoadData("short", "abc");
    EXPECT_TRUE(cloud.IsStoredDataFetched());
    EXPECT_EQ(takeCalls(), (Lines{"names", "load n", "load n", "load short"}));
    EXPECT_EQ(cloud.GetIntegerForKey("n"), -2);
    EXPECT_EQ(cloud.GetStringForKey("short"), "abc");
    // Three bytes do not make an integer, so the default comes back.
    EXPECT_EQ(cloud.GetIntegerForKey("short", 9), 9);
    EXPECT_TRUE(cloud.GetBoolForKey("unlisted", true));
    cloud.Flush();
    // A flush drops the loaded values, so reading "n" now gives the default.
    EXPECT_EQ(cloud.GetIntegerForKey("n", 9), 9);
}

TEST_F(ManagersTest, OnlyTheAmazonStoreHasACloudAndAFailedSaveIsReported) {
    platform::installStandIns({});
    EXPECT_FALSE(cloud.IsAvailable());
    useStore("com.example.amazon");
    EXPECT_TRUE(cloud.IsAvailable());

    // The link points into a folder that does not exist, so the database cannot be opened. The
    // flush must report that, and the value must not appear as stored.
    std::filesystem::create_symlink("no/such/folder", folder.path() + "cloud.db");
    cloud.SetBoolForKey("HasStateOnCloud", true);
    EXPECT_FALSE(cloud.Flush());
    EXPECT_FALSE(cloud.GetBoolForKey("HasStateOnCloud"));

    std::filesystem::remove(folder.path() + "cloud.db");
    cloud.SetDoubleForKey("time", 1'800'000'000.125);
    cloud.SetStringForKey("cash", "123");
    EXPECT_TRUE(cloud.Flush());
    // The fraction is an exact eighth, so a double holds the number without loss and the
    // comparison can be exact. Values stay readable after a flush here, unlike in the default
    // store.
    EXPECT_EQ(cloud.GetDoubleForKey("time"), 1'800'000'000.125);
    EXPECT_EQ(cloud.GetStringForKey("cash"), "123");
    // A value keeps the type it was stored with: the text "123" is not read as a number.
    EXPECT_EQ(cloud.GetIntegerForKey("cash", 7), 7);
}

TEST_F(ManagersTest, AchievementPercentsBecomeWholeStepsAndEndInAnUnlock) {
    SocialGamingManager& games = SocialGamingManager::Instance();
    // Only whole steps are sent: 57.8 gives 57 and 58.5 one more. 58.9 adds no whole step and 10
    // is a step back, so both stay silent. The first 100 unlocks the achievement and the second
    // does nothing.
    for (float percent : {57.8f, 58.5f, 58.9f, 10.f, 99.5f, 100.f, 100.f}) games.SubmitAchievement("a", percent);
    games.ShowLeaderboard("");
    EXPECT_EQ(takeCalls(), (Lines{"a +57", "a +1", "a +40", "unlock a", "sign in"}));

    useStore("com.example.amazon");
    record(platform::gamecircle::kUpdateAchievement);
    // This service takes percentages with their fraction. The increment sends nothing, and an
    // unlock is an update to 100.
    games.SubmitAchievement("a", 57.5f);
    games.IncrementAchievement("a", 1);
    games.UnlockAchievement("a");
    EXPECT_EQ(takeCalls(), (Lines{"updateAchievement a 57.5", "updateAchievement a 100"}));
}

TEST_F(ManagersTest, StoreLinksTakeTheStoresForm) {
    struct FakeLinks : platform::LinkOpener {
        // The comma operator records the link and then returns true.
        bool open(const std::string& url) override { return opened.push_back(url), true; }
        Lines opened;
    };
    services.links = std::make_unique<FakeLinks>();
    services.settings.storePublisherName = "Q & M";
    services.settings.samsungSellerId = "s1";
    services.settings.operaVendorId = "v1";
    for (const char* package : {"p", "p.amazon", "p.samsung", "p.opera", ""}) {
        useStore(package);
        // Without a package name the store is unknown. The item link is then refused, while the
        // developer link falls back to the web site, so five rounds open nine links.
        if (!*package) bridge.remove(platform::utilities::kGetAppPackageName);
        EXPECT_EQ(URLHelper::Instance().OpenAppStoreURL("id"), *package != 0);
        URLHelper::Instance().OpenDeveloperAppStoreURL();
    }
    EXPECT_EQ(
        static_cast<FakeLinks&>(*services.links).opened,
        (Lines{"market://details?id=id", "market://search?q=pub:Q%20%26%20M", "amzn://apps/android?p=id",
               "http://amazon.example.invalid/gp/mas/dl/android?p=p.amazon&showAll=1", "samsungapps://ProductDetail/id",
               "samsungapps://SellerDetail/s1", "http://opera.example.invalid/badge.php?a=c&v=dark_v2&did=v1&pid=id",
               "http://opera.example.invalid/en_rs/catalog.php?vendor_id=v1", "https://www.example.invalid/"}));
}

TEST_F(ManagersTest, ALanguageKeepsItsFirstReadableDictionary) {
    LocalizationManager& texts = LocalizationManager::Instance();
    const auto load = [&](std::string_view xml) {
        writeFile(folder.path() + "fr.plist", xml);
        // A failed load must leave the language open, so that the readable file written next is
        // still accepted.
        return texts.LoadLanguage(folder.path() + "fr.plist", Language::French);
    };
    EXPECT_FALSE(texts.LoadLanguage("absent.plist", Language::French));
    EXPECT_FALSE(load("<plist><dict>"));
    EXPECT_TRUE(load("<plist><dict><key>yes</key><string>oui</string><key>no</key><string/></dict></plist>"));
    // Reports success because French is already loaded, but "si" does not replace "oui".
    EXPECT_TRUE(load("<plist><dict><key>yes</key><string>si</string></dict></plist>"));

    EXPECT_EQ(texts.LocalizedString("yes", "Yes"), "Yes");
    texts.currentLanguage = Language::French;
    EXPECT_EQ(texts.LocalizedString("yes", "Yes"), "oui");
    // An empty translation counts as missing, so the fallback text is used.
    EXPECT_EQ(texts.LocalizedString("no", "No"), "No");
}

} // namespace
} // namespace verdantia
