// The command line: what each option sets, and the usage errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/HostOptions.h"
#include "tests/support/ScratchFolder.h"

namespace velunor::host {
namespace {

// The tests call the command-line parser and the folder check directly, without starting the
// program. parseHostOptions() yields either HostOptions or a UsageError, and each test takes out
// the one it expects; std::get throws if the other is there. Folders are judged in a second step
// by settleFolders(), which changes the options in place and returns an error only when it refuses
// one. The tables pair arguments with the expected value or with a fragment of the message, so the
// full wording may change as long as the fragment stays.
ParsedOptions parse(std::vector<std::string> arguments) {
    return parseHostOptions(arguments);
}

TEST(HostOptions, NoOptionsOpenTheDefaultWindow) {
    const HostOptions options = std::get<HostOptions>(parse({}));
    EXPECT_EQ(options.mode, RunMode::Window);
    EXPECT_EQ(options.window.width, 960);
    EXPECT_EQ(options.window.height, 640);
    EXPECT_FALSE(options.seed);
    EXPECT_FALSE(options.frameLimit);
    EXPECT_TRUE(options.language.empty());
    EXPECT_FALSE(options.printStore || options.noVideo || options.videoFails || options.showHelp);
    // A window draws on the cores up to 4; a headless run on its own thread.
    const int threads = renderThreadCount(options);
    EXPECT_GE(threads, 1);
    EXPECT_LE(threads, 4);
    EXPECT_EQ(renderThreadCount(std::get<HostOptions>(parse({"--headless"}))), 1);
}

TEST(HostOptions, EveryOptionSetsItsField) {
    // Values are given in both forms, as the next argument and after an equals sign as in
    // --data=/tmp/d. The seed is the largest that fits 32 bits, and out.PNG shows that the ending
    // may be in capitals.
    const HostOptions options = std::get<HostOptions>(
        parse({"--headless", "--window",   "480x320",       "--data=/tmp/d",
               "--res",      "/x/res",     "--seed",        "4294967295",
               "--lang",     "zh",         "--seconds",     "1.5",
               "--script",   "-",          "--print-store", "--shot",
               "out.PNG",    "--no-video", "--video-fails", "--render-threads",
               "3"}));
    EXPECT_EQ(options.mode, RunMode::Headless);
    EXPECT_EQ(options.window.width, 480);
    EXPECT_EQ(options.window.height, 320);
    EXPECT_EQ(options.dataFolder, "/tmp/d");
    EXPECT_EQ(options.contentFolder, "/x/res");
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_EQ(options.language, "zh");
    // 1.5 seconds at 60 frames a second.
    EXPECT_EQ(options.frameLimit, 90u);
    EXPECT_EQ(options.scriptPath, "-");
    EXPECT_TRUE(options.printStore);
    EXPECT_EQ(options.shotPath, "out.PNG");
    EXPECT_TRUE(options.noVideo);
    EXPECT_TRUE(options.videoFails);
    EXPECT_EQ(options.renderThreads, 3);
    // A given thread count wins over the single thread that a headless run has otherwise.
    EXPECT_EQ(renderThreadCount(options), 3);
}

TEST(HostOptions, LengthsBecomeWholeFrames) {
    // Seconds are multiplied by 60: 2.5 gives 150, and 0.01 gives 0.6, which becomes 1 frame. A
    // length of 0 is accepted, and when an option is repeated the last value counts.
    const struct {
        std::vector<std::string> arguments;
        uint64_t frames;
    } cases[] = {
        {{"--frames", "0"}, 0},
        {{"--frames=7"}, 7},
        {{"--seconds", "0"}, 0},
        {{"--seconds", "1"}, 60},
        {{"--seconds", "0.01"}, 1},
        {{"--seconds", "2.5"}, 150},
        {{"--frames", "1", "--frames", "5"}, 5},
    };
    for (const auto& c : cases) {
        const auto parsed = parse(c.arguments);
        // Stops here if the arguments were refused, since std::get on the next line would throw.
        ASSERT_TRUE(std::holds_alternative<HostOptions>(parsed)) << c.arguments[0];
        EXPECT_EQ(std::get<HostOptions>(parsed).frameLimit, c.frames) << c.arguments.back();
    }
}

TEST(HostOptions, MistakesAreUsageErrorsThatSayWhatIsWrong) {
    // Several cases sit right at a limit: seed 4294967296 is one above the largest, and 17 render
    // threads one above 16. The words nan and inf are read as numbers by the usual conversions, so
    // they need a refusal of their own. The name .png has the right ending but nothing before it.
    // --seconds and --frames exclude each other, although repeating one of them is allowed.
    const struct {
        std::vector<std::string> arguments;
        std::string says;
    } cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"play"}, "unexpected argument \"play\""},
        {{"-h"}, "unexpected argument \"-h\""},
        {{"--window"}, "--window needs a value"},
        {{"--window", "960"}, "WIDTHxHEIGHT"},
        {{"--window", "0x640"}, "WIDTHxHEIGHT"},
        {{"--window", "9000x640"}, "WIDTHxHEIGHT"},
        {{"--window", "-960x640"}, "WIDTHxHEIGHT"},
        {{"--window=960x640x2"}, "WIDTHxHEIGHT"},
        {{"--seed", "-1"}, "a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"}, "a whole number from 0 to 4294967295"},
        {{"--seed", "12abc"}, "a whole number"},
        {{"--lang", "fr"}, "en or zh"},
        {{"--seconds", "-1"}, "seconds of 0 or more"},
        {{"--seconds", "nan"}, "seconds of 0 or more"},
        {{"--seconds", "inf"}, "seconds of 0 or more"},
        {{"--frames", "1.5"}, "a whole number of frames"},
        {{"--render-threads", "0"}, "a whole number from 1 to 16"},
        {{"--render-threads", "17"}, "a whole number from 1 to 16"},
        {{"--render-threads", "two"}, "a whole number from 1 to 16"},
        {{"--seconds", "1", "--frames", "60"}, "give one of them"},
        {{"--shot", "out.jpg"}, "ending in .png"},
        {{"--shot", ".png"}, "ending in .png"},
        {{"--script="}, "not empty"},
        {{"--headless=yes"}, "--headless takes no value"},
    };
    for (const auto& c : cases) {
        const auto parsed = parse(c.arguments);
        // The message can only be read when the result is an error, so a wrongly accepted case
        // ends the test here and names its first argument.
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.arguments[0];
        EXPECT_NE(std::get<UsageError>(parsed).message.find(c.says), std::string::npos)
            << std::get<UsageError>(parsed).message;
    }
}

TEST(HostOptions, TheContentFolderMustBeAFolderNamedRes) {
    const test::ScratchFolder scratch;
    // Both folders get the same content, so the name alone decides between them.
    scratch.write("res/config/x.json", "{}");
    scratch.write("other/config/x.json", "{}");
    // A trailing slash is accepted. The last case names something that exists but is a file, and
    // it gets the same message as a missing folder.
    const struct {
        std::string folder;
        std::string says;  // empty: accepted
    } cases[] = {
        {scratch.file("res"), ""},
        {scratch.file("res/"), ""},
        {scratch.file("other"), "must be named res"},
        {scratch.file("missing/res"), "no such folder"},
        {scratch.file("res/config/x.json"), "no such folder"},
    };
    for (const auto& c : cases) {
        // Starts each case with new options, because settleFolders() may rewrite the ones it is
        // given.
        HostOptions options;
        options.contentFolder = c.folder;
        const std::optional<UsageError> error = settleFolders(options);
        if (c.says.empty()) {
            EXPECT_FALSE(error) << c.folder;
            // Holds for both accepted spellings: "res/" is stored without its slash.
            EXPECT_EQ(options.contentFolder, scratch.file("res"));
        } else {
            ASSERT_TRUE(error) << c.folder;
            EXPECT_NE(error->message.find(c.says), std::string::npos) << error->message;
        }
    }
}

TEST(HostOptions, ADataFolderThatIsAFileIsRefused) {
    const test::ScratchFolder scratch;
    // Gives the options a valid content folder, so the refusal can only be about the data folder.
    scratch.write("res/a", "");
    HostOptions options;
    options.contentFolder = scratch.file("res");
    // write() creates the file and returns its path, so the data folder names something that
    // exists but is no folder.
    options.dataFolder = scratch.write("data", "not a folder");
    const std::optional<UsageError> error = settleFolders(options);
    // Must stop the test on failure, because the next line reads the message through the optional.
    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find("not a folder"), std::string::npos);
}

TEST(HostOptions, HelpNamesEveryOptionAndScriptCommand) {
    const std::string help = helpText();
    // The entries include the argument names, so the help has to show what each option or command
    // takes. The list is kept by hand: a new option or command is checked only once it is added
    // here.
    for (const char* word : {"--headless",
                             "--window WxH",
                             "--data DIR",
                             "--res DIR",
                             "--seed N",
                             "--lang en|zh",
                             "--seconds S",
                             "--frames N",
                             "--render-threads N",
                             "--script FILE",
                             "--print-store",
                             "--shot FILE.png",
                             "--no-video",
                             "--video-fails",
                             "--help",
                             "wait S",
                             "tap X Y",
                             "drag X1 Y1 X2 Y2 S",
                             "back",
                             "tap-widget NAME",
                             "expect-widget NAME",
                             "expect-no-widget NAME",
                             "drag-widget FROM TO S",
                             "drag-widget-by FROM DX DY S",
                             "wait-widget NAME S",
                             "wait-no-widget NAME S",
                             "expect-store KEY VALUE",
                             "expect-log TEXT",
                             "clock S",
                             "seed N",
                             "shot FILE.png",
                             "print-scene",
                             "echo TEXT",
                             "quit",
                             "Exit status"}) {
        // Does not stop at the first failure, so one run names all the words that are absent from
        // the help.
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace velunor::host
