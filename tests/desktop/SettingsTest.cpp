/*
 * Loads settings from a temporary TOML file, the environment and command-line overrides, and
 * checks which source wins and how errors read. load() rewrites the file at each call and then
 * reads it together with the overrides. The environment variable belongs to the whole process, so
 * the fixture clears it around each test.
 */
#include "desktop/Settings.h"

#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace verdantia {
namespace {

class SettingsTest : public testing::Test {
protected:
    // Cleared before the test because the tester's shell may have it set, and after it because a
    // test may set it.
    SettingsTest() { unsetenv("VERDANTIA_SERVER_SECRET"); }
    ~SettingsTest() override { unsetenv("VERDANTIA_SERVER_SECRET"); }

    platform::Settings load(std::string_view toml, std::vector<std::string> overrides = {}) {
        writeFile(file, toml);
        return loadSettings({.file = file, .overrides = std::move(overrides)});
    }

    TemporaryFolder folder;
    std::string file = folder.path() + "settings.toml";
};

TEST_F(SettingsTest, TheExampleFileAndNoFileBothGiveTheDefaults) {
    EXPECT_TRUE(loadSettings({.file = PROJECT_FOLDER "settings.example.toml"}) == platform::Settings());
    // A file that does not exist gives the defaults too, so without this check the line above
    // would pass even if the example were gone.
    EXPECT_TRUE(readFile(PROJECT_FOLDER "settings.example.toml"));
    EXPECT_TRUE(loadSettings({.file = file}) == platform::Settings());
}

TEST_F(SettingsTest, TheCommandLineWinsOverTheEnvironmentAndThatOverTheFile) {
    const char* toml = "[server]\nurl = 'https://example.org/'\nsecret = 'file'\n[store_ids]\nopera.6 = '123'";
    const platform::Settings settings = load(toml);
    // The slash at the end of the address is dropped.
    EXPECT_EQ(settings.serverUrl, "https://example.org");
    EXPECT_EQ(settings.serverSecret, "file");
    EXPECT_EQ(settings.storeId("opera", 6), "123");

    setenv("VERDANTIA_SERVER_SECRET", "environment", 1);
    EXPECT_EQ(load(toml).serverSecret, "environment");
    // The first = ends the key; later ones belong to the value.
    EXPECT_EQ(load(toml, {"server.secret=a=b"}).serverSecret, "a=b");
    // The variable is still set here, and the file still holds what load() wrote, so the switch
    // alone brings the file's secret back.
    EXPECT_EQ(loadSettings({.file = file, .environment = false}).serverSecret, "file");
}

TEST_F(SettingsTest, AnErrorNamesTheKeyAndNeverTheSecret) {
    struct Case {
        const char* toml;
        std::vector<std::string> overrides;
        const char* named;
    };
    const Case kCases[] = {
        {"[server]\nsecrit = 'hunter2'", {}, "server.secrit"},
        {"server.secret = 2", {}, "server.secret"},
        {"\nserver.secret = hunter2", {}, "line 2"},
        {"store_ids.nowhere.1 = 'x'", {}, "store_ids.nowhere.1"},
        {"", {"server.url=http://example.org"}, "server.secret"},
        {"", {"server.secret=hunter2", "server.url=ftp://example.org"}, "server.url"},
        {"", {"links.fan_page=file:///etc/passwd"}, "links.fan_page"},
        {"", {"app.package_name"}, "app.package_name"},
    };
    for (const Case& bad : kCases) {
        EXPECT_THAT([&] { load(bad.toml, bad.overrides); },
                    testing::ThrowsMessage<SettingsError>(
                        testing::AllOf(testing::HasSubstr(bad.named), testing::Not(testing::HasSubstr("hunter2")))));
    }
    // A folder is there but cannot be read as a file, so it must not pass for an absent one and
    // give the defaults.
    EXPECT_THROW(loadSettings({.file = folder.path()}), SettingsError);
}

} // namespace
} // namespace verdantia
