// The parsed-document cache, the configuration accessors and the typed field reads.
#include <gtest/gtest.h>

#include "Common/ConfigDataCenter.h"
#include "Common/JsonField.h"
#include "Common/JsonReader.h"
#include "GameTestFixture.h"

namespace {

using JsonReaderTest = game::test::GameTestFixture;

// Checks how JSON tables are read: JsonReader parses a file once and keeps the document under its
// path, ConfigDataCenter opens each table through that same cache, and JsonField reads single
// values out of a row. The tests write a file, open it, often rewrite it, and open it again.
// firstId reads the ID of the first row, which tells which version of a file a document was parsed
// from. Documents are compared by pointer to show that the cache handed out the same one.
int firstId(const rapidjson::Document* document) {
    return (*document)[0]["ID"].GetInt();
}

TEST_F(JsonReaderTest, SecondOpenReturnsTheCachedDocumentWithoutReadingAgain) {
    writeContent("config/Role.json", R"([{"ID": 1}])");
    JsonReader* reader = JsonReader::getInstance();
    const rapidjson::Document* first = reader->open("config/Role.json");
    ASSERT_NE(first, nullptr);
    // The rewritten file makes a second read visible: a fresh parse would give ID 2.
    writeContent("config/Role.json", R"([{"ID": 2}])");
    EXPECT_EQ(reader->open("config/Role.json"), first);
    // The accessor meets the document opened through the reader, so both share one cache.
    EXPECT_EQ(firstId(ConfigDataCenter::getInstance()->role()), 1);
}

TEST_F(JsonReaderTest, MissingFileIsNotCachedAndIsFoundOnceItAppears) {
    EXPECT_EQ(ConfigDataCenter::getInstance()->sound(), nullptr);
    EXPECT_EQ(log_.count("\"config/Sound.json\": file not found", engine::LogLevel::Warning), 1u);
    writeContent("config/Sound.json", R"([{"ID": 4}])");
    // The failed open must leave no entry behind, or this call would still give null.
    const rapidjson::Document* document = ConfigDataCenter::getInstance()->sound();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(firstId(document), 4);
    // Accounts for the warning about the missing file; opening it once it exists adds none.
    expectedProblems_ = 1;
}

TEST_F(JsonReaderTest, InvalidJsonGivesNoDocumentAndOneWarning) {
    struct Case {
        const char* text;
    };
    // In turn: an empty file, a comma before a closing brace, an array that is never closed, and
    // text after a complete value.
    const Case cases[] = {{""}, {"[{\"ID\": 1,}]"}, {"[1, 2"}, {"{\"a\": 1} trailing"}};
    for (const Case& c : cases) {
        // Drops the warning of the previous round, so the count of one below belongs to this text
        // alone.
        log_.clear();
        writeContent("config/Path.json", c.text);
        EXPECT_EQ(ConfigDataCenter::getInstance()->path(), nullptr) << c.text;
        EXPECT_EQ(log_.count("\"config/Path.json\": not valid JSON", engine::LogLevel::Warning), 1u)
            << c.text;
        // Purge reports whether it had a document to drop; false means the failed parse was not
        // cached, so the next round reads its own text.
        EXPECT_FALSE(JsonReader::getInstance()->purge("config/Path.json"));
    }
    // Nesting far beyond any table is refused before it is parsed, so it cannot run the stack
    // out; a table nested as deep as allowed still reads.
    log_.clear();
    writeContent("config/Path.json", std::string(200000, '[') + std::string(200000, ']'));
    EXPECT_EQ(ConfigDataCenter::getInstance()->path(), nullptr);
    EXPECT_EQ(log_.count("\"config/Path.json\": not valid JSON: nested more than 64 levels deep",
                         engine::LogLevel::Warning),
              1u);
    log_.clear();
    // The limit is inclusive: exactly 64 levels are still parsed.
    writeContent("config/Path.json", std::string(64, '[') + std::string(64, ']'));
    EXPECT_NE(ConfigDataCenter::getInstance()->path(), nullptr);
}

TEST_F(JsonReaderTest, PurgeDropsOnlyItsOwnFile) {
    writeContent("config/Fastener.json", R"([{"ID": 1}])");
    writeContent("config/Chips.json", R"([{"ID": 5}])");
    ConfigDataCenter* centre = ConfigDataCenter::getInstance();
    ASSERT_NE(centre->fastener(), nullptr);
    const rapidjson::Document* chips = centre->chips();
    ASSERT_NE(chips, nullptr);
    // Rewritten while the old document is cached, so only a purge can bring ID 2 to light.
    writeContent("config/Fastener.json", R"([{"ID": 2}])");

    EXPECT_TRUE(centre->purgeFastener());
    // The first purge already removed the entry, so there is nothing left to drop.
    EXPECT_FALSE(centre->purgeFastener());
    // The same pointer shows that the other table was neither dropped nor parsed again, so
    // pointers to it stay good.
    EXPECT_EQ(centre->chips(), chips);
    EXPECT_EQ(firstId(centre->fastener()), 2);
    EXPECT_FALSE(JsonReader::getInstance()->purge("config/Never.json"));
}

TEST_F(JsonReaderTest, EveryAccessorNamesItsFile) {
    using Accessor = const rapidjson::Document* (ConfigDataCenter::*)() const;
    struct Case {
        Accessor accessor;
        const char* file;
    };
    // Each accessor is paired with the file it must open; a new accessor needs a row here to be
    // covered.
    const Case cases[] = {
        {&ConfigDataCenter::sound, "config/Sound.json"},
        {&ConfigDataCenter::animation, "config/Ani.json"},
        {&ConfigDataCenter::message, "config/Message.json"},
        {&ConfigDataCenter::item, "config/Item.json"},
        {&ConfigDataCenter::role, "config/Role.json"},
        {&ConfigDataCenter::path, "config/Path.json"},
        {&ConfigDataCenter::fittingRoom, "config/FittingRoom.json"},
        {&ConfigDataCenter::showcase, "config/Showcase.json"},
        {&ConfigDataCenter::skins, "config/Skins.json"},
        {&ConfigDataCenter::avatar, "config/Avatar.json"},
        {&ConfigDataCenter::clothClass, "config/ClothClass.json"},
        {&ConfigDataCenter::cloth, "config/Cloth.json"},
        {&ConfigDataCenter::lines, "config/Lines.json"},
        {&ConfigDataCenter::chips, "config/Chips.json"},
        {&ConfigDataCenter::material, "config/Material.json"},
        {&ConfigDataCenter::fastener, "config/Fastener.json"},
        {&ConfigDataCenter::decoration, "config/Decoration.json"},
        {&ConfigDataCenter::canvas, "config/Canvas.json"},
        {&ConfigDataCenter::giftbox, "config/GiftBox.json"},
        {&ConfigDataCenter::dailyTask, "config/DailyTask.json"},
        {&ConfigDataCenter::localize, "config/Localize.json"},
        {&ConfigDataCenter::loginReward, "config/LoginReward.json"},
        {&ConfigDataCenter::gather, "config/Gather.json"},
    };
    // Each file gets its own ID, 1 to 23 in table order, so an accessor that opened another
    // table's file would give the wrong number.
    int id = 0;
    for (const Case& c : cases) {
        writeContent(c.file, "[{\"ID\": " + std::to_string(++id) + "}]");
    }
    id = 0;
    for (const Case& c : cases) {
        const rapidjson::Document* document = (ConfigDataCenter::getInstance()->*c.accessor)();
        ASSERT_NE(document, nullptr) << c.file;
        EXPECT_EQ(firstId(document), ++id) << c.file;
        // Opening the literal path must hit the cached document, which shows that the accessor
        // used exactly this path as the key.
        EXPECT_EQ(JsonReader::getInstance()->open(c.file), document) << c.file;
    }
}

TEST_F(JsonReaderTest, FieldReadsGiveNothingForAbsentOrMistypedValues) {
    rapidjson::Document row;
    // The row holds "ID" twice on purpose; the parser accepts repeated keys and keeps both
    // members.
    row.Parse(R"({"ID": 3, "ID": 9, "Name": 5, "Text": "a\u00e9", "Flag": 2, "Off": 0,
                 "Bool": true, "Big": 5000000000, "Real": 1.5})");
    ASSERT_FALSE(row.HasParseError());
    // Of two members with the same key the first one is read, so the result is 3 and not 9.
    EXPECT_EQ(JsonField::getInt(row, "ID", "t"), 3);
    // An absent key is not an error: it gives nothing and logs nothing, as the zero count below
    // confirms.
    EXPECT_EQ(JsonField::getInt(row, "Missing", "t"), std::nullopt);
    // The JSON escape for é is decoded to its two UTF-8 bytes.
    EXPECT_EQ(JsonField::getText(row, "Text", "t"), "a\xc3\xa9");
    // A flag is stored as an integer, and any non-zero value such as 2 counts as true.
    EXPECT_EQ(JsonField::getFlag(row, "Flag", "t"), true);
    EXPECT_EQ(JsonField::getFlag(row, "Off", "t"), false);
    EXPECT_EQ(log_.problemCount(), 0u);

    EXPECT_EQ(JsonField::getText(row, "Name", "t"), std::nullopt);
    EXPECT_EQ(JsonField::getInt(row, "Text", "t"), std::nullopt);
    // A JSON true is not accepted as a flag, since flags are read from integers.
    EXPECT_EQ(JsonField::getFlag(row, "Bool", "t"), std::nullopt);
    // 5000000000 is above the 32-bit limit of 2147483647 and is refused, not wrapped.
    EXPECT_EQ(JsonField::getInt(row, "Big", "t"), std::nullopt);
    // A fraction is refused too, not cut down to 1.
    EXPECT_EQ(JsonField::getInt(row, "Real", "t"), std::nullopt);
    EXPECT_EQ(log_.count("\"t\": key \"Name\": expected a string, found an integer"), 1u);
    // One warning for each of the five mistyped reads above.
    EXPECT_EQ(log_.problemCount(), 5u);

    rapidjson::Document notAnObject;
    notAnObject.Parse("[1]");
    EXPECT_EQ(JsonField::getInt(notAnObject, "ID", "t"), std::nullopt);
    // The total is still five: reading from a document that is not an object gives nothing and
    // adds no warning.
    expectedProblems_ = 5;
}

}  // namespace
