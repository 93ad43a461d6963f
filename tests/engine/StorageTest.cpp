/*
 * Checks how saved values reach their SQLite file and survive trouble with it: mixed types, a
 * refused commit, damage, a file locked by others and a folder already in use. The tests write
 * through SavedValues, then look at the file through a second connection or a fresh SavedValues.
 * Values are written by flush, by a later frame or when the object goes, so the inner blocks
 * matter.
 */
#include "engine/base/StartupError.h"
#include "engine/io/FolderLock.h"
#include "engine/io/SavedValues.h"
#include "support/EngineTest.h"

#include <sqlite3.h>

namespace verdantia {
namespace {

/// Another program with the same file open.
class Outsider {
public:
    explicit Outsider(const std::string& path) { sqlite3_open(path.c_str(), &connection_); }
    ~Outsider() { sqlite3_close(connection_); }

    /// The first column of the last row.
    std::string run(const char* sql) {
        std::string result;
        // Called once a row, so each row replaces the one before. A null column becomes an empty
        // string, since a string cannot be built from a null pointer.
        const auto keep = [](void* out, int, char** columns, char**) {
            *static_cast<std::string*>(out) = columns[0] ? columns[0] : "";
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(connection_, sql, keep, &result, nullptr), SQLITE_OK);
        return result;
    }

private:
    sqlite3* connection_ = nullptr;
};

class Storage : public EngineTest {
protected:
    // Kept apart from defaults.db, which the running engine has open.
    const std::string path = folder.path() + "other.db";
};

TEST_F(Storage, ValuesKeepTheirTypesAndAnotherTypeReadsAsAbsent) {
    // The length is given because the text holds a zero byte, at which it would otherwise end.
    const std::string bytes("4\0\xff'", 4);
    {
        SavedValues values(path);
        values.setBool("a", true);
        values.setInt("b", -7);
        values.setFloat("c", 0.1f);
        values.setString("d", bytes);
        // 2^40 does not fit a 32-bit int, so getInt must give the default instead of a cut number.
        values.set("e", std::int64_t{1} << 40);
        values.setInt("gone", 1);
        // Puts "gone" into the file first, so that the erase has a stored row to remove.
        values.flush();
        values.erase("gone");
    }
    EXPECT_EQ(Outsider(path).run("SELECT group_concat(typeof(value)) FROM (SELECT * FROM defaults ORDER BY key)"),
              "integer,integer,real,text,integer");

    const SavedValues values(path);
    EXPECT_TRUE(values.getBool("a"));
    EXPECT_EQ(values.getInt("b"), -7);
    EXPECT_EQ(values.getFloat("c"), 0.1f);
    EXPECT_EQ(values.getString("d"), bytes);
    for (const char* key : {"c", "d", "e", "gone"}) EXPECT_EQ(values.getInt(key, 99), 99) << key;
    EXPECT_EQ(values.getString("b", "absent"), "absent");
}

TEST_F(Storage, AFailedCommitLandsNothingAndALaterFrameTriesAgain) {
    Outsider outsider(folder.path() + "defaults.db");
    outsider.run("CREATE TRIGGER refuse BEFORE INSERT ON defaults WHEN new.key = 'second' "
                 "BEGIN SELECT raise(ABORT, 'refused'); END");
    engine->savedValues().setInt("first", 1);
    engine->savedValues().setInt("second", 2);
    frame();
    EXPECT_TRUE(logged("Could not save"));
    // Only the second insert is refused; the first must be rolled back with it.
    EXPECT_EQ(outsider.run("SELECT count(*) FROM defaults"), "0");
    EXPECT_EQ(engine->savedValues().getInt("second"), 2);

    outsider.run("DROP TRIGGER refuse");
    wait(1.1);
    EXPECT_EQ(outsider.run("SELECT sum(value) FROM defaults"), "3");
}

TEST_F(Storage, ADamagedFileIsMovedAsideWholeAndNeverOverAnEarlierOne) {
    {
        SavedValues values(path);
        for (int i = 0; i < 500; ++i) values.setString(std::to_string(i), std::string(100, 'x'));
    }
    const std::string sound = *readFile(path);
    std::string scribbled = sound;
    // Spoils 4096 bytes from offset 12288 and leaves the file's header whole, so the damage shows
    // only further in.
    scribbled.replace(3 * 4096, 4096, 4096, '\x7f');

    std::vector<std::pair<std::string, std::string>> kept;
    for (const std::string& damaged : {std::string(200, 'x'), sound.substr(0, sound.size() / 2), scribbled}) {
        writeFile(path, damaged);
        SavedValues values(path);
        EXPECT_TRUE(values.keys().empty());
        values.setInt("fresh", 1);
        EXPECT_TRUE(values.flush());
        kept.emplace_back(values.movedAsideTo(), damaged);
    }
    // Checked after all three rounds, so a later file moved over an earlier one would be noticed.
    for (const auto& [place, bytes] : kept) EXPECT_TRUE(readFile(place) == bytes) << place;
}

TEST_F(Storage, ASoundFileThatIsBusyStaysWhereItIs) {
    SavedValues(path).setInt("Gems", 5);
    {
        Outsider outsider(path);
        outsider.run("BEGIN EXCLUSIVE");
        // A lock held by another is no damage: opening must fail without moving the file aside.
        EXPECT_THROW(SavedValues{path}, StartupError);
    }
    EXPECT_EQ(SavedValues(path).getInt("Gems"), 5);
}

TEST_F(Storage, AFolderInUseOrImpossibleIsRefused) {
    EXPECT_THROW(FolderLock{folder.path()}, StartupError);
    EXPECT_THROW(FolderLock{folder.path() + "defaults.db/below"}, StartupError);
    // The engine holds the folder's lock for as long as it lives.
    engine.reset();
    EXPECT_NO_THROW(FolderLock{folder.path()});
}

} // namespace
} // namespace verdantia
