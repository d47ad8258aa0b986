// The key-value store: typed values, exact text, the JSON file, bad files kept aside, and a
// process killed at random moments while it flushes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

using velunor::test::ScratchFolder;

// Runs the process-wide KeyValueStore against real files in a scratch folder. Most tests set
// values in memory, write them with flush, then call reload, which drops what is in memory and
// reads the file again as a restart would. Others plant a file by hand and check what the store
// makes of it. The captured log is a second check on every test: TearDown fails on any warning or
// error still in it, so a test that provokes one must clear the capture. The last test forks
// children, kills them while they flush, and checks that the file holds one whole generation.
class KeyValueStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The store is a single object for the whole process, so values and path from an earlier
        // test would otherwise still be in place.
        store->reset();
        path = folder.file("save/store.json");
        // Setting the path also loads the file there, so a bad file is reported at this call and
        // not at the first read. Here there is no file yet.
        store->setStorePath(path);
    }
    void TearDown() override {
        // The reset comes before the count so that a problem logged by it is caught too. It also
        // puts the store back on its default path before the scratch folder member is destroyed.
        store->reset();
        EXPECT_EQ(capture.problemCount(), 0u) << "unexpected warning or error";
    }

    // Names of the files beside the store, sorted.
    std::vector<std::string> filesBesideTheStore() const {
        std::vector<std::string> names;
        // The iterator throws when the folder does not exist, so call this after something has
        // created save. Its order is unspecified, hence the sort.
        for (const auto& entry : std::filesystem::directory_iterator(folder.file("save"))) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    KeyValueStore* store = KeyValueStore::getInstance();
    ScratchFolder folder;
    std::string path;
    ScopedLogCapture capture;
};

TEST_F(KeyValueStoreTest, MissingKeysGiveTheDefaults) {
    EXPECT_FALSE(store->getBoolForKey("flag"));
    EXPECT_TRUE(store->getBoolForKey("flag", true));
    EXPECT_EQ(store->getIntegerForKey("coins"), 0);
    EXPECT_EQ(store->getIntegerForKey("coins", -7), -7);
    EXPECT_EQ(store->getFloatForKey("scale", 1.5f), 1.5f);
    EXPECT_EQ(store->getDoubleForKey("ratio", 2.25), 2.25);
    EXPECT_EQ(store->getStringForKey("name"), "");
    EXPECT_EQ(store->getStringForKey("name", "none"), "none");
    // Asking for a missing key must not insert it; otherwise defaults would end up in the file at
    // the next flush.
    EXPECT_TRUE(store->entries().empty());
}

TEST_F(KeyValueStoreTest, ASetIsSeenAtOnceAndReachesTheDiskOnlyAtTheFlush) {
    store->setIntegerForKey("coins", 100);
    store->setBoolForKey("first", true);
    EXPECT_EQ(store->getIntegerForKey("coins"), 100);
    EXPECT_FALSE(std::filesystem::exists(path));

    store->reload();
    // The default -1 differs from the built-in 0, so the result shows that the key is gone and not
    // stored as zero.
    EXPECT_EQ(store->getIntegerForKey("coins", -1), -1) << "an unflushed set is lost on restart";

    store->setIntegerForKey("coins", 100);
    store->setStringForKey("name", "Ann");
    ASSERT_TRUE(store->flush());
    store->setIntegerForKey("coins", 250);
    store->reload();
    // The 250 was set after the flush, so the reload goes back to the 100 in the file. The key
    // "first" was lost at the earlier reload and never set again.
    EXPECT_EQ(store->getIntegerForKey("coins"), 100);
    EXPECT_EQ(store->getStringForKey("name"), "Ann");
    EXPECT_FALSE(store->getBoolForKey("first"));
}

TEST_F(KeyValueStoreTest, TheFileIsIndentedJsonInKeyOrder) {
    store->setStringForKey("name", "Ann");
    store->setIntegerForKey("coins", 100);
    store->setDoubleForKey("ratio", 0.5);
    store->setBoolForKey("flag", true);
    ASSERT_TRUE(store->flush());
    // The keys were set in another order than they appear here, so the sorting is the store's own.
    // The comparison is byte for byte, including the two-space indent and the final newline.
    EXPECT_EQ(
        folder.read("save/store.json"),
        "{\n  \"coins\": 100,\n  \"flag\": true,\n  \"name\": \"Ann\",\n  \"ratio\": 0.5\n}\n");
    EXPECT_EQ(filesBesideTheStore(), (std::vector<std::string>{"store.json"}));
}

TEST_F(KeyValueStoreTest, AnyKeyAndValueTextComesBackExactly) {
    const std::vector<std::string> texts = {
        "",
        "plain",
        "{101,250}",
        "{101, 0}",
        "a,b,,c,",
        "\"quoted\" and 'single'",
        "back\\slash \\u0041 \\n",
        "line\nbreak\ttab\rreturn",
        std::string("nul\0inside", 10),
        "Привет, 服装店 👗",
        "\xff\xfe not UTF-8 \xc3",
        "</script><!-- -->",
        std::string(5000, 'x'),
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        // Each text serves once as a key and once as the value of the text before it, and the last
        // one wraps round to the empty text. Because every value differs from its key, mixing up
        // the two would show.
        store->setStringForKey(texts[i], texts[(i + 1) % texts.size()]);
    }
    ASSERT_TRUE(store->flush());
    store->reload();
    // The texts are all different, so a smaller count would mean that two keys became the same on
    // the way through the file.
    ASSERT_EQ(store->entries().size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store->getStringForKey(texts[i], "missing"), texts[(i + 1) % texts.size()]);
    }
}

TEST_F(KeyValueStoreTest, NumbersComeBackBitForBit) {
    const std::vector<int32_t> integers = {
        0, 1, -1, 100, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    // These values are hard to print and parse exactly. For instance 9007199254740993 is 2^53 + 1,
    // which a double cannot hold, so the literal is already rounded to 9007199254740992 and that
    // must come back.
    const std::vector<double> doubles = {0.0,
                                         -0.0,
                                         0.1,
                                         1.0 / 3.0,
                                         -2.5e-8,
                                         1e23,
                                         9007199254740993.0,
                                         std::numeric_limits<double>::denorm_min(),
                                         std::numeric_limits<double>::min(),
                                         std::numeric_limits<double>::max(),
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(),
                                         3.0};
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       16777217.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::infinity()};
    auto key = [](const char* kind, size_t i) { return std::string(kind) + std::to_string(i); };
    for (size_t i = 0; i < integers.size(); ++i) {
        store->setIntegerForKey(key("i", i), integers[i]);
    }
    for (size_t i = 0; i < doubles.size(); ++i) {
        store->setDoubleForKey(key("d", i), doubles[i]);
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        store->setFloatForKey(key("f", i), floats[i]);
    }
    // NaN is kept out of the table because the test asks only that it is still a NaN, not that its
    // bits are the same.
    store->setDoubleForKey("nan", std::numeric_limits<double>::quiet_NaN());
    ASSERT_TRUE(store->flush());
    store->reload();
    for (size_t i = 0; i < integers.size(); ++i) {
        // The default 42 is in none of the three tables, so a key lost on the way cannot pass.
        EXPECT_EQ(store->getIntegerForKey(key("i", i), 42), integers[i]);
    }
    for (size_t i = 0; i < doubles.size(); ++i) {
        // The bits are compared because == treats 0.0 and -0.0 as equal and would miss a lost
        // sign.
        EXPECT_EQ(std::bit_cast<uint64_t>(store->getDoubleForKey(key("d", i), 42.0)),
                  std::bit_cast<uint64_t>(doubles[i]))
            << "double " << doubles[i];
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(std::bit_cast<uint32_t>(store->getFloatForKey(key("f", i), 42.0f)),
                  std::bit_cast<uint32_t>(floats[i]))
            << "float " << floats[i];
    }
    EXPECT_TRUE(std::isnan(store->getDoubleForKey("nan")));
}

TEST_F(KeyValueStoreTest, NumbersConvertWhereTheValueFitsAndOtherTypesGiveTheDefault) {
    store->setIntegerForKey("int", -12);
    store->setDoubleForKey("whole", 3.0);
    store->setDoubleForKey("half", 3.5);
    store->setDoubleForKey("huge", 1e12);
    store->setStringForKey("text", "12");
    store->setBoolForKey("flag", true);
    EXPECT_EQ(store->getFloatForKey("int"), -12.0f);
    EXPECT_EQ(store->getDoubleForKey("int"), -12.0);
    EXPECT_EQ(store->getIntegerForKey("whole"), 3);
    // This count must come before the table below, whose initialisers already call the getters and
    // log the warnings.
    EXPECT_EQ(capture.problemCount(), 0u);

    struct Mismatch {
        const char* what;
        bool gaveDefault;
    };
    // Every default differs from what is stored, so gaveDefault cannot be true by chance. An
    // integer is refused for 3.5, which is not whole, and for 1e12, which is above 2147483647. The
    // text "12" is not parsed as a number.
    const Mismatch mismatches[] = {
        {"half as integer", store->getIntegerForKey("half", 9) == 9},
        {"huge as integer", store->getIntegerForKey("huge", 9) == 9},
        {"text as integer", store->getIntegerForKey("text", 9) == 9},
        {"flag as integer", store->getIntegerForKey("flag", 9) == 9},
        {"int as bool", store->getBoolForKey("int", true)},
        {"text as bool", store->getBoolForKey("text", true)},
        {"int as string", store->getStringForKey("int", "d") == "d"},
        {"flag as double", store->getDoubleForKey("flag", 9.0) == 9.0},
        {"text as float", store->getFloatForKey("text", 9.0f) == 9.0f},
    };
    for (const Mismatch& mismatch : mismatches) {
        EXPECT_TRUE(mismatch.gaveDefault) << mismatch.what;
    }
    // Each of the nine mismatches logs exactly one warning.
    EXPECT_EQ(capture.count("default used", LogLevel::Warning), std::size(mismatches));
    EXPECT_TRUE(capture.contains("store key \"text\" holds a string, not an integer"));
    capture.clear();
}

TEST_F(KeyValueStoreTest, AMissingStoreStartsEmptyAndTheFirstFlushCreatesItsFolder) {
    EXPECT_TRUE(store->entries().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.file("save")));
    // With nothing set, flush reports success without creating a file.
    EXPECT_TRUE(store->flush()) << "nothing to write";
    EXPECT_FALSE(std::filesystem::exists(path));
    store->setBoolForKey("first", true);
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(KeyValueStoreTest, ALeftOverTemporaryFileIsHarmless) {
    store->setIntegerForKey("coins", 5);
    ASSERT_TRUE(store->flush());
    // This imitates a flush cut off halfway. The reload must take 5 from store.json and ignore the
    // 9 in the temporary file, and the next flush must leave no temporary file behind.
    folder.write("save/store.json.tmp", "{\"coins\": 9");
    store->reload();
    EXPECT_EQ(store->getIntegerForKey("coins"), 5);
    store->setIntegerForKey("coins", 6);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(filesBesideTheStore(), (std::vector<std::string>{"store.json"}));
}

TEST_F(KeyValueStoreTest, ACorruptStoreIsKeptAsideAndTheGameStartsEmpty) {
    // Besides broken text the list has valid JSON of the wrong shape: a top-level array or string,
    // and null, object or array values. An empty file is bad as well, unlike a missing one. The
    // last entry needs its explicit length because it begins with a zero byte.
    const std::vector<std::string> corrupt = {
        "",
        "{",
        "{\"coins\": 10",
        "{\"coins\": 10} and more",
        "[1, 2]",
        "\"text\"",
        "{\"coins\": null}",
        "{\"coins\": {\"inner\": 1}}",
        "{\"coins\": [1]}",
        std::string("\0\x01\xff\xfe", 4),
    };
    for (const std::string& bytes : corrupt) {
        SCOPED_TRACE(bytes);
        // The folder is emptied each round so that exactly one kept file can be expected below.
        std::filesystem::remove_all(folder.file("save"));
        folder.write("save/store.json", bytes);
        capture.clear();
        store->reload();
        EXPECT_TRUE(store->entries().empty());
        ASSERT_EQ(capture.problemCount(), 1u);
        EXPECT_TRUE(capture.contains(path));
        EXPECT_TRUE(capture.contains("kept as"));

        const std::vector<std::string> names = filesBesideTheStore();
        ASSERT_EQ(names.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the rest of the name open.
        EXPECT_EQ(names[0].rfind("store.json.corrupt-", 0), 0u) << names[0];
        EXPECT_EQ(folder.read("save/" + names[0]), bytes);

        // Once the bad file has been moved aside the path is free, so new values can be saved and
        // read back as usual.
        store->setIntegerForKey("coins", 100);
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(folder.read("save/" + names[0]), bytes) << "the bad file is never overwritten";
        store->reload();
        EXPECT_EQ(store->getIntegerForKey("coins"), 100);
    }
    capture.clear();
}

TEST_F(KeyValueStoreTest, EachCorruptStoreGetsANameOfItsOwn) {
    folder.write("save/store.json", "first bad");
    store->reload();
    folder.write("save/store.json", "second bad");
    store->reload();
    const std::vector<std::string> names = filesBesideTheStore();
    ASSERT_EQ(names.size(), 2u);
    // The test does not rely on the names sorting in the order the files were set aside, so it
    // compares the sorted contents.
    std::vector<std::string> contents = {folder.read("save/" + names[0]),
                                         folder.read("save/" + names[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first bad", "second bad"}));
    EXPECT_EQ(capture.count("kept as", LogLevel::Error), 2u);
    capture.clear();
}

TEST_F(KeyValueStoreTest, AStoreThatCannotBeMovedAsideIsNeverOverwritten) {
    // Files under /proc read fine but cannot be renamed, even by root.
    store->setStorePath("/proc/version");
    EXPECT_TRUE(capture.contains("cannot be moved aside"));
    EXPECT_TRUE(store->entries().empty());
    store->setIntegerForKey("coins", 100);
    // The bad file is still at the path, so flush refuses to write over it. The value stays
    // readable in memory.
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(capture.contains("not written"));
    EXPECT_EQ(store->getIntegerForKey("coins"), 100) << "the game goes on from memory";
    capture.clear();
}

TEST_F(KeyValueStoreTest, AStoreThatCannotBeReadIsLeftAloneAndNeverOverwritten) {
    // A folder where the store should be opens but gives a read error, even to root; without
    // root, a file the player cannot read does the same.
    std::filesystem::create_directories(path);
    // A file inside the folder lets the end of the test show that the folder was neither replaced
    // nor emptied.
    folder.write("save/store.json/inside", "kept");
    std::vector<std::string> unreadable = {path};
    // Root can read a file whatever its permission bits say, so the locked file is a valid case
    // only for other users.
    if (::geteuid() != 0) {
        const std::string locked = folder.write("locked/store.json", "{\"coins\": 5}\n");
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        unreadable.push_back(locked);
    }
    for (const std::string& file : unreadable) {
        SCOPED_TRACE(file);
        capture.clear();
        store->setStorePath(file);
        EXPECT_EQ(capture.count("cannot be read", LogLevel::Error), 1u);
        EXPECT_EQ(capture.problemCount(), 1u);
        // In the second round this also shows that a new path drops the values set for the
        // previous one.
        EXPECT_TRUE(store->entries().empty()) << "the game runs on defaults";
        store->setIntegerForKey("coins", 100);
        EXPECT_EQ(store->getIntegerForKey("coins"), 100) << "and from memory";
        EXPECT_FALSE(store->flush());
        // The refused flush must leave no temporary file either.
        EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    }
    EXPECT_EQ(filesBesideTheStore(), (std::vector<std::string>{"store.json"})) << "nothing moved";
    EXPECT_EQ(folder.read("save/store.json/inside"), "kept");
    if (unreadable.size() > 1) {
        // The permissions are given back so that the test can read the file and confirm its
        // contents did not change.
        std::filesystem::permissions(unreadable[1], std::filesystem::perms::owner_all);
        EXPECT_EQ(folder.read("locked/store.json"), "{\"coins\": 5}\n");
    }
    capture.clear();
}

TEST_F(KeyValueStoreTest, ATooDeeplyNestedStoreIsKeptAsideLikeAnyBadFile) {
    // A parser that recurses once per bracket could run out of stack at 200000 levels. The store
    // must instead reject such a file normally, whether the nesting is at the top or inside a
    // value.
    const std::string deep(200000, '[');
    const std::vector<std::string> files = {deep, "{\"coins\": " + deep,
                                            "{\"coins\": " + std::string(200000, '{')};
    for (const std::string& bytes : files) {
        std::filesystem::remove_all(folder.file("save"));
        folder.write("save/store.json", bytes);
        capture.clear();
        store->reload();
        EXPECT_TRUE(store->entries().empty());
        EXPECT_EQ(capture.count("kept as", LogLevel::Error), 1u);
        EXPECT_EQ(filesBesideTheStore().size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    capture.clear();
}

TEST_F(KeyValueStoreTest, NumberTextsReadAsTheirNearestValueOrMakeTheFileBad) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    struct Number {
        const char* text;
        KeyValueStore::Value value;
    };
    // A number without fraction or exponent that fits 32 bits becomes an int32_t, any other a
    // double: 2147483647 stays an integer, 2147483648 does not, and 1E2 is a double although
    // whole. "-0" gives integer 0, while "-0.0" keeps its sign. Size is judged by the whole value
    // and not by the exponent alone: 0.00001e309 is 1e304 and not infinity, and 0e99999999999 is
    // 0. Values out of range become infinity or a signed zero.
    const Number numbers[] = {
        {"-0", int32_t{0}},
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", 2147483648.0},
        {"-2147483649", -2147483649.0},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1E2", 100.0},
        {"0.1e1", 1.0},
        {"2.5e+3", 2500.0},
        {"-0.0", -0.0},
        {"1e400", INF},
        {"-1e400", -INF},
        {"0.00001e309", 1e304},
        {"1e99999999999999999999", INF},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"1000e-99999999999999999999", 0.0},
        {"0e99999999999", 0.0},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
    };
    for (const Number& number : numbers) {
        SCOPED_TRACE(number.text);
        // The file is written by hand because flush would produce only the store's own spelling of
        // a number.
        folder.write("save/store.json", std::string("{\"n\": ") + number.text + "}");
        store->reload();
        ASSERT_EQ(store->entries().size(), 1u);
        const KeyValueStore::Value& got = store->entries().at("n");
        // The type is compared first, so the std::get below cannot throw and an integer read as a
        // double fails here.
        ASSERT_EQ(got.index(), number.value.index());
        if (const double* expected = std::get_if<double>(&number.value)) {
            EXPECT_EQ(std::bit_cast<uint64_t>(std::get<double>(got)),
                      std::bit_cast<uint64_t>(*expected));
        } else {
            EXPECT_EQ(got, number.value);
        }
    }
    // These three bare words are not standard JSON, but the store must accept them because a
    // double can hold such values.
    folder.write("save/store.json", "{\"a\": NaN, \"b\": Infinity, \"c\": -Infinity}");
    store->reload();
    EXPECT_TRUE(std::isnan(store->getDoubleForKey("a")));
    EXPECT_EQ(store->getDoubleForKey("b"), INF);
    EXPECT_EQ(store->getDoubleForKey("c"), -INF);
    EXPECT_EQ(capture.problemCount(), 0u);

    // These are near misses: an accepted word with something after it, cut short, or in another
    // case or sign, then numbers with missing digits, a leading zero or plus, or foreign
    // characters. A parser that stopped at the longest valid beginning would wrongly accept
    // several of them.
    const char* bad[] = {"-Infinitye-214748",
                         "-Infinity.5",
                         "NaNe1",
                         "Inf",
                         "-NaN",
                         "nan",
                         "01",
                         "1.",
                         ".5",
                         "+1",
                         "1e",
                         "1e+",
                         "-",
                         "--1",
                         "0x10",
                         "1.e5",
                         "1e5.",
                         "Infinity1",
                         "-Infinit",
                         "1_000"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        std::filesystem::remove_all(folder.file("save"));
        folder.write("save/store.json", std::string("{\"n\": ") + text + "}");
        capture.clear();
        store->reload();
        EXPECT_TRUE(store->entries().empty());
        EXPECT_EQ(capture.count("kept as", LogLevel::Error), 1u);
    }
    capture.clear();
}

TEST_F(KeyValueStoreTest, StringEscapesReadBackAndBadOnesMakeTheFileBad) {
    // In the raw string the backslashes reach the file as written, so the store decodes the
    // escapes and not the compiler. Tabs and newlines between tokens are allowed here, while a raw
    // tab inside a string is among the bad cases below.
    folder.write("save/store.json",
                 R"({"a": "\u00e9\u4e2d\ud83d\udc57", "b": "\"\\\/\b\f\n\r\t", "a": "last",)"
                 "\n\t\"c\\u0000d\" : \"\\u0041\" }");
    store->reload();
    EXPECT_EQ(capture.problemCount(), 0u);
    EXPECT_EQ(store->getStringForKey("a"), "last") << "a key given twice keeps its last value";
    EXPECT_EQ(store->getStringForKey("b"), "\"\\/\b\f\n\r\t");
    EXPECT_EQ(store->getStringForKey(std::string("c\0d", 3)), "A");
    // In the first file the later "last" hid this value, so it gets a file of its own. The pair
    // d83d dc57 must join into one character: 10000 + 3d x 400 + 57 = 1f457, all in hex.
    folder.write("save/store.json", R"({"a": "\u00e9\u4e2d\ud83d\udc57"})");
    store->reload();
    EXPECT_EQ(store->getStringForKey("a"), "\u00e9\u4e2d\U0001F457");

    // The cases cover a lone or wrongly paired surrogate, unknown and incomplete escapes, a raw
    // control character, unterminated strings and structural slips. The length 9 keeps the zero
    // byte after the closing brace, which must count as trailing text.
    const std::string bad[] = {
        R"({"a": "\ud83d"})",   R"({"a": "\ud83d\u0041"})",
        R"({"a": "\x41"})",     R"({"a": "\u12"})",
        R"({"a": "\u12g4"})",   "{\"a\": \"tab\there\"}",
        R"({"a": "open})",      R"({"a": "b",})",
        R"({"a" "b"})",         R"({a: "b"})",
        R"({"a": "b"} {})",     std::string("{\"a\": 1}\0", 9),
        R"({"a": true false})", R"({"a": tru})",
        R"({"a": "\)",
    };
    for (const std::string& bytes : bad) {
        SCOPED_TRACE(bytes);
        std::filesystem::remove_all(folder.file("save"));
        folder.write("save/store.json", bytes);
        capture.clear();
        store->reload();
        EXPECT_TRUE(store->entries().empty());
        EXPECT_EQ(capture.count("kept as", LogLevel::Error), 1u);
    }
    capture.clear();
}

TEST_F(KeyValueStoreTest, AFailedFlushKeepsTheValuesForTheNextOne) {
    // A plain file takes the place of the parent folder, so neither the store nor its folder can
    // be created until it is removed.
    folder.write("blocker", "a file where the store's folder should be");
    const std::string blockedPath = folder.file("blocker/store.json");
    store->setStorePath(blockedPath);
    EXPECT_EQ(capture.problemCount(), 0u) << "a store that cannot exist there is just missing";
    store->setIntegerForKey("coins", 100);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(capture.count("flush failed", LogLevel::Error), 1u);
    std::filesystem::remove(folder.file("blocker"));
    // Nothing is set between the two flushes, so this one can succeed with the 100 on disk only if
    // the failed flush kept the value as still to be written.
    EXPECT_TRUE(store->flush());
    store->reload();
    EXPECT_EQ(store->getIntegerForKey("coins"), 100);
    capture.clear();
}

TEST_F(KeyValueStoreTest, DeletingTheStoreClearsFileAndValues) {
    store->setIntegerForKey("coins", 100);
    ASSERT_TRUE(store->flush());
    store->deleteStore();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(store->getIntegerForKey("coins", -1), -1);
    // The reload shows that the file is really gone and that the deleted values do not return from
    // disk.
    store->reload();
    EXPECT_TRUE(store->entries().empty());
}

TEST_F(KeyValueStoreTest, TheDefaultLocationIsInTheWritableFolder) {
    // The reset drops the path given in SetUp, which brings back the default one.
    store->reset();
    const std::string expected = FileUtils::getInstance()->getWritablePath() + "KeyValueStore.json";
    EXPECT_EQ(store->getStorePath(), expected);
    store->setIntegerForKey("coins", 3);
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(std::filesystem::exists(expected));
    // This file is not at the fixture's path, so the test deletes it itself to keep its value from
    // a later run.
    store->deleteStore();
}

// Generation g of the crash test: every key changes with g, so a file mixing two flushes shows.
constexpr int FILLER_KEYS = 64;

// Writes 7 named keys and the fillers, each value computed from g. For g = 3, coins is -979, ratio
// 1.0, odd true and record {3, "é,"}. The formulas must stay the same as in holdsGeneration.
void writeGeneration(KeyValueStore& target, int g) {
    target.setIntegerForKey("gen", g);
    target.setIntegerForKey("coins", 7 * g - 1000);
    target.setDoubleForKey("ratio", g / 3.0);
    target.setFloatForKey("scale", static_cast<float>(g) * 0.1f);
    target.setBoolForKey("odd", g % 2 == 1);
    target.setStringForKey("record", "{" + std::to_string(g) + ", \"é,\"}");
    target.setStringForKey("", std::to_string(g));
    // The fillers add about 4 KB of values, which gives a kill more writing to interrupt. Each
    // ends in g, so a filler left from another flush is noticed.
    for (int j = 0; j < FILLER_KEYS; ++j) {
        target.setStringForKey(
            "filler" + std::to_string(j),
            std::string(60, static_cast<char>('a' + j % 26)) + std::to_string(g));
    }
}

// Generation 0 means that no flush was ever completed, since a missing "gen" reads as 0; the store
// must then be empty.
testing::AssertionResult holdsGeneration(KeyValueStore& target, int g) {
    if (g == 0) {
        return target.entries().empty() ? testing::AssertionSuccess()
                                        : testing::AssertionFailure() << "expected an empty store";
    }
    // The size must be 7 + 64 = 71, so missing and extra keys both fail. "gen" is not compared
    // because the caller took g from it. Exact == on the floating-point values works because both
    // sides use the same formula and the file keeps every bit.
    bool same = target.entries().size() == static_cast<size_t>(7 + FILLER_KEYS) &&
                target.getIntegerForKey("coins") == 7 * g - 1000 &&
                target.getDoubleForKey("ratio") == g / 3.0 &&
                target.getFloatForKey("scale") == static_cast<float>(g) * 0.1f &&
                target.getBoolForKey("odd") == (g % 2 == 1) &&
                target.getStringForKey("record") == "{" + std::to_string(g) + ", \"é,\"}" &&
                target.getStringForKey("") == std::to_string(g);
    for (int j = 0; same && j < FILLER_KEYS; ++j) {
        same = target.getStringForKey("filler" + std::to_string(j)) ==
               std::string(60, static_cast<char>('a' + j % 26)) + std::to_string(g);
    }
    return same ? testing::AssertionSuccess()
                : testing::AssertionFailure()
                      << "the store mixes generation " << g << " with another";
}

TEST_F(KeyValueStoreTest, AProcessKilledAtAnyMomentLeavesExactlyOneCompletedFlush) {
    // Size the kill window from the flush time here, so that kills land before, inside and
    // between flushes whatever the disk.
    const auto start = std::chrono::steady_clock::now();
    for (int g = 1; g <= 5; ++g) {
        writeGeneration(*store, g);
        ASSERT_TRUE(store->flush());
    }
    const auto flushTime = (std::chrono::steady_clock::now() - start) / 5;
    // The window is three average flushes, kept between 0.5 and 8 ms: a 1 ms flush gives 3 ms,
    // while a 0.02 ms flush is raised to 0.5 ms.
    const auto window = std::clamp<std::chrono::steady_clock::duration>(
        flushTime * 3, std::chrono::microseconds(500), std::chrono::milliseconds(8));
    // The timing runs left generation 5 on disk. Deleting it lets the first child start from 0,
    // which matches known.
    store->deleteStore();

    // The fixed seed repeats the same delays on every run, although the scheduler still decides
    // where a kill lands.
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int64_t> delay(0, std::chrono::nanoseconds(window).count());
    int known = 0;  // the newest generation the child reported as flushed
    int loaded = 0;
    // Counts the kills that came after a flush had taken effect but before its number reached the
    // parent.
    int landedUnreported = 0;
    constexpr int KILLS = 100;
    for (int kill = 0; kill < KILLS; ++kill) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            // The child continues from the file and not from the memory it inherited. It must
            // never return into gtest, so it either loops until killed or leaves through _exit,
            // which skips the parent's exit handlers.
            store->reload();
            int g = store->getIntegerForKey("gen");
            for (;;) {
                writeGeneration(*store, ++g);
                if (!store->flush()) {
                    ::_exit(3);
                }
                // The number is sent after flush returns, so a reported generation is a finished
                // one. A write this small to a pipe is not split, so the parent never reads half a
                // number.
                if (::write(report[1], &g, sizeof(g)) != sizeof(g)) {
                    ::_exit(4);
                }
            }
        }
        ::close(report[1]);
        // The delay can be close to zero, so some children may die before their first flush.
        std::this_thread::sleep_for(std::chrono::nanoseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that left with code 3 or 4 was not ended by a signal, so a failed flush or
        // report stops the test here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
        int reported = 0;
        // The child is dead and the parent has closed its own write end, so read returns 0 after
        // the last number. With a write end still open this loop would wait forever.
        while (::read(report[0], &reported, sizeof(reported)) == sizeof(reported)) {
            known = std::max(known, reported);
        }
        ::close(report[0]);

        store->reload();
        // A half-written store would be set aside as corrupt and logged, so an empty log shows
        // that the file could be read whole.
        ASSERT_EQ(capture.problemCount(), 0u) << "after kill " << kill;
        const int g = store->getIntegerForKey("gen");
        // If 41 was the last report, the file may hold 41, or 42 when the kill fell between the
        // flush and its report. It cannot hold 43, because the child reports 42 before it writes
        // 43.
        ASSERT_TRUE(g == known || g == known + 1)
            << "kill " << kill << ": the store holds generation " << g << ", last flushed "
            << known;
        ASSERT_TRUE(holdsGeneration(*store, g)) << "after kill " << kill;
        landedUnreported += g == known + 1 ? 1 : 0;
        // The next child goes on from g, so known must follow even when g was never reported;
        // otherwise the next round could find known + 2.
        known = loaded = g;
    }
    // If no flush had ever completed, every round would have passed on an empty store and proved
    // nothing.
    EXPECT_GT(loaded, 0) << "no flush ever completed; the kill window is too short";
    // The last kill may leave one temporary file beside the store. Any further file would mean
    // that leftovers pile up or that a store was set aside.
    EXPECT_EQ(filesBesideTheStore().size(),
              std::filesystem::exists(folder.file("save/store.json.tmp")) ? 2u : 1u);
    // These numbers go into gtest's report and show how many generations were reached and how
    // often the narrow gap was hit.
    RecordProperty("generations", loaded);
    RecordProperty("landedUnreported", landedUnreported);
}

}  // namespace
}  // namespace engine
