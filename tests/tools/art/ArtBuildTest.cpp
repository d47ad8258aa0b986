// The art folder's build: drawings rendered to mirrored paths, sheets packed from the manifest,
// and the check that finds missing, stale and undrawable pictures, each in one line.
#include <gtest/gtest.h>

#include <filesystem>

#include "ArtBuild.h"
#include "ArtPicture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScratchFolder.h"

namespace art {
namespace {

using Lines = std::vector<std::string>;

// Drives the art build from end to end on small one-colour squares, whose size and pixels are
// known exactly. Each test writes drawings into the scratch art/ folder, renders them into res/,
// and then reads the pictures back or changes one side and runs the check. Both render and check
// return their problems as lines, so an empty list means success. The sheet test also loads its
// result through the engine's own frame cache.
std::string square(int side, const char* fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(side) +
           "\" height=\"" + std::to_string(side) +
           "\"><rect width=\"100%\" height=\"100%\" fill=\"" + fill + "\"/></svg>";
}

// Each test gets its own fixture object and so its own empty pair of art/ and res/ folders.
class ArtBuildFolders : public engine::testing::EngineTest {
  protected:
    // Writing the same name again replaces the drawing but leaves its picture alone, which is how
    // the tests make a picture stale.
    std::string art(const std::string& name, const std::string& text) {
        return folder_.write("art/" + name, text);
    }
    // Gives a new ArtBuild over the same two folders, so a later check shares nothing with the
    // object that rendered except the files on disk.
    ArtBuild build() { return ArtBuild(folder_.file("art"), folder_.file("res")); }
    // The reason for a failed read is dropped: a missing picture and an unreadable one both come
    // back as an empty optional.
    std::optional<ArtPicture> committed(const std::string& name) {
        std::string error;
        return ArtPicture::readPng(folder_.file("res/" + name), error);
    }

    velunor::test::ScratchFolder folder_;
};

TEST_F(ArtBuildFolders, RendersEachDrawingToItsMirroredPathAndThenChecksClean) {
    art("ui/guide/ring.svg", square(6, "#FFD23F"));
    art("imgs/common/coin.svg", square(4, "#40A040"));
    ArtBuild renderer = build();
    EXPECT_EQ(renderer.render(), Lines{});
    EXPECT_EQ(renderer.drawingCount(), 2u);
    const std::optional<ArtPicture> ring = committed("ui/guide/ring.png");
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->width(), 6);
    // The far corner of the 6x6 picture, so the fill has to reach the last row and column.
    EXPECT_EQ(ring->pixelAt(5, 5), (Rgba{0xFF, 0xD2, 0x3F, 255}));
    ASSERT_TRUE(committed("imgs/common/coin.png"));
    EXPECT_EQ(build().check(), Lines{});
}

// The a_ to e_ prefixes fix the order in which the problems are expected, so each can be checked
// by its index.
TEST_F(ArtBuildFolders, CheckReportsEachMissingStaleOrUndrawablePictureOnce) {
    art("a_missing.svg", square(4, "#FF0000"));
    art("b_stale.svg", square(4, "#FF0000"));
    art("c_resized.svg", square(4, "#FF0000"));
    art("d_broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><g>");
    art("e_fine.svg", square(4, "#FF0000"));
    const Lines rendered = build().render();
    // One broken drawing gives one line and does not stop the others: e_fine, which follows it, is
    // still rendered and read back below.
    ASSERT_EQ(rendered.size(), 1u);
    // rfind with position 0 tests for a prefix, so the parser's own wording after the bracket
    // stays open.
    EXPECT_EQ(rendered[0].rfind("art: \"d_broken.svg\": malformed SVG (", 0), 0u) << rendered[0];
    std::filesystem::remove(folder_.file("res/a_missing.png"));
    // The drawing changed colour since its picture was rendered.
    art("b_stale.svg", square(4, "#0000FF"));
    art("c_resized.svg", square(5, "#FF0000"));
    // A picture put under res/ by hand, with no drawing.
    folder_.write("res/ui/pasted.png", folder_.read("res/e_fine.png"));
    const Lines problems = build().check();
    const std::string hint = " (render the art again: build the velunor_art target)";
    // Six pictures or drawings are in play, and only e_fine has nothing to report.
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0], "art: \"a_missing.png\": not found" + hint);
    // All 4 x 4 = 16 pixels went from red to blue.
    EXPECT_EQ(problems[1], "art: \"b_stale.png\": 16 of 16 pixels differ from its drawing" + hint);
    // When the sizes differ, the line gives both sizes and no pixel count.
    EXPECT_EQ(problems[2], "art: \"c_resized.png\": is 4x4, its drawing 5x5" + hint);
    // This drawing has no picture either, yet it gives just the parse error and no second "not
    // found" line.
    EXPECT_EQ(problems[3].rfind("art: \"d_broken.svg\": malformed SVG (", 0), 0u) << problems[3];
    EXPECT_EQ(problems[4],
              "art: \"ui/pasted.png\": no drawing under art/ makes it (every picture is drawn, see "
              "docs/art.md)");
}

// A background the game asks for as ".jpg" is drawn as "<name>.jpg.svg" and checked like any
// other picture; a ".jpg" put under res/ by hand has no drawing.
TEST_F(ArtBuildFolders, ADrawingNamedAfterAJpgPictureMakesThatPicture) {
    // Only the last extension is taken off, so bg.jpg.svg makes bg.jpg and not bg.jpg.png.
    art("imgs/home/bg.jpg.svg", square(4, "#6EB6E8"));
    EXPECT_EQ(build().render(), Lines{});
    // readPng succeeds here, so the data is PNG in spite of the .jpg name.
    const std::optional<ArtPicture> background = committed("imgs/home/bg.jpg");
    ASSERT_TRUE(background);
    EXPECT_EQ(background->width(), 4);
    EXPECT_FALSE(committed("imgs/home/bg.jpg.png"));
    EXPECT_EQ(build().check(), Lines{});

    // The copy has the bytes of a rendered picture, so it is reported only because no drawing maps
    // to its name.
    folder_.write("res/imgs/home/pasted.jpg", folder_.read("res/imgs/home/bg.jpg"));
    art("imgs/home/bg.jpg.svg", square(4, "#FF0000"));
    const Lines problems = build().check();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0],
              "art: \"imgs/home/bg.jpg\": 16 of 16 pixels differ from its drawing (render the art "
              "again: build the velunor_art target)");
    EXPECT_EQ(problems[1].rfind("art: \"imgs/home/pasted.jpg\": no drawing", 0), 0u) << problems[1];
}

TEST_F(ArtBuildFolders, ManifestPacksDrawingsIntoASheetTheFrameCacheReads) {
    art("ui/shop/tools/scissors.svg", square(10, "#E04040"));
    art("ui/shop/tools/chalk.svg", square(6, "#4080E0"));
    art("ui/shop/door.svg", square(3, "#000000"));
    // Sheet paths in the manifest are relative to res/, drawing paths to art/. The door is not
    // listed and so becomes a picture of its own.
    art("sheets.json", R"({"sheets": [{"sheet": "ui/shop/tools.plist",
        "drawings": ["ui/shop/tools/scissors.svg", "ui/shop/tools/chalk.svg"]}]})");
    ArtBuild renderer = build();
    EXPECT_EQ(renderer.render(), Lines{});
    EXPECT_EQ(renderer.sheetCount(), 1u);
    // The count takes in the two drawings packed into the sheet as well as the loose door.
    EXPECT_EQ(renderer.drawingCount(), 3u);
    EXPECT_TRUE(committed("ui/shop/door.png"));
    EXPECT_FALSE(committed("ui/shop/tools/scissors.png"));  // frames are only in the sheet
    EXPECT_EQ(build().check(), Lines{});

    // The cache is given a relative plist path below, so the resource root has to point at the
    // scratch res/ first.
    engine::FileUtils::getInstance()->setResourceRoot(folder_.file("res"));
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/shop/tools.plist"));
    const std::optional<ArtPicture> texture = committed("ui/shop/tools.png");
    ASSERT_TRUE(texture);
    struct Frame {
        const char* name;
        int side;
        Rgba colour;
    };
    for (const Frame& frame : {Frame{"scissors.png", 10, {0xE0, 0x40, 0x40, 255}},
                               Frame{"chalk.png", 6, {0x40, 0x80, 0xE0, 255}}}) {
        // Frames are looked up by bare file name with .png in place of .svg, without the drawing's
        // folder.
        const engine::SpriteFrame* found = cache->findSpriteFrame(frame.name);
        ASSERT_NE(found, nullptr) << frame.name;
        const engine::Rect rect = found->getRect();
        EXPECT_EQ(rect.size.width, frame.side) << frame.name;
        EXPECT_EQ(rect.size.height, frame.side) << frame.name;
        const int x = static_cast<int>(rect.origin.x);
        const int y = static_cast<int>(rect.origin.y);
        EXPECT_EQ(texture->pixelAt(x, y), frame.colour) << frame.name;
        // First and last pixel of the frame together show that it is neither shifted nor cut: for
        // the 6-pixel chalk the second one is at x + 5, y + 5.
        EXPECT_EQ(texture->pixelAt(x + frame.side - 1, y + frame.side - 1), frame.colour);
        // The padding around a frame stays clear.
        EXPECT_EQ(texture->pixelAt(x - 1, y), Rgba{}) << frame.name;
    }
    // These are shared by the whole process; resetting them keeps this test's frames, textures and
    // root from reaching later tests.
    engine::SpriteFrameCache::reset();
    engine::TextureCache::reset();
    engine::FileUtils::getInstance()->reset();

    // A frame drawn again makes the committed sheet stale.
    art("ui/shop/tools/chalk.svg", square(6, "#40E080"));
    const Lines problems = build().check();
    ASSERT_EQ(problems.size(), 1u);
    // 36 is the chalk's 6 x 6 area: the scissors still match. The sheet's total pixel count is
    // left open by the prefix test.
    EXPECT_EQ(problems[0].rfind("art: \"ui/shop/tools.png\": 36 of ", 0), 0u) << problems[0];
}

TEST_F(ArtBuildFolders, ManifestFaultsAreEachOneLine) {
    // Two drawings with one file name in different folders: harmless as loose pictures, but a
    // clash as frames of one sheet, since both would be "a.png".
    art("a.svg", square(2, "#000000"));
    art("b/a.svg", square(2, "#000000"));
    struct Case {
        const char* manifest;
        const char* line;
    };
    // Each manifest holds a single fault. In the first, offset 12 is the length of the text, the
    // point where it breaks off.
    const Case cases[] = {
        {"{\"sheets\": [", "art: \"sheets.json\": malformed JSON at offset 12"},
        {"[]", "art: \"sheets.json\": needs an object with a \"sheets\" array"},
        {R"({"sheets": [{"sheet": "x.plist"}]})",
         "art: \"sheets.json\": sheet 1 needs a \"sheet\" text and a \"drawings\" array"},
        {R"({"sheets": [{"sheet": "../x.plist", "drawings": []}]})",
         "art: \"sheets.json\": sheet \"../x.plist\" must be a .plist path inside res/ (no "
         "\"..\")"},
        {R"({"sheets": [{"sheet": "x.plist", "drawings": ["/etc/a.svg"]}]})",
         "art: \"sheets.json\": sheet \"x.plist\": drawing \"/etc/a.svg\" must be an .svg path "
         "inside art/"},
        {R"({"sheets": [{"sheet": "x.plist", "drawings": ["a.svg", "b/a.svg"]}]})",
         "art: \"b/a.svg\": frame \"a.png\" is twice in sheet \"x.plist\""},
        {R"({"sheets": [{"sheet": "x.plist", "drawings": ["a.svg"]},
                        {"sheet": "y.plist", "drawings": ["a.svg"]}]})",
         "art: \"a.svg\": is in two sheets, \"x.plist\" and \"y.plist\""},
        {R"({"sheets": [{"sheet": "x.plist", "drawings": ["gone.svg"]}]})",
         "art: \"gone.svg\": not found"},
    };
    for (const Case& c : cases) {
        // Overwrites the manifest of the case before, while the two drawings stay in place for all
        // cases.
        art("sheets.json", c.manifest);
        const Lines problems = build().render();
        // Exactly one line is allowed, so a fault must not set off follow-up problems.
        ASSERT_EQ(problems.size(), 1u) << c.manifest;
        EXPECT_EQ(problems[0].rfind(c.line, 0), 0u) << problems[0];
    }
}

}  // namespace
}  // namespace art
