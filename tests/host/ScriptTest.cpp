// Reading scripts, and running them against a small scene: touches, keys, checks and waits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Layer.h"
#include "host/LogRecorder.h"
#include "host/Script.h"
#include "host/ScriptRunner.h"
#include "host/ShiftedClock.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScratchFolder.h"

namespace velunor::host {
namespace {

// Gives the commands of a script that must parse. A mistake is reported as a test failure and
// yields an empty list, so callers check the size with ASSERT before they index into it.
std::vector<ScriptCommand> parseOk(std::string_view text) {
    ParsedScript parsed = parseScript(text, "s.txt");
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::get<std::vector<ScriptCommand>>(parsed);
}

TEST(ScriptParsing, ReadsEveryCommandWithItsArguments) {
    const std::vector<ScriptCommand> commands = parseOk(
        "# a comment\n"
        "\n"
        "wait 1.5\n"
        "  tap 10 -20.5   # after the command\n"
        "down\t1 2\n"  // a tab separates words too
        "move +3 4\n"
        "up 5 6\n"
        "drag 1 2 3 4 0.25\n"
        "back\n"
        "tap-widget Btn Start\n"
        "expect-widget Img_Door\n"
        "expect-no-widget Img_Door\n"
        "shot pictures/a.png\n"
        "print-scene\n"
        "echo   hello  world \n"
        "echo\n"
        "quit\r\n");
    ASSERT_EQ(commands.size(), 15u);
    EXPECT_EQ(commands[0].verb, ScriptVerb::Wait);
    EXPECT_EQ(commands[0].seconds, 1.5);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[1].verb, ScriptVerb::Tap);
    EXPECT_EQ(commands[1].point, engine::Vec2(10.0f, -20.5f));
    EXPECT_EQ(commands[2].verb, ScriptVerb::Down);
    EXPECT_EQ(commands[2].point, engine::Vec2(1.0f, 2.0f));
    EXPECT_EQ(commands[3].verb, ScriptVerb::Move);
    // A leading plus sign is accepted, so "+3" reads as 3.
    EXPECT_EQ(commands[3].point, engine::Vec2(3.0f, 4.0f));
    EXPECT_EQ(commands[4].verb, ScriptVerb::Up);
    EXPECT_EQ(commands[5].verb, ScriptVerb::Drag);
    EXPECT_EQ(commands[5].point, engine::Vec2(1.0f, 2.0f));
    EXPECT_EQ(commands[5].to, engine::Vec2(3.0f, 4.0f));
    EXPECT_EQ(commands[5].seconds, 0.25);
    EXPECT_EQ(commands[6].verb, ScriptVerb::Back);
    EXPECT_EQ(commands[7].verb, ScriptVerb::TapWidget);
    // The name is the whole rest of the line, so it may contain spaces and needs no quotes.
    EXPECT_EQ(commands[7].text, "Btn Start");
    EXPECT_EQ(commands[8].verb, ScriptVerb::ExpectWidget);
    EXPECT_EQ(commands[9].verb, ScriptVerb::ExpectNoWidget);
    EXPECT_EQ(commands[10].text, "pictures/a.png");
    EXPECT_EQ(commands[11].verb, ScriptVerb::PrintScene);
    // Spaces at both ends are trimmed, but the two spaces between the words are kept. An echo with
    // nothing after it is valid and has an empty text.
    EXPECT_EQ(commands[12].text, "hello  world");
    EXPECT_EQ(commands[13].text, "");
    // This line ends in a carriage return and a newline. The carriage return must not count as an
    // argument, or quit would be refused for having something after it.
    EXPECT_EQ(commands[14].verb, ScriptVerb::Quit);
    EXPECT_EQ(commands[14].line, 17);
}

TEST(ScriptParsing, ReadsTheWidgetStoreLogClockAndSeedCommands) {
    const std::vector<ScriptCommand> commands = parseOk(
        "drag-widget Img_Cloth Img_Bag 0.5\n"
        "drag-widget-by Btn Start -10 20.5 1\n"
        "wait-widget Panel_Guide 10\n"
        "wait-no-widget Panel Loading 2.5\n"
        "expect-store Day 3\n"
        "expect-store Name  Mei  Ling \n"
        "expect-store Empty\n"
        "expect-log the home screen is not built\n"
        "clock 86400\n"
        "seed 4294967295\n");
    ASSERT_EQ(commands.size(), 10u);
    EXPECT_EQ(commands[0].verb, ScriptVerb::DragWidget);
    // With two names on one line a space has to separate them, so here each name is a single word,
    // unlike in the commands that take one name.
    EXPECT_EQ(commands[0].text, "Img_Cloth");
    EXPECT_EQ(commands[0].other, "Img_Bag");
    EXPECT_EQ(commands[0].seconds, 0.5);
    EXPECT_EQ(commands[1].verb, ScriptVerb::DragWidgetBy);
    // The last three words are the numbers and all that comes before them is the name, which is
    // why "Btn Start" may keep its space. The waits below do the same with their one number.
    EXPECT_EQ(commands[1].text, "Btn Start");
    EXPECT_EQ(commands[1].to, engine::Vec2(-10.0f, 20.5f));
    EXPECT_EQ(commands[1].seconds, 1.0);
    EXPECT_EQ(commands[2].verb, ScriptVerb::WaitWidget);
    EXPECT_EQ(commands[2].text, "Panel_Guide");
    EXPECT_EQ(commands[2].seconds, 10.0);
    EXPECT_EQ(commands[3].verb, ScriptVerb::WaitNoWidget);
    EXPECT_EQ(commands[3].text, "Panel Loading");
    EXPECT_EQ(commands[3].seconds, 2.5);
    EXPECT_EQ(commands[4].verb, ScriptVerb::ExpectStore);
    // The key is the first word and the value is the rest of the line, trimmed at its ends only:
    // "Mei  Ling" keeps both inner spaces. A key with no value expects the empty string.
    EXPECT_EQ(commands[4].text, "Day");
    EXPECT_EQ(commands[4].other, "3");
    EXPECT_EQ(commands[5].other, "Mei  Ling");
    EXPECT_EQ(commands[6].text, "Empty");
    EXPECT_EQ(commands[6].other, "");
    EXPECT_EQ(commands[7].verb, ScriptVerb::ExpectLog);
    EXPECT_EQ(commands[7].text, "the home screen is not built");
    EXPECT_EQ(commands[8].verb, ScriptVerb::Clock);
    EXPECT_EQ(commands[8].seconds, 86400.0);
    EXPECT_EQ(commands[9].verb, ScriptVerb::Seed);
    // This is the largest value an unsigned 32-bit number can hold. One more, 4294967296, is
    // refused among the mistakes below.
    EXPECT_EQ(commands[9].seed, 4294967295u);
}

TEST(ScriptParsing, ThePartAfterAHashIsAComment) {
    const std::vector<ScriptCommand> commands = parseOk("echo one # two\n");
    ASSERT_EQ(commands.size(), 1u);
    // The space before the hash goes too: the text is "one", not "one ".
    EXPECT_EQ(commands[0].text, "one");
}

TEST(ScriptParsing, AMistakeNamesTheLineAndWhatIsWrong) {
    // Each text holds one mistake, and its message is compared whole, so a change of wording in
    // the parser has to be made here as well. Verbs are case-sensitive ("Wait" is unknown), and
    // "nan" and the overflowing "1e999" are refused as numbers.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"jump 1 2", "s.txt:1: unknown command \"jump\""},
        {"\n\ntap 1", "s.txt:3: tap takes two numbers: X Y"},
        {"tap 1 2 3", "s.txt:1: tap takes two numbers: X Y"},
        {"tap one 2", "s.txt:1: tap: \"one\" is not a number"},
        {"tap nan 2", "s.txt:1: tap: \"nan\" is not a number"},
        {"tap 1e999 2", "s.txt:1: tap: \"1e999\" is not a number"},
        {"wait", "s.txt:1: wait takes one number: seconds"},
        {"wait -1", "s.txt:1: wait: seconds must be 0 or more"},
        {"drag 1 2 3 4", "s.txt:1: drag takes five numbers: X1 Y1 X2 Y2 SECONDS"},
        {"drag 1 2 3 4 -0.5", "s.txt:1: drag: seconds must be 0 or more"},
        {"back now", "s.txt:1: back takes nothing after it"},
        {"quit 0", "s.txt:1: quit takes nothing after it"},
        {"tap-widget", "s.txt:1: tap-widget takes a widget name"},
        {"expect-widget  # nothing", "s.txt:1: expect-widget takes a widget name"},
        {"shot a.jpg", "s.txt:1: shot takes a file name ending in .png"},
        {"Wait 1", "s.txt:1: unknown command \"Wait\""},
        {"drag-widget A 1",
         "s.txt:1: drag-widget takes FROM TO SECONDS (two names of one word each)"},
        {"drag-widget A B C 1",
         "s.txt:1: drag-widget takes FROM TO SECONDS (two names of one word each)"},
        {"drag-widget A B soon", "s.txt:1: drag-widget: \"soon\" is not a number"},
        {"drag-widget A B -1", "s.txt:1: drag-widget: seconds must be 0 or more"},
        {"drag-widget-by 1 2 3", "s.txt:1: drag-widget-by takes NAME DX DY SECONDS"},
        {"drag-widget-by A 1 x 3", "s.txt:1: drag-widget-by: \"x\" is not a number"},
        {"wait-widget Door", "s.txt:1: wait-widget takes NAME SECONDS"},
        {"wait-no-widget 3", "s.txt:1: wait-no-widget takes NAME SECONDS"},
        {"wait-widget Door -2", "s.txt:1: wait-widget: seconds must be 0 or more"},
        {"expect-store", "s.txt:1: expect-store takes KEY VALUE"},
        {"expect-log", "s.txt:1: expect-log takes the text to look for"},
        {"clock", "s.txt:1: clock takes one number: seconds"},
        {"clock -60", "s.txt:1: clock: seconds must be 0 or more"},
        {"seed", "s.txt:1: seed takes a whole number from 0 to 4294967295"},
        {"seed -1", "s.txt:1: seed takes a whole number from 0 to 4294967295"},
        {"seed 4294967296", "s.txt:1: seed takes a whole number from 0 to 4294967295"},
        {"seed 1.5", "s.txt:1: seed takes a whole number from 0 to 4294967295"},
        {"seed 1 2", "s.txt:1: seed takes a whole number from 0 to 4294967295"},
        {"repeat\nend", "s.txt:1: repeat takes a whole number from 1 to 10000"},
        {"repeat 0\nend", "s.txt:1: repeat takes a whole number from 1 to 10000"},
        {"repeat 2.5\nend", "s.txt:1: repeat takes a whole number from 1 to 10000"},
        {"repeat 10001\nend", "s.txt:1: repeat takes a whole number from 1 to 10000"},
        {"echo a\nend", "s.txt:2: end without a repeat"},
        {"repeat 2\nend now", "s.txt:2: end takes nothing after it"},
        {"repeat 2\nrepeat 3\nend\necho a", "s.txt:1: repeat without an end"},
        {"repeat 10000\nrepeat 10000\nwait 1\nend\nend",
         "s.txt:5: the repeats make more than 1000000 commands"},
    };
    for (const auto& c : cases) {
        ParsedScript parsed = parseScript(c.text, "s.txt");
        // This must be an ASSERT: std::get in the next line would throw if the script had parsed
        // after all.
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.text;
        EXPECT_EQ(std::get<ScriptError>(parsed).message, c.message);
    }
}

TEST(ScriptParsing, ARepeatBlockRunsItsCommandsThatOftenAndNests) {
    const std::vector<ScriptCommand> commands =
        parseOk("echo a\nrepeat 2\nclock 2\nrepeat 2 # inner\nwait 0.5\nend\nend\necho b\n");
    // Repeats are unrolled while parsing. The inner block gives two waits, so one outer round is a
    // clock and two waits; two rounds make six commands, and the echoes around them make eight.
    // Each copy keeps the line it was written on.
    const std::vector<std::pair<ScriptVerb, int>> expected = {
        {ScriptVerb::Echo, 1}, {ScriptVerb::Clock, 3}, {ScriptVerb::Wait, 5},
        {ScriptVerb::Wait, 5}, {ScriptVerb::Clock, 3}, {ScriptVerb::Wait, 5},
        {ScriptVerb::Wait, 5}, {ScriptVerb::Echo, 8},
    };
    ASSERT_EQ(commands.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(commands[i].verb, expected[i].first) << i;
        EXPECT_EQ(commands[i].line, expected[i].second) << i;
    }
    EXPECT_DOUBLE_EQ(commands[2].seconds, 0.5);
    // An empty block is no mistake and simply adds no command.
    EXPECT_TRUE(parseOk("repeat 3\nend\n").empty());
}

TEST(ScriptParsing, StandardInputIsNamedSo) {
    // The path "-" stands for standard input, and messages spell that out instead of showing the
    // dash.
    ParsedScript parsed = parseScript("nope", "-");
    EXPECT_EQ(std::get<ScriptError>(parsed).message, "standard input:1: unknown command \"nope\"");
}

// Scripts in memory by path, for include; a missing one reads as the file reader says.
ScriptFileReader filesOf(std::map<std::string, std::string> files) {
    // The map is moved into the function, so the reader owns its files and stays usable after
    // filesOf returns. Paths are looked up by their exact text, so a test passes only if the
    // parser asks for the tidied path, such as "plays/b.road" and not "plays/roads/../b.road".
    return [files = std::move(files)](
               const std::string& path) -> std::variant<std::string, ScriptError> {
        const auto found = files.find(path);
        if (found == files.end()) {
            // No place is given here. The parser puts the including file, the line and "include: "
            // in front of this text.
            return ScriptError{"cannot open the script \"" + path + "\""};
        }
        return found->second;
    };
}

// "FILE:LINE verb text" for each command, to compare what include and repeat made.
std::vector<std::string> placesOf(const ParsedScript& parsed) {
    std::vector<std::string> places;
    // A failed parse is reported here and gives an empty list, so the caller's comparison fails
    // too and the log shows the reason.
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        ADD_FAILURE() << error->message;
        return places;
    }
    for (const ScriptCommand& command : std::get<std::vector<ScriptCommand>>(parsed)) {
        // Only echo shows its text. Other verbs come out as "other", so scripts meant for this
        // helper mark their places with echo.
        places.push_back(
            command.file + ":" + std::to_string(command.line) + " " +
            (command.verb == ScriptVerb::Echo ? "echo " + command.text : std::string("other")));
    }
    return places;
}

TEST(ScriptParsing, IncludePutsTheFilesLinesInItsPlaceFromBesideTheIncluder) {
    const ScriptFileReader files = filesOf({
        {"plays/roads/a.road", "echo a1\n\n# nothing\ninclude ../b.road\necho a2"},
        {"plays/b.road", "echo b1"},
        {"c.road", "echo c1"},
    });
    EXPECT_EQ(
        placesOf(
            parseScript("echo before\ninclude roads/a.road\necho after", "plays/s.play", files)),
        (std::vector<std::string>{"plays/s.play:1 echo before", "plays/roads/a.road:1 echo a1",
                                  "plays/b.road:1 echo b1", "plays/roads/a.road:5 echo a2",
                                  "plays/s.play:3 echo after"}));
    // Standard input includes from the current folder.
    EXPECT_EQ(placesOf(parseScript("include c.road", "-", files)),
              (std::vector<std::string>{"c.road:1 echo c1"}));
}

TEST(ScriptParsing, IncludeReadsFilesBesideTheScriptOnDisk) {
    const test::ScratchFolder scratch;
    scratch.write("roads/a.road", "echo from the road\n");
    const std::string play = scratch.write("s.play", "include roads/a.road\n");
    // With no reader passed, the parser reads from the disk. The script text itself comes from the
    // argument; the path of s.play serves to find the folder and to name the place in messages.
    EXPECT_EQ(placesOf(parseScript("include roads/a.road\n", play)),
              (std::vector<std::string>{scratch.file("roads/a.road") + ":1 echo from the road"}));

    // A folder is no script, named as it or as an include.
    ParsedScript folder = parseScript("include roads", play);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(folder));
    EXPECT_EQ(std::get<ScriptError>(folder).message,
              play + ":1: include: cannot read the script \"" + scratch.file("roads") + "\"");
    // Asked directly, the reader gives the bare reason, without the place that the parser adds for
    // an include.
    const auto source = readScriptSource(scratch.file("roads"));
    ASSERT_TRUE(std::holds_alternative<ScriptError>(source));
    EXPECT_EQ(std::get<ScriptError>(source).message,
              "cannot read the script \"" + scratch.file("roads") + "\"");
}

TEST(ScriptParsing, AnIncludeInARepeatBlockRunsThatOften) {
    EXPECT_EQ(
        placesOf(parseScript("repeat 2\ninclude r.road\nend\necho after", "s.play",
                             filesOf({{"r.road", "echo r"}}))),
        (std::vector<std::string>{"r.road:1 echo r", "r.road:1 echo r", "s.play:4 echo after"}));
}

TEST(ScriptParsing, IncludeMistakesNameTheFileAndLine) {
    // The file that includes itself is stopped by the limit on nesting, and the mistake is placed
    // on the include line inside that file, not on the one in s.play that led to it.
    const ScriptFileReader files = filesOf({
        {"plays/self.road", "echo\ninclude self.road"},
        {"plays/bad.road", "echo fine\nwait soon"},
        {"plays/open.road", "repeat 2\necho"},
        {"plays/end.road", "end"},
    });
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"include", "plays/s.play:1: include takes a file name"},
        {"echo\ninclude gone.road",
         "plays/s.play:2: include: cannot open the script "
         "\"plays/gone.road\""},
        {"include self.road",
         "plays/self.road:2: include: includes nest deeper than 8 (does a file include itself?)"},
        {"include bad.road", "plays/bad.road:2: wait: \"soon\" is not a number"},
        // A repeat block opens and ends in one file.
        {"repeat 2\ninclude open.road\nend", "plays/open.road:1: repeat without an end"},
        {"repeat 2\ninclude end.road\nend", "plays/end.road:1: end without a repeat"},
    };
    // Mistakes inside an included file carry that file's own name and line. Only a file that
    // cannot be read is blamed on the line that asked for it.
    for (const auto& c : cases) {
        ParsedScript parsed = parseScript(c.text, "plays/s.play", files);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.text;
        EXPECT_EQ(std::get<ScriptError>(parsed).message, c.message) << c.text;
    }
}

// A scene with a touchable layer and a key listener that record what reaches them.
class ScriptRunnerTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = runEmptyScene();
        // The pad covers x from 100 to 300 and y from 50 to 150, so its centre is (200, 100). The
        // expected touch points in the tests below rest on these numbers.
        pad_ = engine::LayerColor::create(engine::Color4B::WHITE, 200.0f, 100.0f);
        pad_->setPosition({100.0f, 50.0f});
        pad_->setName("Pad");
        scene_->addChild(pad_);

        auto* touches = engine::EventListenerTouchOneByOne::create();
        // Returning false leaves the touch unclaimed, so its moves and its end do not arrive here
        // either. A tap outside the pad therefore records nothing at all, not even an "up".
        touches->onTouchBegan = [this](engine::Touch* touch, engine::EventTouch*) {
            if (!pad_->getBoundingBox().containsPoint(touch->getLocation())) {
                return false;
            }
            record("down", touch->getLocation());
            return true;
        };
        // There is no check against the pad here: once claimed, a touch is recorded wherever it
        // goes, which lets the drag tests end far outside.
        touches->onTouchMoved = [this](engine::Touch* touch, engine::EventTouch*) {
            record("move", touch->getLocation());
        };
        touches->onTouchEnded = [this](engine::Touch* touch, engine::EventTouch*) {
            record("up", touch->getLocation());
        };
        engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(touches,
                                                                                       pad_);
        auto* keys = engine::EventListenerKeyboard::create();
        // Only the release is recorded, so one press of a key leaves one entry.
        keys->onKeyReleased = [this](engine::KeyCode key, engine::EventKeyboard*) {
            events_.push_back(std::string("key ") + engine::keyCodeName(key));
        };
        engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys,
                                                                                       scene_);
        // From here on the recorder keeps the log, including lines that a test writes itself
        // before it runs a script.
        logRecorder_ = std::make_unique<LogRecorder>();
        engine::setClock(&clock_);
    }

    void TearDown() override {
        // The engine was given the address of a member, so it must let go of it before the fixture
        // is destroyed.
        engine::setClock(nullptr);
        // The runner goes first because its callbacks reach into the recorder and the other
        // members. The recorder follows before the engine is torn down, so that the sink it
        // replaced is back in place by then.
        runner_.reset();
        logRecorder_.reset();
        EngineTest::TearDown();
    }

    // A node of that name and size at `position` in the scene.
    engine::Node* addNode(const std::string& name, const engine::Vec2& position,
                          const engine::Size& size = {20.0f, 10.0f}) {
        auto* node = engine::Node::create();
        node->setName(name);
        node->setPosition(position);
        node->setContentSize(size);
        scene_->addChild(node);
        return node;
    }

    // Runs `change` once `seconds` of game time from now.
    void after(float seconds, std::function<void()> change) {
        // The counter gives every change its own key (change0, change1 and so on), so two changes
        // waiting on the same scene cannot be taken for one another.
        scheduler()->scheduleOnce([change](float) { change(); }, scene_, seconds, false,
                                  "change" + std::to_string(changes_++));
    }

    void expectFailure(const std::string& script, const std::string& message) {
        // An ASSERT in a helper leaves only the helper, not the test. It also keeps failure() from
        // being read for a run that did not fail.
        ASSERT_EQ(run(script), ScriptRunner::Status::Failed) << script;
        EXPECT_EQ(runner_->failure().status, ExitStatus::ExpectationFailed) << script;
        EXPECT_EQ(runner_->failure().message, message);
    }

    void record(const char* what, const engine::Vec2& at) {
        // An entry looks like "move 121,70 @0": the point rounded to whole numbers, then the count
        // of frames stepped so far. The count shows whether two events came in the same frame or
        // how many frames lay between them.
        events_.push_back(std::string(what) + " " + std::to_string(std::lround(at.x)) + "," +
                          std::to_string(std::lround(at.y)) + " @" +
                          std::to_string(director()->getTotalFrames()));
    }

    // Runs the script to its end the way the host does: prepare, step, repeat.
    ScriptRunner::Status run(std::string_view text, int maxFrames = 1000) {
        // Every run gets a new runner, but the events, the output, the log, the clock and the
        // frame count carry over from one run to the next within a test.
        runner_ = std::make_unique<ScriptRunner>(
            parseOk(text), "s.txt",
            ScriptServices{
                .saveShot = [this](const std::string& path) -> std::optional<std::string> {
                    shots_.push_back(path);
                    // No value means the shot was saved; a string would be the reason why it was
                    // not.
                    return std::nullopt;
                },
                .output = &output_,
                .takeLogLines = [this] { return logRecorder_->takeLines(); },
                .advanceClock = [this](double seconds) { clock_.advance(seconds); }});
        for (int frame = 0; frame < maxFrames; ++frame) {
            // One call runs commands until one of them needs a frame or the script ends. Touches
            // are sent in here, before the step, which is why those of the first call are recorded
            // at frame 0.
            const ScriptRunner::Status status = runner_->prepareFrame();
            if (status != ScriptRunner::Status::NeedsFrame) {
                return status;
            }
            stepFrames(1);
        }
        // The limit keeps a script that never ends from hanging the tests. At 60 frames a second,
        // 1000 frames are a little under 17 seconds of game time.
        ADD_FAILURE() << "the script did not end";
        return ScriptRunner::Status::NeedsFrame;
    }

    // The scene and the pad are plain pointers that the fixture never frees; they belong to the
    // engine.
    engine::Scene* scene_ = nullptr;
    engine::LayerColor* pad_ = nullptr;
    std::vector<std::string> events_;
    std::vector<std::string> shots_;
    std::ostringstream output_;
    std::unique_ptr<LogRecorder> logRecorder_;
    ShiftedClock clock_;
    int changes_ = 0;
    // Declared after the members its callbacks use, so it would also be destroyed before them.
    std::unique_ptr<ScriptRunner> runner_;
};

TEST_F(ScriptRunnerTest, WaitStepsItsFramesBeforeTheNextCommand) {
    EXPECT_EQ(run("wait 0.5\ntap 150 60\nwait 0\nwait 0.01\ntap 150 60"),
              ScriptRunner::Status::Finished);
    // At 60 frames a second, 0.5 s is 30 frames. A wait of 0 takes none, and 0.01 s, less than one
    // frame, is rounded up to a whole one, so the second tap comes at frame 31. Both halves of a
    // tap fall in the same frame.
    EXPECT_EQ(events_, (std::vector<std::string>{"down 150,60 @30", "up 150,60 @30",
                                                 "down 150,60 @31", "up 150,60 @31"}));
    EXPECT_EQ(director()->getTotalFrames(), 31u);
}

TEST_F(ScriptRunnerTest, DownMoveAndUpAreSingleEventsAtDesignPoints) {
    // None of these commands needs a frame, so all of them run in one call. The 121 in the result
    // is 120.9 rounded by the recording, not by the runner.
    EXPECT_EQ(run("down 110 60\nmove 120.9 70\nup 130 80\ntap 10 10"),
              ScriptRunner::Status::Finished);
    // The tap at (10, 10) lies outside the pad and reaches nobody.
    EXPECT_EQ(events_,
              (std::vector<std::string>{"down 110,60 @0", "move 121,70 @0", "up 130,80 @0"}));
}

TEST_F(ScriptRunnerTest, DragMovesOnceAFrameAndEndsOnItsEndPoint) {
    EXPECT_EQ(run("drag 100 50 160 80 0.05"), ScriptRunner::Status::Finished);
    // 0.05 s is three frames, so each move covers a third of the way: 20 across and 10 up. The
    // first move goes out together with the press, and the release waits until a frame has run
    // with the touch at its end point.
    EXPECT_EQ(events_,
              (std::vector<std::string>{"down 100,50 @0", "move 120,60 @0", "move 140,70 @1",
                                        "move 160,80 @2", "up 160,80 @3"}));
    EXPECT_EQ(director()->getTotalFrames(), 3u);
}

TEST_F(ScriptRunnerTest, ADragOfNoTimeStillPassesItsEndPoint) {
    // Even with no time there is one move to the end point and one frame before the release, so
    // the scene sees the touch there before it is lifted.
    EXPECT_EQ(run("drag 100 50 160 80 0"), ScriptRunner::Status::Finished);
    EXPECT_EQ(events_,
              (std::vector<std::string>{"down 100,50 @0", "move 160,80 @0", "up 160,80 @1"}));
}

TEST_F(ScriptRunnerTest, BackReleasesTheBackKey) {
    EXPECT_EQ(run("back"), ScriptRunner::Status::Finished);
    EXPECT_EQ(events_, (std::vector<std::string>{"key Back"}));
}

TEST_F(ScriptRunnerTest, TapWidgetTapsTheCentreOfTheFrontMostVisibleNode) {
    auto* covered = engine::Node::create();
    covered->setName("Pad");
    // This node's centre is (5, 5), outside the pad. Had the command picked it, the tap would have
    // reached nobody and no event would be recorded.
    covered->setContentSize({10.0f, 10.0f});
    scene_->addChild(covered, -1);  // behind the pad
    EXPECT_EQ(run("tap-widget Pad"), ScriptRunner::Status::Finished);
    EXPECT_EQ(events_, (std::vector<std::string>{"down 200,100 @0", "up 200,100 @0"}));
}

TEST_F(ScriptRunnerTest, ExpectationsHoldOrFailWithTheReason) {
    EXPECT_EQ(run("expect-widget Pad\nexpect-no-widget Door\necho ok"),
              ScriptRunner::Status::Finished);
    EXPECT_EQ(output_.str(), "ok\n");

    const struct {
        std::string script;
        std::string message;
    } failures[] = {
        {"expect-widget Door",
         "s.txt:1: expect-widget \"Door\": no visible node of that name in the running scene"},
        {"echo first\nexpect-no-widget Pad",
         "s.txt:2: expect-no-widget \"Pad\": a visible LayerColor of that name is in the running "
         "scene"},
        {"tap-widget Door",
         "s.txt:1: tap-widget \"Door\": no visible node of that name in the running scene"},
    };
    for (const auto& c : failures) {
        ASSERT_EQ(run(c.script), ScriptRunner::Status::Failed) << c.script;
        EXPECT_EQ(runner_->failure().status, ExitStatus::ExpectationFailed);
        EXPECT_EQ(runner_->failure().message, c.message);
    }
}

TEST_F(ScriptRunnerTest, AHiddenNodeOrAHiddenAncestorDoesNotCount) {
    auto* panel = engine::Node::create();
    auto* door = engine::Node::create();
    door->setName("Door");
    panel->addChild(door);
    scene_->addChild(panel);
    panel->setVisible(false);
    // The door's own flag is still on here; it is the hidden panel above it that makes the
    // expectation hold.
    EXPECT_EQ(run("expect-no-widget Door"), ScriptRunner::Status::Finished);
    panel->setVisible(true);
    EXPECT_EQ(run("expect-widget Door"), ScriptRunner::Status::Finished);
    door->setVisible(false);
    EXPECT_EQ(run("expect-widget Door"), ScriptRunner::Status::Failed);
}

TEST_F(ScriptRunnerTest, QuitStopsTheScriptAndLaterCommandsDoNotRun) {
    EXPECT_EQ(run("echo a\nquit\necho b"), ScriptRunner::Status::Quit);
    EXPECT_EQ(output_.str(), "a\n");
    // The end is final: asked again, the runner still answers Quit.
    EXPECT_EQ(runner_->prepareFrame(), ScriptRunner::Status::Quit);
}

TEST_F(ScriptRunnerTest, ShotAndPrintSceneUseTheHost) {
    EXPECT_EQ(run("shot a.png\nprint-scene"), ScriptRunner::Status::Finished);
    // The path reaches the host exactly as the script wrote it.
    EXPECT_EQ(shots_, (std::vector<std::string>{"a.png"}));
    EXPECT_EQ(output_.str(),
              "Scene name=\"\" tag=-1 pos=(0,0) size=(960,640) visible=true\n"
              "  LayerColor name=\"Pad\" tag=-1 pos=(100,50) size=(200,100) visible=true\n");
}

TEST_F(ScriptRunnerTest, AShotThatCannotBeWrittenFailsTheRun) {
    // Built by hand because the fixture's saveShot always succeeds. The callbacks left empty are
    // for commands that this script does not use.
    ScriptRunner runner(
        parseOk("shot a.png\necho never"), "s.txt",
        ScriptServices{
            .saveShot = [](const std::string&) { return std::optional<std::string>("disk full"); },
            .output = &output_,
            .takeLogLines = {},
            .advanceClock = {}});
    EXPECT_EQ(runner.prepareFrame(), ScriptRunner::Status::Failed);
    // A shot that cannot be saved is an ordinary Failure, kept apart from ExpectationFailed, which
    // is for a script whose checks do not hold.
    EXPECT_EQ(runner.failure().status, ExitStatus::Failure);
    EXPECT_EQ(runner.failure().message, "s.txt:1: shot: disk full");
    EXPECT_EQ(output_.str(), "");
}

TEST_F(ScriptRunnerTest, ARunCutShortNamesTheFirstLineThatNeverRan) {
    ScriptRunner runner(
        parseOk("wait 1\n\necho later"), "s.txt",
        ScriptServices{.saveShot = {}, .output = &output_, .takeLogLines = {}, .advanceClock = {}});
    ASSERT_EQ(runner.prepareFrame(), ScriptRunner::Status::NeedsFrame);
    const std::optional<ScriptFailure> cut = runner.cutShort();
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->status, ExitStatus::ExpectationFailed);
    EXPECT_EQ(cut->message, "s.txt:3: the run ended (the game asked to exit) before this line ran");

    EXPECT_EQ(run("echo a\nwait 0.1"), ScriptRunner::Status::Finished);
    // A script that ran to its end has nothing left over, so there is no failure to report.
    EXPECT_FALSE(runner_->cutShort().has_value());
}

TEST_F(ScriptRunnerTest, AFailureInAnIncludedFileNamesThatFileAndLine) {
    ParsedScript parsed =
        parseScript("echo a\ninclude r.road\necho b", "s.play",
                    filesOf({{"r.road", "echo r\nexpect-widget Door\nwait 1\necho later"}}));
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    const ScriptServices services{
        .saveShot = {}, .output = &output_, .takeLogLines = {}, .advanceClock = {}};
    ScriptRunner failing(std::get<std::vector<ScriptCommand>>(parsed), "s.play", services);
    EXPECT_EQ(failing.prepareFrame(), ScriptRunner::Status::Failed);
    EXPECT_EQ(
        failing.failure().message,
        "r.road:2: expect-widget \"Door\": no visible node of that name in the running scene");

    addNode("Door", {10.0f, 10.0f});
    ScriptRunner cut(std::get<std::vector<ScriptCommand>>(parsed), "s.play", services);
    ASSERT_EQ(cut.prepareFrame(), ScriptRunner::Status::NeedsFrame);
    ASSERT_TRUE(cut.cutShort().has_value());
    EXPECT_EQ(cut.cutShort()->message,
              "r.road:4: the run ended (the game asked to exit) before this line ran");
}

TEST_F(ScriptRunnerTest, DragWidgetGoesFromCentreToCentreOnceAFrame) {
    addNode("Bin", {400.0f, 300.0f});  // its centre is (410, 305)
    EXPECT_EQ(run("drag-widget Pad Bin 0.05"), ScriptRunner::Status::Finished);
    // The way is 210 across and 205 up, in three moves. The thirds are (270, 168.33) and (340,
    // 236.67), which the recording rounds to 168 and 237.
    EXPECT_EQ(events_,
              (std::vector<std::string>{"down 200,100 @0", "move 270,168 @0", "move 340,237 @1",
                                        "move 410,305 @2", "up 410,305 @3"}));
}

TEST_F(ScriptRunnerTest, DragWidgetByEndsAtTheOffsetFromTheCentre) {
    EXPECT_EQ(run("drag-widget-by Pad 30 -60 0"), ScriptRunner::Status::Finished);
    // From the centre (200, 100) the offset leads to (230, 40), below the pad's lower edge at 50.
    // The touch was claimed on the pad, so it is still recorded there.
    EXPECT_EQ(events_,
              (std::vector<std::string>{"down 200,100 @0", "move 230,40 @0", "up 230,40 @1"}));
}

TEST_F(ScriptRunnerTest, ADragOfAMissingWidgetNamesItAndTouchesNothing) {
    // For a script a hidden node is as good as missing, and the message is the same for both.
    addNode("Hidden", {0.0f, 0.0f})->setVisible(false);
    expectFailure("drag-widget Pad Door 1",
                  "s.txt:1: drag-widget \"Pad\" to \"Door\": no visible node \"Door\" in the "
                  "running scene");
    expectFailure("echo\ndrag-widget Hidden Pad 1",
                  "s.txt:2: drag-widget \"Hidden\" to \"Pad\": no visible node \"Hidden\" in "
                  "the running scene");
    expectFailure("drag-widget-by Door 1 1 1",
                  "s.txt:1: drag-widget-by \"Door\": no visible node \"Door\" in the running "
                  "scene");
    // The pad was there to be pressed in the first script, yet nothing was: both ends are looked
    // up before the touch goes down, so a failed drag leaves no finger on the screen.
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(director()->getTotalFrames(), 0u);
}

TEST_F(ScriptRunnerTest, WaitWidgetStepsFramesUntilTheNodeShowsOrGoes) {
    engine::Node* door = addNode("Door", {0.0f, 0.0f});
    door->setVisible(false);
    after(0.5f, [door] { door->setVisible(true); });
    EXPECT_EQ(run("wait-widget Door 2\necho open"), ScriptRunner::Status::Finished);
    EXPECT_EQ(output_.str(), "open\n");
    const uint64_t shownAt = director()->getTotalFrames();
    // Half a second is 30 frames. One frame either way is allowed, since the timer adds up
    // fractions of a second and may fire a frame early or late.
    EXPECT_GE(shownAt, 29u);
    EXPECT_LE(shownAt, 31u);

    // Removal may free the node, so `door` is not used after this run. The quarter second is 15
    // frames, again with one to spare on each side.
    after(0.25f, [door] { door->removeFromParent(); });
    EXPECT_EQ(run("wait-no-widget Door 2"), ScriptRunner::Status::Finished);
    EXPECT_GE(director()->getTotalFrames(), shownAt + 14);
    EXPECT_LE(director()->getTotalFrames(), shownAt + 16);
}

TEST_F(ScriptRunnerTest, AWidgetWaitThatHoldsAlreadyTakesNoFrame) {
    // The condition is looked at before any frame is stepped, so a wait that is already satisfied
    // costs nothing and even a limit of 0 seconds passes.
    EXPECT_EQ(run("wait-widget Pad 1\nwait-no-widget Door 1\nwait-widget Pad 0"),
              ScriptRunner::Status::Finished);
    EXPECT_EQ(director()->getTotalFrames(), 0u);
}

TEST_F(ScriptRunnerTest, AWidgetWaitThatRunsOutOfTimeFailsWithTheReason) {
    expectFailure("echo first\nwait-widget Door 0.5\necho never",
                  "s.txt:2: wait-widget \"Door\": no visible node of that name in the running "
                  "scene after 0.5 s");
    // The wait uses up its whole limit, 30 frames for 0.5 s, before it fails, and the echo after
    // it does not run.
    EXPECT_EQ(director()->getTotalFrames(), 30u);
    EXPECT_EQ(output_.str(), "first\n");
    expectFailure("wait-no-widget Pad 0.1",
                  "s.txt:1: wait-no-widget \"Pad\": a visible LayerColor of that name is still "
                  "in the running scene after 0.1 s");
}

TEST_F(ScriptRunnerTest, ExpectStoreComparesTheValueAsThePrintedStoreWritesIt) {
    const test::ScratchFolder scratch;
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    // The store is pointed at a file in the scratch folder, so the test's keys go there.
    store->setStorePath(scratch.file("KeyValueStore.json"));
    store->setIntegerForKey("Day", 3);
    store->setBoolForKey("Sound", true);
    store->setDoubleForKey("Cash", 2.0);
    store->setStringForKey("Name", "Mei Ling");
    store->setStringForKey("Note", "two\nlines");
    store->setStringForKey("Blank", "");
    store->setIntegerForKey("a=b", 1);
    // Values are compared as printed text: a double keeps its decimal ("2.0") and a line break is
    // written as a backslash and an n. In a key the equals sign is written \x3d. The doubled
    // backslashes here are C++ escapes; the script holds one.
    EXPECT_EQ(run("expect-store Day 3\n"
                  "expect-store Sound true\n"
                  "expect-store Cash 2.0\n"
                  "expect-store Name Mei Ling\n"
                  "expect-store Note two\\nlines\n"
                  "expect-store Blank\n"
                  "expect-store a\\x3db 1\n"),
              ScriptRunner::Status::Finished);

    // The comparison is between texts and not numbers, so "2" does not match a stored 2.0.
    expectFailure("expect-store Day 3\nexpect-store Cash 2",
                  "s.txt:2: expect-store Cash: the store has \"2.0\", the script expects \"2\"");
    expectFailure("expect-store Level 1",
                  "s.txt:1: expect-store Level: the store has no such key, the script expects "
                  "\"1\"");
    // The store is one shared instance, so it is reset for the tests that follow, while the
    // scratch folder still exists.
    store->reset();
}

TEST_F(ScriptRunnerTest, ExpectLogLooksAtTheLinesSinceThePreviousOne) {
    engine::logInfo("game", "the shop opens");
    after(0.1f, [] { engine::logInfo("game", "a customer comes in"); });
    // The text may match any part of a printed line, including its level and tag. The wait of 0.2
    // s outlasts the 0.1 s after which the second message is logged.
    EXPECT_EQ(run("expect-log [info] game: the shop opens\n"
                  "wait 0.2\n"
                  "expect-log customer comes"),
              ScriptRunner::Status::Finished);

    engine::logInfo("game", "the shop opens");
    // Each expect-log uses up the lines it looks at. The first finds the line logged just above;
    // the second has nothing new to search, so the same text fails and the message names the place
    // of the previous look.
    expectFailure("expect-log shop opens\nexpect-log shop opens",
                  "s.txt:2: expect-log \"shop opens\": none of the 0 log lines since the "
                  "expect-log of s.txt:1 contains it");
    // A new runner has no earlier expect-log to name, so it says "the start". The count is 0
    // because the previous scripts have taken the lines.
    expectFailure("echo\nexpect-log the shop closes",
                  "s.txt:2: expect-log \"the shop closes\": none of the 0 log lines since the "
                  "start contains it");
}

TEST_F(ScriptRunnerTest, ClockMovesTheWallClockTheGameReadsForward) {
    const double before = engine::clock().nowSeconds();
    // The two moves add up to 86400.5 seconds, and neither steps a frame.
    EXPECT_EQ(run("clock 86400\nclock 0.5"), ScriptRunner::Status::Finished);
    const double moved = engine::clock().nowSeconds() - before;
    EXPECT_GE(moved, 86400.5);
    EXPECT_LT(moved, 86460.0);  // the system clock goes on meanwhile
}

TEST_F(ScriptRunnerTest, SeedFixesTheRandomDrawsFromThere) {
    // The expected draws are taken from the same generator first, so no fixed numbers are needed.
    // Seeding with 1 afterwards puts it in another state, so the draws can only match if the
    // command really seeds it with 7.
    std::srand(7);
    const int first = std::rand();
    const int second = std::rand();
    std::srand(1);
    EXPECT_EQ(run("seed 7"), ScriptRunner::Status::Finished);
    EXPECT_EQ(std::rand(), first);
    EXPECT_EQ(std::rand(), second);
}

}  // namespace
}  // namespace velunor::host
