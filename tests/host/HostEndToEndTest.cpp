// The `velunor` program run as a player or a test would run it: exit statuses, scripts, the
// store listing, pictures, the video hand-over and the window under a virtual X server.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "tests/host/ChildProcess.h"
#include "tests/host/VirtualDisplay.h"
#include "tests/support/ScratchFolder.h"

namespace velunor::host {
namespace {

using test::ChildOptions;
using test::ChildResult;
using test::runChild;

// The tests start the built programs as child processes and judge them from outside, by exit
// status, printed output, log and picture files. runHeadless() puts the common arguments ahead of
// a test's own and hands them to runChild(); windowRun() prepares the same for a run on the
// virtual display that HostWindow starts. Scripts, stored data and pictures go into the fixture's
// scratch folder. Across the tests, status 0 is a completed run, 1 a display or picture that
// failed, 2 a usage error and 3 a script that failed.
const std::string HOST_PROGRAM = VELUNOR_HOST_PROGRAM;
// The video tests run this program, because its store listing carries the seam keys that they
// compare.
const std::string SEAM_HOST_PROGRAM = VELUNOR_SEAM_HOST_PROGRAM;

// A closing newline adds no extra entry, while empty lines in between are kept: "a\n\nb\n" gives
// "a", "" and "b". Empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Warning and error lines of the engine's log.
std::vector<std::string> problemLines(const std::string& err) {
    std::vector<std::string> problems;
    for (const std::string& line : linesOf(err)) {
        // Only the tag at the start of a line counts, so a message that merely mentions an error
        // is not taken for one.
        if (line.starts_with("[warning]") || line.starts_with("[error]")) {
            problems.push_back(line);
        }
    }
    return problems;
}

// The picture's size, or 0 x 0 when it is not a PNG.
std::pair<int, int> pictureSize(const std::string& path) {
    engine::RefPtr<engine::Image> image(new engine::Image());
    // Drops the reference that came with the new object, which leaves the RefPtr as the only
    // owner.
    image->release();
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. A file that
    // cannot be opened yields no bytes, and refusing those is left to the decoder.
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    if (!image->initWithImageData({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                  path)) {
        return {0, 0};
    }
    return {image->getWidth(), image->getHeight()};
}

// Each test has a fixture object of its own and with it a separate scratch folder. Runs within one
// test share the data folder, since its path is the same for each of them.
class HostEndToEnd : public ::testing::Test {
  protected:
    // A headless run with its own data folder and no sound device.
    ChildResult runHeadless(std::vector<std::string> arguments, const std::string& input = {},
                            const std::string& program = HOST_PROGRAM) {
        // The common arguments come first and the test's own follow, so a test adds to them but
        // cannot take --headless away.
        std::vector<std::string> all{"--headless", "--data", scratch_.file("data")};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return runChild(
            program,
            {.arguments = all, .environment = {{"SDL_AUDIODRIVER", "dummy"}}, .input = input});
    }
    // The file name is fixed, so a second call in the same test overwrites the first script. That
    // is fine as long as the run that reads the first one has ended.
    std::string script(const std::string& text) { return scratch_.write("script.txt", text); }

    test::ScratchFolder scratch_;
};

TEST_F(HostEndToEnd, HelpPrintsTheInterface) {
    // Started without the common arguments, so help has to work with nothing else given.
    const ChildResult result = runChild(HOST_PROGRAM, {.arguments = {"--help"}});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.starts_with("Usage: velunor [options]"));
    EXPECT_NE(result.out.find("Exit status"), std::string::npos);
}

TEST_F(HostEndToEnd, UsageErrorsExitWithTwoAndSayWhy) {
    // This folder has content like the real one, which leaves its name as the only thing wrong
    // with it.
    scratch_.write("other/config/a.json", "{}");
    // The script case has a good first line and a bad second one. It exits with 2 and not 3
    // because the script is refused as a whole before the run starts.
    const struct {
        std::vector<std::string> arguments;
        std::string says;
    } cases[] = {
        {{"--bogus"}, "velunor: unknown option \"--bogus\""},
        {{"--window", "960by640"}, "velunor: --window \"960by640\": expected WIDTHxHEIGHT"},
        {{"--script", scratch_.file("missing.txt")}, "velunor: cannot open the script"},
        {{"--script", script("wait 1\ntap 1\n")}, "script.txt:2: tap takes two numbers: X Y"},
        {{"--res", scratch_.file("other")}, "must be named res"},
        {{"--shot", "frame.bmp"}, "a file name ending in .png"},
    };
    for (const auto& c : cases) {
        const ChildResult result = runHeadless(c.arguments);
        EXPECT_EQ(result.status, 2) << c.says << "\n" << result.err;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        // The reason goes to standard error only, so a caller that reads the output gets nothing.
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(HostEndToEnd, AFailedExpectationExitsWithThreeAndStopsTheScript) {
    const ChildResult result = runHeadless(
        {"--script", script("echo before\nwait 0.1\nexpect-widget Btn_Nowhere\necho after\n")});
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_EQ(result.out, "before\n");
    EXPECT_NE(result.err.find("velunor: " + scratch_.file("script.txt") +
                              ":3: expect-widget \"Btn_Nowhere\": no visible node of that name "
                              "in the running scene"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("the run ended after 6 frames"), std::string::npos) << result.err;
}

TEST_F(HostEndToEnd, ScriptsSeeTheGamesLogAndWidgetsAsTheyComeAndGo) {
    // The number after wait-widget and wait-no-widget is a limit in seconds, so the script goes on
    // as soon as the widget comes or goes. The expect lines check the state at that moment and do
    // not wait.
    const ChildResult passes =
        runHeadless({"--script", script("expect-log headless run\n"
                                        "wait-widget Panel_Loading 1\n"
                                        "wait-widget Panel_Home 2\n"
                                        "wait 1\n"
                                        "tap-widget Panel_Start\n"
                                        "wait-widget Panel_Guide 20\n"
                                        "wait-no-widget Panel_Loading 1\n"
                                        "expect-log interstitial ad shown\n"
                                        "expect-store SAVE_ID_INT_GAME_DAYS 1\n")});
    EXPECT_EQ(passes.status, 0) << passes.err;

    const ChildResult fails = runHeadless(
        {"--script", script("expect-log headless run\nwait 0.1\nexpect-log headless run\n")});
    EXPECT_EQ(fails.status, 3) << fails.err;
    EXPECT_NE(fails.err.find("velunor: " + scratch_.file("script.txt") +
                             ":3: expect-log \"headless run\": none of the "),
              std::string::npos)
        << fails.err;
}

TEST_F(HostEndToEnd, AGameExitBeforeTheScriptsLastLineFailsTheScript) {
    // The back key on the loading screen asks to exit; the run ends after that frame.
    const ChildResult cut = runHeadless({"--script", script("back\nwait 1\necho never\n")});
    EXPECT_EQ(cut.status, 3) << cut.err;
    EXPECT_EQ(cut.out, "");
    EXPECT_NE(cut.err.find("velunor: " + scratch_.file("script.txt") +
                           ":3: the run ended (the game asked to exit) before this line ran"),
              std::string::npos)
        << cut.err;

    // The same exit during the script's last line leaves nothing unrun, so the run counts as
    // passed.
    const ChildResult inLastWait = runHeadless({"--script", script("back\nwait 1\n")});
    EXPECT_EQ(inLastWait.status, 0) << inLastWait.err;
    EXPECT_NE(inLastWait.err.find("the game asked to exit"), std::string::npos) << inLastWait.err;
}

TEST_F(HostEndToEnd, TheGameRunsHeadlessWithoutWarnings) {
    const ChildResult result = runHeadless({"--seconds", "1", "--seed", "7", "--lang", "zh"});
    EXPECT_EQ(result.status, 0) << result.err;
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the offending lines.
    EXPECT_EQ(problemLines(result.err), std::vector<std::string>{});
    EXPECT_NE(result.err.find("the run ended after 60 frames: the run's length is reached"),
              std::string::npos)
        << result.err;
}

TEST_F(HostEndToEnd, AScriptFromStandardInputPrintsTheSceneAndQuits) {
    // With "-" as the script's name, its text comes from the child's standard input.
    const ChildResult result =
        runHeadless({"--script", "-"}, "echo hello there\nprint-scene\nquit\necho never\n");
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out);
    // Has to stop the test on failure, because lines[0] and lines[1] are read below.
    ASSERT_GE(lines.size(), 2u) << result.out;
    EXPECT_EQ(lines[0], "hello there");
    // The first scene at the root: a class name, then the fields, not indented.
    EXPECT_NE(lines[1].find(" name=\""), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find(" tag="), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find(" visible=true"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].front(), ' ');
    // Unlike an exit by the game, quit may leave lines unrun and the status is still 0.
    EXPECT_EQ(result.out.find("never"), std::string::npos);
    EXPECT_NE(result.err.find("the script said quit"), std::string::npos);
}

TEST_F(HostEndToEnd, PrintStoreListsTheStoreSortedAfterTheRun) {
    // The keys are out of order in the file, so a listing in file order would fail the sorting
    // check. The text value holds a real line break, which must be printed as \n to keep one entry
    // on one line.
    scratch_.write("data/KeyValueStore.json",
                   "{\n"
                   "  \"b.count\": -5,\n"
                   "  \"a.flag\": true,\n"
                   "  \"c.ratio\": 2.0,\n"
                   "  \"d.text\": \"two\\nlines\"\n"
                   "}\n");
    const ChildResult result = runHeadless({"--frames", "2", "--print-store"});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out);
    // Looks for single lines instead of comparing the whole output, so that the game may add
    // entries of its own.
    for (const char* line : {"a.flag=true", "b.count=-5", "c.ratio=2.0", "d.text=two\\nlines"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end())) << result.out;
    for (const std::string& line : lines) {
        EXPECT_NE(line.find('='), std::string::npos) << line;
    }
}

TEST_F(HostEndToEnd, ShotsArePicturesOfTheFrameSize) {
    const std::string during = scratch_.file("during.png");
    const std::string atExit = scratch_.file("exit.png");
    // Takes one picture from the script while the game runs and one through --shot at the end.
    // Both must have the size given with --window, not the default 960 x 640.
    const ChildResult result = runHeadless({"--window", "480x320", "--shot", atExit, "--script",
                                            script("wait 0.05\nshot " + during + "\nwait 0.05\n")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(pictureSize(during), std::make_pair(480, 320));
    EXPECT_EQ(pictureSize(atExit), std::make_pair(480, 320));
}

TEST_F(HostEndToEnd, AShotThatCannotBeWrittenFailsTheRun) {
    // The name ends in .png and passes the option check, so the failure comes only when the
    // picture is written. That makes it status 1 and not 2.
    const ChildResult result =
        runHeadless({"--frames", "1", "--shot", scratch_.file("no/such/folder/a.png")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("velunor: --shot: cannot write"), std::string::npos) << result.err;
}

TEST_F(HostEndToEnd, WithoutADisplayTheWindowSuggestsHeadless) {
    // Does not use runHeadless(), since a window must be attempted. SDL_VIDEODRIVER is removed as
    // well: a value such as dummy in the caller's environment would let SDL start without a
    // display.
    const ChildResult result =
        runChild(HOST_PROGRAM, {.arguments = {"--data", scratch_.file("data")},
                                .environment = {{"DISPLAY", std::nullopt},
                                                {"WAYLAND_DISPLAY", std::nullopt},
                                                {"SDL_VIDEODRIVER", std::nullopt}}});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("velunor: no display"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
}

// The stand-in game asks for a video at launch; the host plays it for 60 frames, reports from
// its own thread after frame 60, and the game's entry point hands it to the engine thread, where
// it arrives at the start of frame 61 (the director counts a frame when it ends, so 60).
TEST_F(HostEndToEnd, AWatchedVideoReachesTheEngineThreadAsANotification) {
    // The run must go past frame 61 for the notification to arrive, and 90 frames leave room for
    // that.
    const ChildResult result =
        runHeadless({"--frames", "90", "--print-store"}, {}, SEAM_HOST_PROGRAM);
    EXPECT_EQ(result.status, 0) << result.err;
    // The whole output is compared, so an extra key fails the test as much as a missing one.
    EXPECT_EQ(result.out,
              "seam.report.fromHostThread=true\n"
              "seam.video.frame=60\n"
              "seam.video.onEngineThread=true\n"
              "seam.video.ready=true\n"
              "seam.video.watched=Video_Reward\n");
    EXPECT_EQ(problemLines(result.err), std::vector<std::string>{});
}

TEST_F(HostEndToEnd, VideosCanFailOrBeMissing) {
    const ChildResult failing =
        runHeadless({"--frames", "90", "--print-store", "--video-fails"}, {}, SEAM_HOST_PROGRAM);
    // A failed video is an ordinary outcome for the game, so the run itself still ends with 0. The
    // key appears under failed, and there is no watched or frame entry.
    EXPECT_EQ(failing.status, 0) << failing.err;
    EXPECT_EQ(failing.out,
              "seam.report.fromHostThread=true\n"
              "seam.video.failed=Video_Reward\n"
              "seam.video.ready=true\n");
    const ChildResult missing =
        runHeadless({"--frames", "90", "--print-store", "--no-video"}, {}, SEAM_HOST_PROGRAM);
    EXPECT_EQ(missing.status, 0) << missing.err;
    // Without a video the game is told that none is ready, and no report of any kind follows.
    EXPECT_EQ(missing.out, "seam.video.ready=false\n");
}

class HostWindow : public HostEndToEnd {
  protected:
    // A skip or a fatal failure in here keeps googletest from running the test body, so the window
    // tests can rely on a display with a name.
    void SetUp() override {
        display_ = std::make_unique<test::VirtualDisplay>();
        if (display_->isMissing()) {
            GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
        }
        ASSERT_FALSE(display_->name().empty()) << display_->serverLog();
    }
    ChildOptions windowRun(std::vector<std::string> arguments) {
        // --headless is left out, and a run without it opens a window.
        arguments.insert(arguments.begin(), {"--data", scratch_.file("data")});
        // SDL and the X libraries keep allocations until exit that the leak checker would
        // report as ours; window runs check for leaks nowhere else either.
        return {.arguments = arguments,
                .environment = {{"DISPLAY", display_->name()},
                                {"WAYLAND_DISPLAY", std::nullopt},
                                {"SDL_VIDEODRIVER", std::nullopt},
                                {"SDL_AUDIODRIVER", "dummy"},
                                {"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"}}};
    }

    std::unique_ptr<test::VirtualDisplay> display_;
};

TEST_F(HostWindow, AScriptedWindowRunShowsFramesAndQuitsCleanly) {
    const std::string shot = scratch_.file("window.png");
    const ChildResult result = runChild(
        HOST_PROGRAM, windowRun({"--window", "640x400", "--script",
                                 script("tap 100 100\nwait 1\nshot " + shot + "\nquit\n")}));
    EXPECT_EQ(result.status, 0) << "display " << display_->name() << "\n" << result.err;
    EXPECT_NE(result.err.find("window open: 640 x 400"), std::string::npos) << result.err;
    // The single second of waiting accounts for all 60 frames; the tap, the shot and quit add
    // none.
    EXPECT_NE(result.err.find("the run ended after 60 frames: the script said quit"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(pictureSize(shot), std::make_pair(640, 400));
}

TEST_F(HostWindow, AQuitRequestClosesTheWindowCleanly) {
    // Uses ChildProcess directly because the test has to act while the program runs. If the
    // assertion below returns early, the destructor kills the child.
    test::ChildProcess host(HOST_PROGRAM, windowRun({"--print-store"}));
    // The signal must not be sent before the window exists, or the test would exercise the
    // start-up instead of the closing.
    ASSERT_TRUE(
        host.waitFor(test::ChildProcess::Stream::Err, "window open", std::chrono::seconds(60)))
        << host.err();
    // About a second of play, then the desktop asks the program to quit (as closing would).
    usleep(1000 * 1000);
    // SDL turns SIGTERM into a quit event, so the program can end in its normal way. Death by the
    // signal itself would show as status 128 + 15 = 143.
    host.sendSignal(SIGTERM);
    const ChildResult result = host.finish();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("the window was closed"), std::string::npos) << result.err;
    EXPECT_FALSE(result.out.empty());  // the store listing at a clean exit
}

}  // namespace
}  // namespace velunor::host
