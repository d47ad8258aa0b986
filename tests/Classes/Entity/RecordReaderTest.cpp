// The value notations of the configuration tables.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Entity/RecordReader.h"
#include "EntityTestSupport.h"
#include "GameTestFixture.h"

namespace game::test {
namespace {

using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

// Each test writes a small JSON row, wraps it in a RecordReader through reader(), and compares
// what the typed getters return. The getters do not throw for a key that is absent or holds the
// wrong type; they give a default, and a wrong type also leaves a warning in the log. The fixture
// keeps the parsed document, so it outlives the reader in the test body.
class RecordReaderTest : public GameTestFixture {
  protected:
    // Stores the document before building the reader on it. A second call within one test frees
    // the first document, so an earlier reader must not be used after it. The path given here is
    // the name that the warnings quote.
    RecordReader reader(const std::string& json) {
        document_ = parseObject(json);
        return RecordReader(*document_, "config/Test.json");
    }

    // Owns the document of the latest reader() call and is destroyed after the test body's locals.
    std::unique_ptr<rapidjson::Document> document_;
};

TEST_F(RecordReaderTest, IntegersAndFlagsReadTheirNumbersAndDefaultWhenAbsent) {
    const RecordReader read =
        reader(R"({"A": 7, "B": -3, "Zero": 0, "On": 2, "Off": -1, "Dup": 1, "Dup": 9})");
    EXPECT_EQ(read.integer("A"), 7);
    EXPECT_EQ(read.integer("B"), -3);
    EXPECT_EQ(read.integer("Zero"), 0);
    EXPECT_EQ(read.integer("Absent"), 0);
    EXPECT_EQ(read.integer("a"), 0) << "keys are case-sensitive";
    EXPECT_EQ(read.integer("Dup"), 1) << "the first of a repeated key counts";
    EXPECT_TRUE(read.flag("On"));
    EXPECT_FALSE(read.flag("Zero"));
    // -1 is a non-zero number and still reads as false: a flag is set above zero, not by being
    // different from zero.
    EXPECT_FALSE(read.flag("Off"));
    EXPECT_FALSE(read.flag("Absent"));
}

TEST_F(RecordReaderTest, TextsCopyTheirStringAndOptionalTextsTreatNullAsAbsent) {
    const RecordReader read =
        reader(R"({"Path": "imgs/a.png", "Empty": "", "Null": "null", "Upper": "NULL"})");
    EXPECT_EQ(read.text("Path"), "imgs/a.png");
    EXPECT_EQ(read.text("Empty"), "");
    EXPECT_EQ(read.text("Null"), "null") << "a plain text keeps the word";
    // The result is an optional, so an absent key stays distinct from "Empty", which holds a
    // string of length 0.
    EXPECT_FALSE(read.text("Absent").has_value());
    EXPECT_FALSE(read.optionalText("Null").has_value());
    EXPECT_EQ(read.optionalText("Upper"), "NULL") << "only the exact lower-case word is absent";
    EXPECT_EQ(read.optionalText("Path"), "imgs/a.png");
}

TEST_F(RecordReaderTest, PercentagesAndPointsReadTheirForms) {
    const RecordReader read = reader(
        R"({"Quarter": 25, "Big": 150, "Negative": -50, "P": "{12.5,300}", "Half": "{7}",
            "Size": "{120.5,300}", "Blank": ""})");
    // A percentage is a whole number divided by 100 and is not clamped: 150 gives 1.5 and -50
    // gives -0.5.
    EXPECT_FLOAT_EQ(read.percentage("Quarter"), 0.25f);
    EXPECT_FLOAT_EQ(read.percentage("Big"), 1.5f);
    EXPECT_FLOAT_EQ(read.percentage("Negative"), -0.5f);
    EXPECT_FLOAT_EQ(read.percentage("Absent"), 0.0f);
    EXPECT_EQ(read.point("P"), engine::Vec2(12.5f, 300.0f));
    // "{7}" has no second number, so x is 7 and y falls back to 0.
    EXPECT_EQ(read.point("Half"), engine::Vec2(7.0f, 0.0f));
    EXPECT_EQ(read.point("Blank"), engine::Vec2());
    EXPECT_EQ(read.point("Absent"), engine::Vec2());
    EXPECT_EQ(read.size("Size"), engine::Size(120.5f, 300.0f));
    EXPECT_EQ(read.size("Absent"), engine::Size());
}

TEST_F(RecordReaderTest, BracedListsSplitTheTextBetweenTheBraces) {
    const RecordReader read = reader(
        R"({"Three": "{3,7,12}", "Empty": "{}", "Gap": "{4,,9}", "Loose": "{1, 2,x}",
            "NoBrace": "3,7", "Null": "null", "Words": "{Hello!,Thank you!}"})");
    EXPECT_EQ(read.bracedList("Three"), (Ints{3, 7, 12}));
    // "{}" gives no elements, unlike "[]" in the bracket notation, which gives one 0.
    EXPECT_EQ(read.bracedList("Empty"), Ints{});
    // An empty piece becomes 0 and keeps its place, so the 9 stays at index 2.
    EXPECT_EQ(read.bracedList("Gap"), (Ints{4, 0, 9}));
    EXPECT_EQ(read.bracedList("Loose"), (Ints{1, 2, 0}));
    // Without the braces nothing is read, not even the numbers that are there.
    EXPECT_EQ(read.bracedList("NoBrace"), Ints{});
    EXPECT_EQ(read.bracedList("Absent"), Ints{});
    EXPECT_EQ(read.optionalBracedList("Null"), Ints{});
    EXPECT_EQ(read.optionalBracedList("Three"), (Ints{3, 7, 12}));
    EXPECT_EQ(read.bracedTextList("Words"), (Texts{"Hello!", "Thank you!"}));
    EXPECT_EQ(read.optionalBracedTextList("Null"), Texts{});
}

TEST_F(RecordReaderTest, BracketListsDropTheFirstAndLastCharacter) {
    // The two outer characters go first, then the rest is split at commas. "[ 8,x9,]" leaves "
    // 8,x9,", which has three pieces: 8 after a skipped space, 0 for "x9" and 0 for the empty end.
    // Numbers beyond the int range stop at its limits.
    const struct {
        const char* text;
        Ints expected;
    } cases[] = {
        {"[3,5]", {3, 5}},
        {"[1,2,3,1]", {1, 2, 3, 1}},
        {"[]", {0}},  // the empty rest is one empty piece
        {"", {}},
        {"[", {}},  // too short to drop two characters
        {"]", {}},
        {"(4,5)", {4, 5}},  // whatever the two characters are
        {"[-4,0,+2]", {-4, 0, 2}},
        {"[ 8,x9,]", {8, 0, 0}},
        {"[99999999999,-99999999999]", {INT_MAX, INT_MIN}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordReader::bracketIntegers(c.text), c.expected) << "\"" << c.text << "\"";
    }
    const RecordReader read = reader(R"({"L": "[3,5]", "Null": "null", "Word": "null"})");
    EXPECT_EQ(read.bracketList("L"), (Ints{3, 5}));
    EXPECT_EQ(read.bracketList("Absent"), Ints{});
    // The optional form turns the word "null" into an empty list, where the plain form below gives
    // one 0.
    EXPECT_EQ(read.optionalBracketList("Null"), Ints{});
    EXPECT_EQ(read.bracketList("Word"), (Ints{0})) << "a plain bracket list reads \"ul\"";
}

TEST_F(RecordReaderTest, AValueOfTheWrongTypeGivesTheDefaultAndOneWarning) {
    // Eight keys, each of a type its getter does not take. A JSON null is a wrong type and warns,
    // whereas the string "null" counts as absent for optionalText. 4294967296 is 2 to the 32nd,
    // too large for an int.
    const RecordReader read = reader(
        R"({"Int": "7", "Flag": true, "Text": 3, "Pct": 2.5, "Point": 12, "List": [1, 2],
            "Null": null, "Big": 4294967296})");
    EXPECT_EQ(read.integer("Int"), 0);
    EXPECT_FALSE(read.flag("Flag"));
    EXPECT_FALSE(read.text("Text").has_value());
    EXPECT_FLOAT_EQ(read.percentage("Pct"), 0.0f);
    EXPECT_EQ(read.point("Point"), engine::Vec2());
    EXPECT_EQ(read.bracketList("List"), Ints{});
    EXPECT_FALSE(read.optionalText("Null").has_value());
    EXPECT_EQ(read.integer("Big"), 0) << "out of the 32-bit range";
    // Each of the eight reads above warns once, and the count set for the fixture below must
    // change with them.
    EXPECT_EQ(log_.count("\"config/Test.json\""), 8u);
    expectedProblems_ = 8;
}

TEST_F(RecordReaderTest, AnythingButAnObjectReadsAsAnEmptyRecord) {
    // The top level is an array here, so no key can be found and each getter gives its default.
    const RecordReader read = reader("[1, 2]");
    EXPECT_EQ(read.integer("ID"), 0);
    EXPECT_FALSE(read.text("Name").has_value());
}

}  // namespace
}  // namespace game::test
