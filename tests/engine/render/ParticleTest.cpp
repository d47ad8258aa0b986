// Particle systems from files: emission over the duration, drawing, and removal when finished.
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PropertyList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

// Half a second of emission at 20 per second, each particle living 0.25 s, white fading out.
constexpr const char* STARS = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>30</integer>
  <key>duration</key><real>0.5</real>
  <key>emissionRate</key><real>20</real>
  <key>particleLifespan</key><real>0.25</real>
  <key>particleLifespanVariance</key><real>0</real>
  <key>angle</key><real>90</real>
  <key>speed</key><real>40</real>
  <key>gravityx</key><real>0</real>
  <key>gravityy</key><real>-10</real>
  <key>startParticleSize</key><real>6</real>
  <key>finishParticleSize</key><real>2</real>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
  <key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>
  <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
  <key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>0</real>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>1</integer>
  <key>emitterType</key><integer>0</integer>
  <key>textureFileName</key><string>star.png</string>
</dict></plist>)";

class Particles : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setResourceRoot(folder_.path());
        folder_.write("fx/stars.plist", STARS);
        testing::makeImage(4, 4, [](int, int) {
            return Color4B::WHITE;
        })->saveToFile(folder_.file("fx/star.png"));
    }
    void TearDown() override {
        // The texture cache is emptied before the file lookup is reset, so a texture loaded from
        // this test's folder does not stay cached for the next test, which writes the same file
        // names. The base class is torn down last, mirroring SetUp.
        TextureCache::reset();
        FileUtils::getInstance()->reset();
        EngineTest::TearDown();
    }
    // As a fixture member the folder is destroyed after TearDown has run, so its files still exist
    // while the cache and the file lookup are being reset.
    velunor::test::ScratchFolder folder_;
};

TEST_F(Particles, SystemReadsItsFileAndFindsItsTextureBesideIt) {
    ParticleSystem* system = ParticleSystem::create("fx/stars.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 30);
    EXPECT_FLOAT_EQ(system->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 20.0f);
    // The plist says just star.png, while the image lies at fx/star.png under the resource root,
    // so a texture here means the name was resolved against the plist's own folder.
    ASSERT_NE(system->getTexture(), nullptr);
    // (SRC_ALPHA, ONE) on premultiplied fragments is additive: (ONE, ONE).
    EXPECT_EQ(system->getBlendFunc(), (BlendFunc{BlendFactor::One, BlendFactor::One}));
}

// Follows one system through its life. At 20 particles per second for 0.5 s about ten are emitted,
// and the last of them dies near 0.5 + 0.25 = 0.75 s. The three looks at 15, 35 and 55 frames of
// 1/60 s fall during emission, between its end and the last death, and after everything is over.
TEST_F(Particles, SystemRemovesItselfAfterItsDurationWhenAsked) {
    Scene* scene = runEmptyScene();
    ParticleSystem* system = ParticleSystem::create("fx/stars.plist");
    ASSERT_NE(system, nullptr);
    system->setAutoRemoveOnFinish(true);
    system->setPosition(50, 50);
    scene->addChild(system);
    // The weak reference watches the system without keeping it alive, so it turns false once the
    // scene drops the system. The raw pointer may be used only after a check that the weak one
    // still holds.
    WeakRef<ParticleSystem> weak(system);
    stepFrames(15);  // 0.25 s: about five emitted
    ASSERT_TRUE(weak);
    // The bound is below the expected five because the exact count depends on when emission and
    // expiry fall within a frame.
    EXPECT_GE(system->getParticleCount(), 3);
    EXPECT_TRUE(system->isActive());
    // Drawn: the particles are light pixels near the emitter.
    RenderTexture* target = RenderTexture::create(100, 100);
    // Visiting the system between begin and end draws it alone into the 100 x 100 target, with the
    // emitter at its middle.
    target->begin();
    target->visit(system);
    target->end();
    RefPtr<Image> image(target->newImage());
    // The image arrives already owned and the RefPtr adds its own reference; this release gives up
    // the first, leaving the RefPtr as the holder that frees it.
    image->release();
    int lit = 0;
    // Pixels are four bytes with alpha last, so the walk visits bytes 3, 7, 11 and so on, counting
    // pixels that are not fully transparent.
    for (size_t i = 3; i < image->getData().size(); i += 4) {
        lit += image->getData()[i] > 0;
    }
    EXPECT_GT(lit, 10);
    stepFrames(20);  // 0.58 s: stopped, the last particles still alive
    ASSERT_TRUE(weak);
    // The end of emission and the end of the particles are separate: an inactive system must stay
    // in the scene while it still has particles to show.
    EXPECT_FALSE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0);
    stepFrames(20);  // 0.92 s: every particle has died
    // From here on the system may be gone, so only the weak reference and the scene's child list
    // are looked at.
    EXPECT_FALSE(weak);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(Particles, SystemWithoutAutoRemoveStaysAndEndlessSystemsKeepEmitting) {
    Scene* scene = runEmptyScene();
    ParticleSystem* once = ParticleSystem::create("fx/stars.plist");
    ParticleSystem* endless = ParticleSystem::create("fx/stars.plist");
    // Overrides the 0.5 s read from the file, so the two systems differ in nothing but their
    // duration.
    endless->setDuration(ParticleSystem::DURATION_INFINITY);
    scene->addChild(once);
    scene->addChild(endless);
    // 120 frames are 2 s, four times the duration in the file and far beyond the last particle's
    // death.
    stepFrames(120);
    EXPECT_EQ(once->getParent(), scene);
    EXPECT_EQ(once->getParticleCount(), 0);
    EXPECT_TRUE(endless->isActive());
    // A particle lives 0.25 s, so any that is alive after 2 s was emitted recently; the count
    // shows that emission really goes on, beyond what the active flag claims.
    EXPECT_GT(endless->getParticleCount(), 0);
}

// Packs three bytes into a 24-bit number and writes it as four 6-bit digits, with = for digits
// that have no input byte. The single byte 0xFF gives n = 0xFF0000, digits 63 and 48, hence
// "/w==". Empty input gives an empty string.
std::string base64(const std::vector<uint8_t>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes past the end count as zero, and the size tests keep the last group from reading
        // them.
        const uint32_t n = (bytes[i] << 16) | ((i + 1 < bytes.size() ? bytes[i + 1] : 0) << 8) |
                           (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}

// The picture goes through PNG, zlib and base64, the layers the loader has to undo. The file named
// inside.png is never written, so the texture can come only from the embedded data.
TEST_F(Particles, TextureEmbeddedInTheFileIsUnpacked) {
    const std::vector<uint8_t> png = testing::makeImage(2, 2, [](int, int) {
                                         return Color4B{255, 0, 0, 255};
                                     })->encode(ImageFormat::Png);
    std::vector<uint8_t> packed(compressBound(png.size()));
    // Holds the buffer's capacity going in and the compressed length coming out of compress2; the
    // resize afterwards cuts off the unused tail, which must not be encoded.
    uLongf packedSize = packed.size();
    ASSERT_EQ(compress2(packed.data(), &packedSize, png.data(), png.size(), 9), Z_OK);
    packed.resize(packedSize);
    std::string file = STARS;
    // The search text has to match STARS letter for letter: if find came back empty-handed,
    // replace would throw for a position beyond the string.
    file.replace(file.find("<key>textureFileName</key><string>star.png</string>"),
                 std::string("<key>textureFileName</key><string>star.png</string>").size(),
                 "<key>textureFileName</key><string>inside.png</string>"
                 "<key>textureImageData</key><string>" +
                     base64(packed) + "</string>");
    folder_.write("fx/embedded.plist", file);
    ParticleSystem* system = ParticleSystem::create("fx/embedded.plist");
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 2);
    // Red is the lowest byte of a texel and alpha the highest, so opaque red reads 0xFF0000FF.
    EXPECT_EQ(system->getTexture()->getTexels()[0], 0xFF0000FFu);
}

TEST_F(Particles, MissingOrMalformedFilesGiveNull) {
    folder_.write("fx/bad.plist", "<plist><dict><key>maxParticles</key></dict></plist>");
    // Both messages are announced before the calls that log them. The second file exists but has a
    // key without a value, which gives a different message from an absent file.
    expectLogProblem("\"fx/none.plist\": particle file not found");
    expectLogProblem("\"fx/bad.plist\": not a particle definition");
    EXPECT_EQ(ParticleSystem::create("fx/none.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create("fx/bad.plist"), nullptr);
}

TEST_F(Particles, AParticleCountBeyondTheCapIsCappedWithOneLine) {
    struct Case {
        const char* count;
        int total;
        bool logged;
    };
    const Case cases[] = {{"2000000000", ParticleSystem::MAX_PARTICLES, true},
                          {"1e30", ParticleSystem::MAX_PARTICLES, true},
                          {"10000", 10000, false},
                          {"7", 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::string text = STARS;
        // The 21 characters are the length of the replaced element. The count goes back as a real
        // because 1e30 is no integer literal.
        text.replace(text.find("<integer>30</integer>"), 21,
                     std::string("<real>") + c.count + "</real>");
        folder_.write("fx/many.plist", text);
        // Clearing before loading makes the count below cover this case's own lines: one warning
        // when the number was capped, none when it was kept.
        log().clear();
        ParticleSystem* system = ParticleSystem::create("fx/many.plist");
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getTotalParticles(), c.total);
        EXPECT_EQ(log().count("\"maxParticles\"", LogLevel::Warning), c.logged ? 1u : 0u);
        log().clear();
    }
    // The cap also holds for a system made in code, here asked for 1,073,741,824 particles.
    ParticleSystem* coded = ParticleSystem::createWithTotalParticles(1 << 30);
    ASSERT_NE(coded, nullptr);
    EXPECT_EQ(coded->getTotalParticles(), ParticleSystem::MAX_PARTICLES);
}

TEST_F(Particles, ColoursOfNaNOrBeyondTheRangeDrawAsTheirNearestBytes) {
    // A colour channel of NaN reached the byte conversion as NaN: an undefined cast. The start
    // and finish colours are both set, so the channel keeps its value over a particle's life.
    struct Case {
        const char* red;
        uint8_t drawnRed;
    };
    const Case cases[] = {{"nan", 0}, {"1e30", 255}, {"-1e30", 0}, {"inf", 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.red);
        std::string text = STARS;
        // Both ends of the fade get the same red, replaced by matching the key together with its
        // value of 1 as STARS spells it.
        for (const std::string end : {"start", "finish"}) {
            const std::string red = "<key>" + end + "ColorRed</key><real>1</real>";
            text.replace(text.find(red), red.size(),
                         "<key>" + end + "ColorRed</key><real>" + c.red + "</real>");
        }
        folder_.write("fx/odd.plist", text);
        ParticleSystem* system = ParticleSystem::create("fx/odd.plist");
        ASSERT_NE(system, nullptr);
        system->setPosition(50, 50);
        system->resetSystem();
        // Six steps of 1/60 s make 0.1 s, enough for about two particles at 20 per second and well
        // short of their 0.25 s life. The system is updated directly and needs no scene.
        for (int i = 0; i < 6; ++i) {
            system->update(1.0f / 60.0f);
        }
        ASSERT_GT(system->getParticleCount(), 0);
        RenderTexture* target = RenderTexture::create(100, 100);
        target->begin();
        target->visit(system);
        target->end();
        RefPtr<Image> image(target->newImage());
        image->release();
        int lit = 0;
        for (size_t i = 0; i < image->getData().size(); i += 4) {
            // Fully transparent pixels were not touched by a particle, so their red says nothing
            // about the colour.
            if (image->getData()[i + 3] == 0) {
                continue;
            }
            ++lit;
            // Only zero or not zero is compared, since the fading alpha scales the premultiplied
            // red and the exact byte depends on the particle's age.
            EXPECT_EQ(image->getData()[i] > 0, c.drawnRed > 0) << "pixel " << i / 4;
        }
        EXPECT_GT(lit, 0);
    }
}

TEST_F(Particles, NumbersBeyondTheIntRangeAreHeldAtItsEnds) {
    struct Case {
        const char* xml;
        int value;
    };
    // Numbers too large for an int stop at its nearer end, NaN gives the fallback 42 passed to
    // asInt, and fractions are cut towards zero: -2.9 becomes -2 and the text 12.5 becomes 12.
    const Case cases[] = {
        {"<integer>7766666666666666666666666</integer>", std::numeric_limits<int>::max()},
        {"<real>-1e30</real>", std::numeric_limits<int>::min()},
        {"<real>inf</real>", std::numeric_limits<int>::max()},
        {"<real>nan</real>", 42},
        {"<real>-2.9</real>", -2},
        {"<string>12.5</string>", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        PlistValue root;
        std::string error;
        ASSERT_TRUE(PlistValue::parse(std::string("<plist><array>") + c.xml + "</array></plist>",
                                      root, error));
        EXPECT_EQ(root.at(0).asInt(42), c.value);
    }
    // Found by the property-list fuzzer: a blend code far beyond any int.
    std::ifstream in(VELUNOR_RENDER_INPUTS "/particles-huge-blend-code.plist", std::ios::binary);
    ASSERT_TRUE(in);
    folder_.write("fx/found.plist", std::string((std::istreambuf_iterator<char>(in)),
                                                std::istreambuf_iterator<char>()));
    ParticleSystem* system = ParticleSystem::create("fx/found.plist");
    ASSERT_NE(system, nullptr);
    // Nothing is asserted after this point: the test asks that the system load, start and take one
    // step with such a blend code.
    system->resetSystem();
    system->update(1.0f / 60.0f);
    log().clear();
}

}  // namespace
}  // namespace engine
