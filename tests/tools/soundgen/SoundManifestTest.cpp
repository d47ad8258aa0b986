// Reading the sound manifests: each mistake is one line naming the sound and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SoundManifest.h"
#include "SoundTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace soundgen {
namespace {

// Reads manifests from text, from a scratch folder and from the game's own folder, and checks the
// recipes or problem lines that come back. Each reading carries both lists, and an empty problem
// list means that everything was accepted. The mistakes are tried one by one on otherwise valid
// manifests, so exactly one line must result. This helper puts the lines together for failure
// messages, which then show all problems and not just a count.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += line + "\n";
    }
    return all;
}

TEST(SoundManifest, EachMistakeIsOneLineNamingTheSoundAndTheField) {
    // The valid rest of a sound, shared by the cases whose mistake lies in the file name or an
    // extra field. It leaves the sound's object open, so each case closes it with "}]}".
    const std::string tone = R"("seconds": 1, "layers": [{"pitch": 440, "length": 1}])";
    // Positions in the messages count from 0, so the only sound is "sound 0" and its first layer
    // "layer 0". A layer without a wave is a tone and needs a pitch; the noise case has none and
    // is faulted only for giving both filters. A sound with music must not give seconds, as its
    // length follows from its bars.
    const struct {
        std::string json;
        const char* expected;
    } cases[] = {
        {"not json", "test.json: not JSON"},
        {R"({"files": []})", "expected {\"sounds\": [...]}"},
        {R"({"sounds": [{"file": "a.wav", )" + tone + "}]}", "\"file\" must be a relative .ogg"},
        {R"({"sounds": [{"file": "../a.ogg", )" + tone + "}]}", "\"file\" must be a relative .ogg"},
        {R"({"sounds": [{"file": "/a.ogg", )" + tone + "}]}", "\"file\" must be a relative .ogg"},
        {R"({"sounds": [{"file": "a.ogg", "volume": 1, )" + tone + "}]}",
         "sound 0 \"a.ogg\": unknown field \"volume\""},
        {R"({"sounds": [{"file": "a.ogg", "layers": [{"pitch": 440, "length": 1}]}]})",
         "\"seconds\" must be given"},
        {R"({"sounds": [{"file": "a.ogg", "seconds": 1, "layers": [{"pitch": "H4", "length": 1}]}]})",
         "layer 0: \"pitch\" must be Hz or a note"},
        {R"({"sounds": [{"file": "a.ogg", "seconds": 1, "layers": [{"pitch": 440}]}]})",
         "layer 0: \"length\" must be given"},
        {R"({"sounds": [{"file": "a.ogg", "seconds": 1, "layers": [{"length": 1}]}]})",
         "layer 0: \"pitch\" must be given for a tone"},
        {R"({"sounds": [{"file": "a.ogg", "seconds": 1, "layers": [{"wave": "pulse", "pitch": 9, "length": 1}]}]})",
         "\"wave\" must be sine, triangle, square, saw or noise"},
        {R"({"sounds": [{"file": "a.ogg", "seconds": 1, "layers": [{"wave": "noise", "length": 1, "lowpass": 900, "highpass": 90}]}]})",
         "only one of \"lowpass\""},
        {R"({"sounds": [{"file": "a.ogg", "seconds": 1, "layers": [{"pitch": 9, "length": 1, "gain": -1}]}]})",
         "\"gain\" must be a number from 0 to 4"},
        {R"({"sounds": [{"file": "a.ogg", "seconds": 1, "layers": [{"pitch": 9, "length": 1, "repeat": 0}]}]})",
         "\"repeat\" must be a whole number from 1 to 1000"},
        {R"({"sounds": [{"file": "a.ogg", "seconds": 1, "music": {"chords": "C", "parts": [{"role": "pad"}]}}]})",
         "music takes its length from its bars"},
        {R"({"sounds": [{"file": "a.ogg", "music": {"chords": "C Hm", "parts": [{"role": "pad"}]}}]})",
         "music: \"Hm\" is not a chord"},
        {R"({"sounds": [{"file": "a.ogg", "music": {"chords": "C", "parts": [{"role": "drum"}]}}]})",
         "music: part 0: \"role\" must be pad"},
        {R"({"sounds": [{"file": "a.ogg", "music": {"chords": "C", "parts": [{"role": "bass", "pattern": "x.y."}]}}]})",
         "part 0: pattern \"x.y.\" may only hold"},
        {R"({"sounds": [{"file": "a.ogg", "music": {"chords": "C", "parts": [{"role": "melody", "notes": "C5 - Q5"}]}}]})",
         "part 0: \"Q5\" is not a note"},
        {R"({"sounds": [{"file": "a.ogg", "music": {"chords": "C", "parts": []}}]})",
         "\"parts\" must list the instruments"},
    };
    for (const auto& c : cases) {
        // The second argument is only the name to put in the messages; no file of that name is
        // read.
        const ManifestReading reading = SoundManifest::readText(c.json, "test.json");
        // The count comes first, as problems[0] would be out of range on an empty list.
        ASSERT_EQ(reading.problems.size(), 1u) << c.json << "\n" << joined(reading.problems);
        // The expected text may stand anywhere in the line, so most cases leave out the part that
        // names the sound.
        EXPECT_NE(reading.problems[0].find(c.expected), std::string::npos)
            << reading.problems[0] << "\nexpected: " << c.expected;
    }
}

TEST(SoundManifest, FolderReadsEveryManifestAndRefusesAFileMadeTwice) {
    velunor::test::ScratchFolder folder;
    const std::string sound =
        R"({"file": "%s", "seconds": 1, "layers": [{"pitch": 440, "length": 1}]})";
    // Puts the file name in place of the two characters "%s" in a copy of the template, then wraps
    // it as a whole manifest with one sound.
    const auto manifest = [&](const std::string& file) {
        std::string text = sound;
        text.replace(text.find("%s"), 2, file);
        return R"({"sounds": [)" + text + "]}";
    };
    folder.write("sounds/a.json", manifest("x/one.ogg"));
    folder.write("sounds/b.json", manifest("x/two.ogg"));
    // Files without the .json extension are passed over; read as a manifest, this one would add a
    // problem.
    folder.write("sounds/notes.txt", "not a manifest");
    ManifestReading reading = SoundManifest::readFolder(folder.file("sounds"));
    EXPECT_TRUE(reading.problems.empty()) << joined(reading.problems);
    ASSERT_EQ(reading.recipes.size(), 2u);
    // Recipes come in the order of the manifest names, a.json before b.json, and each keeps the
    // full path of the manifest it came from.
    EXPECT_EQ(reading.recipes[0].file, "x/one.ogg");
    EXPECT_EQ(reading.recipes[1].manifest, folder.file("sounds/b.json"));

    // The clash is between a.json and c.json, so the duplicate test has to span the whole folder
    // and not just one manifest.
    folder.write("sounds/c.json", manifest("x/one.ogg"));
    reading = SoundManifest::readFolder(folder.file("sounds"));
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_NE(reading.problems[0].find("\"x/one.ogg\" is listed more than once"),
              std::string::npos);

    // A folder that does not exist is a problem line of its own, not an empty success.
    EXPECT_EQ(SoundManifest::readFolder(folder.file("missing")).problems.size(), 1u);
}

// Runs on the real manifests, whose folder comes in through a macro, so a change to the game's
// music can fail this test with no change in code.
TEST(SoundManifest, TheGamesMusicLoopsLastTenToThirtySeconds) {
    const ManifestReading reading = SoundManifest::readFolder(VELUNOR_SOUND_MANIFESTS);
    EXPECT_TRUE(reading.problems.empty()) << joined(reading.problems);
    int loops = 0;
    for (const SoundRecipe& recipe : reading.recipes) {
        // Only sounds composed from chords and parts are measured; effects built from layers may
        // be shorter than 10 s.
        if (recipe.music) {
            ++loops;
            EXPECT_GE(recipe.seconds, 10.0) << recipe.file;
            EXPECT_LE(recipe.seconds, 30.0) << recipe.file;
        }
    }
    // Without this the test would pass on a folder with no music at all, since the loop would have
    // checked nothing.
    EXPECT_GT(loops, 0);
}

}  // namespace
}  // namespace soundgen
