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

class KeyValueStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store->reset();
        path = folder.file("save/store.json");
        store->setStorePath(path);
    }
    void TearDown() override {
        store->reset();
        EXPECT_EQ(capture.problemCount(), 0u) << "unexpected warning or error";
    }

    // Names of the files beside the store, sorted.
    std::vector<std::string> filesBesideTheStore() const {
        std::vector<std::string> names;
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
    EXPECT_TRUE(store->entries().empty());
}

TEST_F(KeyValueStoreTest, ASetIsSeenAtOnceAndReachesTheDiskOnlyAtTheFlush) {
    store->setIntegerForKey("coins", 100);
    store->setBoolForKey("first", true);
    EXPECT_EQ(store->getIntegerForKey("coins"), 100);
    EXPECT_FALSE(std::filesystem::exists(path));

    store->reload();
    EXPECT_EQ(store->getIntegerForKey("coins", -1), -1) << "an unflushed set is lost on restart";

    store->setIntegerForKey("coins", 100);
    store->setStringForKey("name", "Ann");
    ASSERT_TRUE(store->flush());
    store->setIntegerForKey("coins", 250);
    store->reload();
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
        store->setStringForKey(texts[i], texts[(i + 1) % texts.size()]);
    }
    ASSERT_TRUE(store->flush());
    store->reload();
    ASSERT_EQ(store->entries().size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store->getStringForKey(texts[i], "missing"), texts[(i + 1) % texts.size()]);
    }
}

TEST_F(KeyValueStoreTest, NumbersComeBackBitForBit) {
    const std::vector<int32_t> integers = {
        0, 1, -1, 100, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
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
    store->setDoubleForKey("nan", std::numeric_limits<double>::quiet_NaN());
    ASSERT_TRUE(store->flush());
    store->reload();
    for (size_t i = 0; i < integers.size(); ++i) {
        EXPECT_EQ(store->getIntegerForKey(key("i", i), 42), integers[i]);
    }
    for (size_t i = 0; i < doubles.size(); ++i) {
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
    EXPECT_EQ(capture.problemCount(), 0u);

    struct Mismatch {
        const char* what;
        bool gaveDefault;
    };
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
    EXPECT_EQ(capture.count("default used", LogLevel::Warning), std::size(mismatches));
    EXPECT_TRUE(capture.contains("store key \"text\" holds a string, not an integer"));
    capture.clear();
}

TEST_F(KeyValueStoreTest, AMissingStoreStartsEmptyAndTheFirstFlushCreatesItsFolder) {
    EXPECT_TRUE(store->entries().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.file("save")));
    EXPECT_TRUE(store->flush()) << "nothing to write";
    EXPECT_FALSE(std::filesystem::exists(path));
    store->setBoolForKey("first", true);
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(KeyValueStoreTest, ALeftOverTemporaryFileIsHarmless) {
    store->setIntegerForKey("coins", 5);
    ASSERT_TRUE(store->flush());
    folder.write("save/store.json.tmp", "{\"coins\": 9");
    store->reload();
    EXPECT_EQ(store->getIntegerForKey("coins"), 5);
    store->setIntegerForKey("coins", 6);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(filesBesideTheStore(), (std::vector<std::string>{"store.json"}));
}

TEST_F(KeyValueStoreTest, ACorruptStoreIsKeptAsideAndTheGameStartsEmpty) {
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
        EXPECT_EQ(names[0].rfind("store.json.corrupt-", 0), 0u) << names[0];
        EXPECT_EQ(folder.read("save/" + names[0]), bytes);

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
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(capture.contains("not written"));
    EXPECT_EQ(store->getIntegerForKey("coins"), 100) << "the game goes on from memory";
    capture.clear();
}

TEST_F(KeyValueStoreTest, AFailedFlushKeepsTheValuesForTheNextOne) {
    folder.write("blocker", "a file where the store's folder should be");
    const std::string blockedPath = folder.file("blocker/store.json");
    store->setStorePath(blockedPath);
    EXPECT_EQ(capture.problemCount(), 0u) << "a store that cannot exist there is just missing";
    store->setIntegerForKey("coins", 100);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(capture.count("flush failed", LogLevel::Error), 1u);
    std::filesystem::remove(folder.file("blocker"));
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
    store->reload();
    EXPECT_TRUE(store->entries().empty());
}

TEST_F(KeyValueStoreTest, TheDefaultLocationIsInTheWritableFolder) {
    store->reset();
    const std::string expected = FileUtils::getInstance()->getWritablePath() + "KeyValueStore.json";
    EXPECT_EQ(store->getStorePath(), expected);
    store->setIntegerForKey("coins", 3);
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(std::filesystem::exists(expected));
    store->deleteStore();
}

// Generation g of the crash test: every key changes with g, so a file mixing two flushes shows.
constexpr int FILLER_KEYS = 64;

void writeGeneration(KeyValueStore& target, int g) {
    target.setIntegerForKey("gen", g);
    target.setIntegerForKey("coins", 7 * g - 1000);
    target.setDoubleForKey("ratio", g / 3.0);
    target.setFloatForKey("scale", static_cast<float>(g) * 0.1f);
    target.setBoolForKey("odd", g % 2 == 1);
    target.setStringForKey("record", "{" + std::to_string(g) + ", \"é,\"}");
    target.setStringForKey("", std::to_string(g));
    for (int j = 0; j < FILLER_KEYS; ++j) {
        target.setStringForKey(
            "filler" + std::to_string(j),
            std::string(60, static_cast<char>('a' + j % 26)) + std::to_string(g));
    }
}

testing::AssertionResult holdsGeneration(KeyValueStore& target, int g) {
    if (g == 0) {
        return target.entries().empty() ? testing::AssertionSuccess()
                                        : testing::AssertionFailure() << "expected an empty store";
    }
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
    const auto window = std::clamp<std::chrono::steady_clock::duration>(
        flushTime * 3, std::chrono::microseconds(500), std::chrono::milliseconds(8));
    store->deleteStore();

    std::mt19937 random(20240501);
    std::uniform_int_distribution<int64_t> delay(0, std::chrono::nanoseconds(window).count());
    int known = 0;  // the newest generation the child reported as flushed
    int loaded = 0;
    int landedUnreported = 0;
    constexpr int KILLS = 100;
    for (int kill = 0; kill < KILLS; ++kill) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            store->reload();
            int g = store->getIntegerForKey("gen");
            for (;;) {
                writeGeneration(*store, ++g);
                if (!store->flush()) {
                    ::_exit(3);
                }
                if (::write(report[1], &g, sizeof(g)) != sizeof(g)) {
                    ::_exit(4);
                }
            }
        }
        ::close(report[1]);
        std::this_thread::sleep_for(std::chrono::nanoseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
        int reported = 0;
        while (::read(report[0], &reported, sizeof(reported)) == sizeof(reported)) {
            known = std::max(known, reported);
        }
        ::close(report[0]);

        store->reload();
        ASSERT_EQ(capture.problemCount(), 0u) << "after kill " << kill;
        const int g = store->getIntegerForKey("gen");
        ASSERT_TRUE(g == known || g == known + 1)
            << "kill " << kill << ": the store holds generation " << g << ", last flushed "
            << known;
        ASSERT_TRUE(holdsGeneration(*store, g)) << "after kill " << kill;
        landedUnreported += g == known + 1 ? 1 : 0;
        known = loaded = g;
    }
    EXPECT_GT(loaded, 0) << "no flush ever completed; the kill window is too short";
    EXPECT_EQ(filesBesideTheStore().size(),
              std::filesystem::exists(folder.file("save/store.json.tmp")) ? 2u : 1u);
    RecordProperty("generations", loaded);
    RecordProperty("landedUnreported", landedUnreported);
}

}  // namespace
}  // namespace engine
