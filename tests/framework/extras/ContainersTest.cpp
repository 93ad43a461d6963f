/*
 * Checks a byte buffer with separate reading and writing, and a keyed dictionary that is stored as
 * a plist file. The buffer tests store values and read them back in the same order, then probe
 * growth, string ends and refused arguments. The dictionary tests move a cursor into and out of
 * nested dictionaries, save and reload from the root, and check key order, failed loads and the
 * parsing of points and rectangles.
 */
#include "framework/extras/DataBuffer.h"
#include "framework/extras/MyDictionary.h"
#include "support/EngineTest.h"

namespace verdantia {
namespace {

using namespace std::string_literals;
using Strings = MyDictionary::Strings;

// Built from the length and not from a terminator, so zero bytes inside the content are compared
// too.
std::string contentOf(const DataBuffer& buffer) {
    return {reinterpret_cast<const char*>(buffer.GetData()), static_cast<std::size_t>(buffer.GetLength())};
}

TEST(DataBuffer, PacksValuesLittleEndianAndGivesThemBack) {
    DataBuffer buffer;
    buffer.StoreByte(7);
    buffer.StoreLong(-2);
    buffer.StoreString("ab");
    buffer.StoreStringLine("c"s);
    buffer.StoreDouble(2);
    // The literal is split because "\xffab" would be read as one long hex escape. StoreString ends
    // its text with a zero, while StoreStringLine ends it with the newline alone; the last eight
    // bytes are the double 2.0.
    EXPECT_EQ(contentOf(buffer), "\x07\xfe\xff\xff\xff"
                                 "ab\0c\n\0\0\0\0\0\0\0\x40"s);

    bool flag = false;
    std::int32_t number = 0;
    std::string first, second;
    double real = 0;
    EXPECT_TRUE(buffer.GetBool(flag) && buffer.GetLong(number) && buffer.GetString(first) && buffer.GetString(second) &&
                buffer.GetDouble(real));
    EXPECT_EQ(std::tuple(int{flag}, number, first, second, real), std::tuple(1, -2, "ab", "c\n", 2.0));
    // All 18 bytes are used up, and a failed read must leave its output untouched.
    EXPECT_FALSE(buffer.GetLong(number));
    EXPECT_EQ(number, -2);
}

TEST(DataBuffer, DoublesInStepsForBytesAndJumpsForAWideValue) {
    DataBuffer bytes, wide;
    bytes.StoreString("abcd");
    // Four characters and the terminator need 5 bytes, and doubling reaches 8.
    EXPECT_EQ(bytes.GetCapacity(), 8);
    EXPECT_TRUE(bytes.Refit());
    EXPECT_EQ(bytes.GetCapacity(), 5);
    EXPECT_FALSE(wide.Refit());
    wide.StoreByte(0);
    // Doubling a capacity of 1 gives 2, too little for 1 + 8 bytes, so the capacity becomes
    // exactly 9.
    wide.StoreDouble(0);
    EXPECT_EQ(wide.GetCapacity(), 9);
}

TEST(DataBuffer, AlwaysTerminatesACString) {
    DataBuffer buffer;
    buffer.StoreBuffer("a\nbcdefg", 8);
    // A full read also consumes the character that gives way to the terminator, so "fg" follows
    // "bcd" without the "e". The third read meets the end of the data: it returns false but still
    // delivers what it found.
    const std::pair<bool, std::string> reads[] = {{true, "a"}, {true, "bcd"}, {false, "fg"}, {false, ""}};
    for (const auto& [result, text] : reads) {
        char read[4] = {'?', '?', '?', '?'};
        EXPECT_EQ(buffer.GetString(read, 3), result);
        EXPECT_EQ(read, text);
    }
}

TEST(DataBuffer, RefusesWhatLiesOutsideIt) {
    DataBuffer buffer, copy;
    buffer.StoreBuffer("abcd", 4);
    char byte = 0;
    EXPECT_FALSE(buffer.SetReadPos(-1) || buffer.SetReadPos(5) || buffer.GetBuffer(&byte, -1) || buffer.Resize(-9) ||
                 buffer.PrepareReadAccess(-1) || buffer.PrepareWriteAccess(-1) || buffer.StoreBuffer("x", -1));
    // A null target returns false yet moves the read position by two bytes, which is why the copy
    // holds "cd".
    EXPECT_FALSE(buffer.GetBuffer(nullptr, 2));
    EXPECT_FALSE(buffer.GetBuffer(copy));
    EXPECT_FALSE(copy.StoreBuffer(buffer));
    EXPECT_EQ(contentOf(copy), "cd");

    buffer.BeginWriting();
    EXPECT_EQ(buffer.GetUnreadLength(), 0);
    EXPECT_FALSE(buffer.GetChar(byte));
}

class Dictionary : public EngineTest {
protected:
    const std::string path = folder.path() + "values.plist";
    MyDictionary values;
};

TEST_F(Dictionary, EveryTypeSurvivesAFile) {
    MyDictionary written;
    written.setIntegerForKey("count", -4);
    written.setFloatForKey("ratio", 3.9f);
    written.setFloatForKey("large", 1234567);
    written.setBoolForKey("on", true);
    written.setSubDictForKey("inner");
    ASSERT_TRUE(written.stepIntoSubDictWithKey("inner"));
    written.setStringArrayForKey("names", {"<a&b>", "", " \t"});
    written.setRectForKey("box", {0, 0, 64, 32.5f});
    written.setVec2ArrayForKey("path", {{12.5f, -3}, {0, 1}});
    // Saving starts at the root although the cursor is still inside "inner".
    ASSERT_TRUE(written.saveRootSubDictToFile(path));
    for (const char* text : {"<plist version=\"1.0\">\n\t<dict>", "1.23457e+06", "{{0,0},{64,32.5}}", "{12.5,-3}"})
        EXPECT_NE(readFile(path)->find(text), std::string::npos) << text;

    ASSERT_TRUE(values.loadRootSubDictFromFile(path));
    EXPECT_EQ(values.getFloatForKey("count"), -4);
    EXPECT_EQ(values.getIntegerForKey("ratio"), 3);
    EXPECT_TRUE(values.getBoolForKey("on"));
    // Numbers convert between integer and float, but an integer doesn't count as a bool, and only
    // a dictionary can be entered.
    EXPECT_FALSE(values.getBoolForKey("count") || values.stepIntoSubDictWithKey("on"));
    ASSERT_TRUE(values.stepIntoSubDictWithKey("inner"));
    EXPECT_EQ(values.getStringArrayForKey("names"), (Strings{"<a&b>", "", " \t"}));
    EXPECT_EQ(values.getRectForKey("box"), (Rect{0, 0, 64, 32.5f}));
    EXPECT_EQ(values.getVec2ArrayForKey("path"), (std::vector<Vec2>{{12.5f, -3}, {0, 1}}));
    EXPECT_TRUE(values.getRectArrayForKey("path").empty());
    values.stepOutOfSubDict();
    // Stepping out at the root has no effect, so the five root keys are counted next.
    values.stepOutOfSubDict();
    EXPECT_EQ(values.getNumKeys(), 5u);
}

TEST_F(Dictionary, KeepsKeysOnceInInsertionOrSortedOrder) {
    for (const char* key : {"b", "A", "c10", "c2", "c1", "b"}) values.setIntegerForKey(key, 1, true);
    // Keys with digits come first and are compared by character, so "c10" precedes "c2". The
    // repeated "b" adds no second entry.
    EXPECT_EQ(values.getAllKeys(), (Strings{"c1", "c10", "c2", "A", "b"}));
    EXPECT_EQ(values.getIndexOfKeyWithClosestAlphaNumericalMatch("x15"), 2u);

    // Setting an existing key without the sorting flag moves it to the end, so index 1 is then
    // "c2".
    values.setBoolForKey("c1", true);
    values.removeKey(1u);
    values.removeKey("absent");
    EXPECT_EQ(values.getAllKeys(), (Strings{"c10", "A", "b", "c1"}));
    EXPECT_EQ(values.getIndexOfKey("b"), 2u);
    values.removeAllKeys();
    EXPECT_EQ(values.getKey(0), "");
}

TEST_F(Dictionary, AFailedLoadLeavesNothingToSetOrSave) {
    for (const std::string xml : {"<plist><dict>", "<other/>", "<plist><array/></plist>"}) {
        writeFile(path, xml);
        EXPECT_FALSE(values.loadRootSubDictFromFile(path)) << xml;
        // After a failed load there is no root to write into, so the value is dropped and the save
        // must not touch the file.
        values.setIntegerForKey("a", 1);
        EXPECT_EQ(values.getNumKeys(), 0u);
        EXPECT_FALSE(values.saveRootSubDictToFile(path));
        EXPECT_EQ(readFile(path), xml);
    }
    writeFile(path, "<plist><dict>\n</dict></plist>");
    EXPECT_TRUE(values.loadRootSubDictFromFile(path));
    EXPECT_EQ(values.getNumKeys(), 0u);
}

TEST(DictionaryText, TakesOnlyWellFormedPointsAndRectangles) {
    Rect rect;
    // Spaces are skipped, and "+4x" counts as 4. The refused texts below must leave this result in
    // place.
    EXPECT_TRUE(MyDictionary::rectFromString("{ { 1 , 2 } , { 3 , +4x } }", rect));
    for (const char* text : {"{1,2,3,4}", "{{1,2},{3}}", "", "}}}{"})
        EXPECT_FALSE(MyDictionary::rectFromString(text, rect)) << text;
    EXPECT_EQ(rect, (Rect{1, 2, 3, 4}));

    Vec2 point;
    for (const char* text : {"{1,2,3}", "{1,}", "{}", "}1,2{", "1,2}"})
        EXPECT_FALSE(MyDictionary::vec2FromString(text, point)) << text;
}

} // namespace
} // namespace verdantia
