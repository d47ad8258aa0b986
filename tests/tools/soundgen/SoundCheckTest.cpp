// The sound check over a small resource folder: what it accepts and each fault it reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "OggVorbisFile.h"
#include "SoundCheck.h"
#include "SoundSynth.h"
#include "SoundTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace soundgen {
namespace {

namespace fs = std::filesystem;

// Makes a small resource folder that passes the sound check, then damages it in one way at a time.
// The recipes come from this manifest, their rendered files go under res/, and the table beside
// them names the files the game asks for. The check compares all three, so a case can break a
// file, the table or the match between them. The manifest gives no sample rate, so the files get
// the default one.
constexpr const char* MANIFEST = R"({"sounds": [
    {"file": "sound/effect/sfx_ding.ogg", "seconds": 0.4, "layers": [{"pitch": "A5", "length": 0.3}]},
    {"file": "sound/music/bgm_test.ogg", "seconds": 1.0, "loop": true,
     "layers": [{"pitch": "C4", "length": 1.0}]}]})";

// A row's path is its folder, its name and ".ogg" joined. The third row's "null" stands for no
// file, so no sound is expected for it.
constexpr const char* TABLE = R"([
    {"SoundID": 1, "AndroidFile": "sound/effect/", "MusicFile": "sfx_ding"},
    {"SoundID": 2, "AndroidFile": "sound/music/", "MusicFile": "bgm_test"},
    {"SoundID": 3, "AndroidFile": "sound/effect/", "MusicFile": "null"}])";

class SoundCheckTest : public ::testing::Test {
  protected:
    // Writes the table and both sounds afresh over whatever is there, which lets the fault test
    // call it again to repair the folder.
    void SetUp() override {
        recipes_ = test::recipesOf(MANIFEST);
        folder_.write("res/config/Sound.json", TABLE);
        for (const SoundRecipe& recipe : recipes_) {
            make(recipe, recipe.file);
        }
    }
    // The target is passed apart from the recipe, so a case can put a sound made from a changed
    // recipe where the original belongs.
    void make(const SoundRecipe& recipe, const std::string& file) {
        std::string error;
        ASSERT_TRUE(OggVorbisFile::write(res() / file, SoundSynth::render(recipe),
                                         recipe.sampleRate, recipe.quality, error))
            << error;
    }
    fs::path res() const { return folder_.file("res"); }
    std::vector<std::string> check() const { return SoundCheck::check(recipes_, res()); }

    velunor::test::ScratchFolder folder_;
    std::vector<SoundRecipe> recipes_;
};

TEST_F(SoundCheckTest, MadeFilesPassAndTheTableNamesWhatIsMade) {
    EXPECT_TRUE(check().empty());
    std::vector<std::string> problems;
    // Two files for three rows: the "null" row is left out without being a problem.
    EXPECT_EQ(SoundCheck::tableFiles(res(), problems),
              (std::vector<std::string>{"sound/effect/sfx_ding.ogg", "sound/music/bgm_test.ogg"}));
    EXPECT_TRUE(problems.empty());
}

TEST_F(SoundCheckTest, EachFaultOfAFileIsOneLine) {
    const auto breakDing = [&](const std::function<void()>& damage) {
        damage();
        return check();
    };
    const std::string ding = "sound/effect/sfx_ding.ogg";
    // The damage runs later, inside the loop, on a folder that has just been rebuilt.
    const struct {
        const char* what;
        std::function<void()> damage;
        const char* expected;
    } cases[] = {
        {"missing", [&] { fs::remove(res() / ding); }, "\"sound/effect/sfx_ding.ogg\": missing"},
        {"not Ogg", [&] { folder_.write("res/" + ding, "RIFF....WAVEfmt "); },
         "\"sound/effect/sfx_ding.ogg\": not an Ogg Vorbis file"},
        {"cut short",
         [&] {
             // Only the file's name is expected for a file cut to two thirds, as the reason may
             // depend on where the cut falls.
             const std::string bytes = folder_.read("res/" + ding);
             folder_.write("res/" + ding, bytes.substr(0, bytes.size() * 2 / 3));
         },
         "\"sound/effect/sfx_ding.ogg\": "},
        {"too long",
         [&] {
             SoundRecipe longer = recipes_[0];
             // `recipes_` keeps 0.4 s, so only the file on disk is now twice as long as its recipe
             // says.
             longer.seconds = 0.8;
             make(longer, ding);
         },
         "\"sound/effect/sfx_ding.ogg\": lasts 0.800 s, the manifest says 0.400 s"},
        {"wrong rate",
         [&] {
             SoundRecipe other = recipes_[0];
             // The rate is changed in a copy, so the check still expects the 22050 Hz of the
             // fixture's recipe.
             other.sampleRate = 16000;
             make(other, ding);
         },
         "mono at 22050 Hz"},
        {"unmade row",
         [&] {
             // The new table no longer names the two made sounds, yet just one line is expected: a
             // made file without a row is no fault.
             folder_.write(
                 "res/config/Sound.json",
                 R"([{"SoundID": 9, "AndroidFile": "sound/voice/", "MusicFile": "hello"}])");
         },
         "\"sound/voice/hello.ogg\": named by config/Sound.json but made by no sound manifest"},
        {"no table", [&] { fs::remove(res() / "config/Sound.json"); },
         "config/Sound.json: missing"},
        {"bad table", [&] { folder_.write("res/config/Sound.json", "{}"); },
         "config/Sound.json: not a JSON array of rows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the damage of the case before. Without it the faults would pile up and the count
        // of one below would fail.
        SetUp();
        const auto problems = breakDing(c.damage);
        std::string all;
        for (const std::string& problem : problems) {
            all += problem + "\n";
        }
        // Asserted before problems[0] is read, since the list could be empty.
        ASSERT_EQ(problems.size(), 1u) << all;
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
}

}  // namespace
}  // namespace soundgen
