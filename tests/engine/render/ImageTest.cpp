// Image files: PNG round trips, JPEG writing, failures that log and return false.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

// Pictures are written into a scratch folder that is also the resource root, and read back by
// their names as content is.
class ImageFiles : public ::testing::Test {
  protected:
    void SetUp() override { FileUtils::getInstance()->setResourceRoot(folder_.path()); }
    void TearDown() override {
        // The texture cache and FileUtils are shared by the whole process, so a texture or a
        // resource root left here would reach the next test.
        TextureCache::reset();
        FileUtils::getInstance()->reset();
    }
    // Where to write `name`; read it back by `name` alone.
    std::string path(const std::string& name) const { return folder_.file(name); }

    // As a member it is destroyed after TearDown has run, so the resource root no longer points to
    // it by then.
    velunor::test::ScratchFolder folder_;
};

TEST_F(ImageFiles, PngRoundTripKeepsEveryByteIncludingAlpha) {
    // The colours are often larger than the alpha, as a premultiplied picture can't have. Pixel
    // (0, 2) is (0, 200, 2, 10); premultiplied, its green would shrink to about 8 and not come
    // back as 200, so equal bytes show that files keep straight alpha.
    auto image = testing::makeImage(5, 3, [](int x, int y) {
        return Color4B{static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100),
                       static_cast<uint8_t>(x + y), static_cast<uint8_t>(x * 60 + 10)};
    });
    ASSERT_TRUE(image->saveToFile(path("a.png")));
    Image loaded;
    ASSERT_TRUE(loaded.initWithImageFile("a.png"));
    EXPECT_EQ(loaded.getWidth(), 5);
    EXPECT_EQ(loaded.getHeight(), 3);
    EXPECT_EQ(loaded.getData(), image->getData());
    // At x = 4, y = 0 the formula gives 4 * 50 = 200, 0, 4 + 0 = 4 and 4 * 60 + 10 = 250.
    EXPECT_EQ(loaded.getPixel(4, 0), (Color4B{200, 0, 4, 250}));
}

TEST_F(ImageFiles, JpegIsWrittenWithoutAlpha) {
    auto image = testing::makeImage(8, 8, [](int, int) { return Color4B{255, 0, 0, 255}; });
    ASSERT_TRUE(image->saveToFile(path("a.jpg")));
    // Read as raw bytes and not through Image: FF D8 FF is how a JPEG file begins.
    std::ifstream in(path("a.jpg"), std::ios::binary);
    unsigned char magic[3] = {};
    in.read(reinterpret_cast<char*>(magic), 3);
    EXPECT_EQ(magic[0], 0xFF);
    EXPECT_EQ(magic[1], 0xD8);
    EXPECT_EQ(magic[2], 0xFF);
}

TEST_F(ImageFiles, FailuresLogOneLineAndReturnFalse) {
    ScopedLogCapture log;
    auto image = testing::makeImage(2, 2, [](int, int) { return Color4B::WHITE; });
    struct Case {
        const char* what;
        bool ok;
        const char* logged;
    };
    std::ofstream(path("broken.png")) << "not a picture";
    // Shared by both failed loads and still empty after them.
    Image target;
    // The five calls run here, in order, while the array is being filled; the loop below only
    // looks at their results. That is why the log capture and broken.png have to come first.
    const Case cases[] = {
        {"jpeg to a missing folder", image->saveToFile(path("none/x.jpg")),
         "x.jpg\": cannot write"},
        {"png to a missing folder", image->saveToFile(path("none/x.png")), "x.png\": cannot write"},
        {"unknown extension", image->saveToFile(path("x.bmp")), "unknown image extension"},
        {"missing file", target.initWithImageFile("missing.png"), "not found"},
        {"not a png", target.initWithImageFile("broken.png"), "not a PNG"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.ok) << c.what;
        EXPECT_EQ(log.count(c.logged), 1u) << c.what;
    }
    // Each text was found once and the total equals the number of cases, so no failure logs a
    // second problem.
    EXPECT_EQ(log.problemCount(), std::size(cases));
    EXPECT_TRUE(target.isEmpty());
}

TEST_F(ImageFiles, PicturesBeyond4096OnASideAreRefusedBeforeDecoding) {
    struct Case {
        int width;
        int height;
        bool loads;
    };
    // The limit is inclusive and applies to each side by itself: 4096 loads and 4097 doesn't, and
    // 1 x 8192 is refused although it has few pixels.
    const Case cases[] = {{4096, 1, true}, {1, 4096, true}, {4097, 1, false}, {1, 8192, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // A new capture for each case, so the counts start at zero.
        ScopedLogCapture log;
        Image made;
        // An image of a refused size can still be made and encoded; the limit belongs to loading.
        ASSERT_TRUE(made.initWithSize(c.width, c.height, Color4B::WHITE));
        const std::vector<uint8_t> png = made.encode(ImageFormat::Png);
        Image loaded;
        EXPECT_EQ(loaded.initWithImageData(png, "big.png"), c.loads);
        EXPECT_EQ(loaded.isEmpty(), !c.loads);
        EXPECT_EQ(log.count("\"big.png\": PNG size " + std::to_string(c.width) + "x" +
                            std::to_string(c.height) + " is refused: at most 4096 on a side"),
                  c.loads ? 0u : 1u);
        EXPECT_EQ(log.problemCount(), c.loads ? 0u : 1u);
    }
}

TEST_F(ImageFiles, TextureCacheSharesLoadsAndDropsUnusedTextures) {
    auto image = testing::makeImage(3, 2, [](int, int) { return Color4B{10, 20, 30, 128}; });
    ASSERT_TRUE(image->saveToFile(path("t.png")));
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* first = cache->addImage("t.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache->addImage("t.png"), first);
    EXPECT_EQ(first->getPixelsWide(), 3);
    EXPECT_EQ(first->getPixelsHigh(), 2);
    // Stored premultiplied: 10 * 128 / 255 = 5.
    EXPECT_EQ(first->getTexels()[0] & 0xFF, 5u);
    {
        // This reference is what makes the texture count as used. When the block ends it is gone,
        // and the next sweep drops the texture.
        RefPtr<Texture2D> held(first);
        cache->removeUnusedTextures();
        EXPECT_EQ(cache->findTexture("t.png"), first);
    }
    cache->removeUnusedTextures();
    // `first` must not be followed after this sweep, so the checks go by name.
    EXPECT_EQ(cache->findTexture("t.png"), nullptr);

    ScopedLogCapture log;
    EXPECT_EQ(cache->addImage("nothing.png"), nullptr);
    EXPECT_EQ(log.problemCount(), 1u);
    // The failed load left no entry behind, and t.png was already swept.
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(ImageFiles, TextureReadsBackAsTheStraightImage) {
    auto image = testing::makeImage(4, 3, [](int x, int y) {
        // Alpha is 255 throughout, so premultiplying changes nothing and the bytes can be compared
        // exactly; with lower alphas rounding would lose some.
        return Color4B{static_cast<uint8_t>(60 * x), 90, static_cast<uint8_t>(100 * y), 255};
    });
    Texture2D texture;
    ASSERT_TRUE(texture.initWithImage(image.get()));
    RefPtr<Image> back(texture.newImage());
    // Drops the reference that newImage handed over; the RefPtr keeps its own.
    back->release();
    EXPECT_EQ(back->getData(), image->getData());
}

}  // namespace
}  // namespace engine
