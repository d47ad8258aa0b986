// The rasteriser on real pixels: coverage, sampling, tinting, blending, scissor and stencil.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>

#include "engine/base/Log.h"
#include "engine/render/PixelLanes.h"
#include "engine/render/RasterSpans.h"
#include "tests/engine/render/LaneOperations.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using render_detail::BlendKind;
using render_detail::blendPixel;
using render_detail::packPixel;
using testing::Canvas;
using testing::makeTexture;

// At full alpha the straight and the premultiplied form are the same bytes, so these can be
// compared directly with what the canvas stores.
constexpr Color4B RED{255, 0, 0, 255};
constexpr Color4B GREEN{0, 255, 0, 255};
constexpr Color4B BLUE{0, 0, 255, 255};

// 32.32 fixed point, as the span loops step texel positions.
int64_t toFixed32(double v) {
    // 4294967296 is 2^32, so the upper half holds the whole texel and the lower half the fraction:
    // 1.5 becomes 0x180000000. The value must stay within about 2^31 texels either way to fit.
    return static_cast<int64_t>(std::llround(v * 4294967296.0));
}

// The spans' texel source over a width x height texture: clamped, the sprite is the sheet
// rectangle [3, 33] x [2, 26]; repeated, the whole texture tiles.
render_detail::TexelSource sheetSource(const std::vector<uint32_t>& texels, int width, int height,
                                       bool repeat) {
    render_detail::TexelSource src;
    // The source keeps a bare pointer, so the vector must outlive it and must not be resized
    // meanwhile.
    src.texels = texels.data();
    src.width = width;
    src.height = height;
    src.repeatS = src.repeatT = repeat;
    // Clamped, the rectangle leaves a border of the 37 x 29 textures outside it: three columns on
    // either side and two rows above and below. Texels from there may not be sampled, and as they
    // are noise, a wrong clamp would show up in the comparison.
    src.minX = repeat ? 0 : 3;
    src.maxX = repeat ? width - 1 : 33;
    src.minY = repeat ? 0 : 2;
    src.maxY = repeat ? height - 1 : 26;
    return src;
}

// Leaves the texture at its default, which draws a plain fill. The colour is given straight and is
// premultiplied on the way to the canvas.
TexturedQuad solidQuad(Rect rect, Color4B color) {
    TexturedQuad quad;
    quad.quad = rect;
    quad.color = color;
    return quad;
}

// A pixel belongs to the quad when its centre does: with x from 2 to 6, the centres 2.5 to 5.5 are
// inside, so columns 2 to 5 are drawn and no edge is partly covered.
TEST(Rasterizer, QuadCoversThePixelsWhoseCentresLieInside) {
    Canvas canvas(10, 10);
    canvas.renderer().drawQuad(solidQuad({2.0f, 3.0f, 4.0f, 4.0f}, RED));
    int covered = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 3 && y < 7;
            EXPECT_EQ(canvas.colorAt(x, y), inside ? RED : Color4B::TRANSPARENT) << x << "," << y;
            covered += inside;
        }
    }
    EXPECT_EQ(covered, 16);
    // Half a pixel off the grid: the centres at x = 2.5 .. 5.5 are still the ones inside.
    Canvas shifted(10, 10);
    // The quad now runs from 2.4 to 6.4, still past the centre 2.5 and short of 6.5, so the same
    // columns are filled.
    shifted.renderer().drawQuad(solidQuad({2.4f, 3.0f, 4.0f, 1.0f}, RED));
    EXPECT_EQ(shifted.colorAt(2, 3), RED);
    EXPECT_EQ(shifted.colorAt(5, 3), RED);
    EXPECT_EQ(shifted.colorAt(6, 3), Color4B::TRANSPARENT);
}

// Texture rows count from the top while canvas rows count from the bottom, so the texture's first
// row must land on the higher canvas row.
TEST(Rasterizer, TextureShowsUprightWithItsTopRowAtTheTop) {
    // 2x2 texture: top row red, green; bottom row blue, white.
    auto texture = makeTexture(2, 2, [](int x, int y) {
        if (y == 0) {
            return x == 0 ? RED : GREEN;
        }
        return x == 0 ? BLUE : Color4B::WHITE;
    });
    Canvas canvas(4, 4);
    TexturedQuad quad;
    quad.texture = texture.get();
    quad.textureRect = {0, 0, 2, 2};
    quad.quad = {0, 0, 2, 2};
    // Moving the quad by one pixel leaves a free border in the 4 x 4 canvas, where a picture that
    // is misplaced or too large would show.
    quad.transform = AffineTransform::translation(1, 1);
    canvas.renderer().drawQuad(quad);
    EXPECT_EQ(canvas.colorAt(1, 2), RED);
    EXPECT_EQ(canvas.colorAt(2, 2), GREEN);
    EXPECT_EQ(canvas.colorAt(1, 1), BLUE);
    EXPECT_EQ(canvas.colorAt(2, 1), Color4B::WHITE);
    EXPECT_EQ(canvas.colorAt(0, 0), Color4B::TRANSPARENT);
    EXPECT_EQ(canvas.colorAt(3, 3), Color4B::TRANSPARENT);
}

// The sheet is blue wherever the wanted picture is not, so a texel fetched from beside the
// rectangle is recognised by its colour.
TEST(Rasterizer, TextureRectFlipsAndSheetRotationPickTheRightTexels) {
    // A 3x2 sheet; the picture of interest is the 2x1 rect at (1, 0): red then green.
    auto sheet = makeTexture(3, 2, [](int x, int y) {
        if (y == 0 && x == 1) {
            return RED;
        }
        if (y == 0 && x == 2) {
            return GREEN;
        }
        return BLUE;
    });
    struct Case {
        const char* name;
        bool flipX;
        Color4B left, right;
    };
    for (const Case& c : {Case{"plain", false, RED, GREEN}, Case{"flipped", true, GREEN, RED}}) {
        Canvas canvas(2, 1);
        TexturedQuad quad;
        quad.texture = sheet.get();
        quad.textureRect = {1, 0, 2, 1};
        quad.quad = {0, 0, 2, 1};
        // The flip swaps which end of the rectangle each pixel reads, while the quad's place on
        // the canvas stays the same.
        quad.flipX = c.flipX;
        canvas.renderer().drawQuad(quad);
        EXPECT_EQ(canvas.colorAt(0, 0), c.left) << c.name;
        EXPECT_EQ(canvas.colorAt(1, 0), c.right) << c.name;
    }
    // A sheet storing a 1 wide, 2 high picture turned: its texels lie in a 2x1 run at (1, 0).
    // The upright picture's bottom is the run's left texel.
    Canvas canvas(1, 2);
    TexturedQuad quad;
    quad.texture = sheet.get();
    // The rectangle keeps the upright picture's size, 1 x 2, with the run's corner (1, 0) as its
    // origin; the rotated flag tells the renderer that width and height are swapped in the sheet.
    quad.textureRect = {1, 0, 1, 2};
    quad.textureRotated = true;
    quad.quad = {0, 0, 1, 2};
    canvas.renderer().drawQuad(quad);
    EXPECT_EQ(canvas.colorAt(0, 0), RED);
    EXPECT_EQ(canvas.colorAt(0, 1), GREEN);
}

TEST(Rasterizer, RotatedScaledQuadSamplesThroughTheInverseTransform) {
    // 4x4 texture, each quadrant its own colour: top-left red, top-right green, bottom-left
    // blue, bottom-right white.
    auto texture = makeTexture(4, 4, [](int x, int y) {
        if (y < 2) {
            return x < 2 ? RED : GREEN;
        }
        return x < 2 ? BLUE : Color4B::WHITE;
    });
    // Nearest sampling keeps the quadrants' colours unmixed, so exact colours can be expected.
    texture->setAliasTexParameters();
    // Scale 5, turned 90 degrees counter-clockwise about its centre placed at (20, 20).
    const AffineTransform transform = AffineTransform::translation(-2, -2)
                                          .then(AffineTransform::scaling(5, 5))
                                          .then(AffineTransform::rotation(std::numbers::pi / 2))
                                          .then(AffineTransform::translation(20, 20));
    Canvas canvas(40, 40);
    TexturedQuad quad;
    quad.texture = texture.get();
    quad.textureRect = {0, 0, 4, 4};
    quad.quad = {0, 0, 4, 4};
    quad.transform = transform;
    canvas.renderer().drawQuad(quad);
    // Turned counter-clockwise, the top-right quadrant (green) goes to the top-left, the top-left
    // (red) to the bottom-left, and so on.
    EXPECT_EQ(canvas.colorAt(14, 25), GREEN);
    // Traced for red: its quadrant is centred at (1, 3) in the quad, which becomes (-1, 1) after
    // centring, (-5, 5) after scaling, (-5, -5) after the quarter turn and (15, 15) after the
    // move, so pixel (14, 14) lies well inside it.
    EXPECT_EQ(canvas.colorAt(14, 14), RED);
    EXPECT_EQ(canvas.colorAt(25, 14), BLUE);
    EXPECT_EQ(canvas.colorAt(25, 25), Color4B::WHITE);
    // The quad spans 20 pixels: 10..29.
    EXPECT_EQ(canvas.colorAt(9, 20), Color4B::TRANSPARENT);
    // The first and last columns need only be drawn at all; together with the empty neighbours at
    // 9 and 30 this fixes the width at exactly 20 pixels.
    EXPECT_NE(canvas.colorAt(10, 20), Color4B::TRANSPARENT);
    EXPECT_NE(canvas.colorAt(29, 20), Color4B::TRANSPARENT);
    EXPECT_EQ(canvas.colorAt(30, 20), Color4B::TRANSPARENT);
}

TEST(Rasterizer, VertexColourAndOpacityTintPremultipliedTexels) {
    auto texture = makeTexture(1, 1, [](int, int) { return Color4B{200, 100, 50, 255}; });
    // Over opaque black the destination adds nothing to the colours, and the alpha comes back to
    // 128 + 255 * 127/255 = 255.
    Canvas canvas(1, 1, Color4B::BLACK);
    TexturedQuad quad;
    quad.texture = texture.get();
    quad.textureRect = {0, 0, 1, 1};
    quad.quad = {0, 0, 1, 1};
    // Colour (255, 128, 0) at half opacity: src = texel * colour * 128/255, over black.
    quad.color = {255, 128, 0, 128};
    canvas.renderer().drawQuad(quad);
    // r: 200 * 128/255 = 100.4; g: 100 * (128*128/255 = 64) / 255 = 25.1; b: 0.
    EXPECT_EQ(canvas.colorAt(0, 0), (Color4B{100, 25, 0, 255}));
}

TEST(Rasterizer, LinearSamplingBlendsNeighboursAndNearestKeepsThemApart) {
    auto texture =
        makeTexture(2, 1, [](int x, int) { return x == 0 ? Color4B::BLACK : Color4B::WHITE; });
    for (TextureFilter filter : {TextureFilter::Nearest, TextureFilter::Linear}) {
        // The same texture is reused, so its filter has to be set again on each pass.
        texture->setTexParameters({.filter = filter});
        Canvas canvas(8, 1);
        TexturedQuad quad;
        quad.texture = texture.get();
        quad.textureRect = {0, 0, 2, 1};
        quad.quad = {0, 0, 2, 1};
        // Four pixels to a texel: pixel x samples at (x + 0.5) / 4.
        quad.transform = AffineTransform::scaling(4, 1);
        canvas.renderer().drawQuad(quad);
        if (filter == TextureFilter::Nearest) {
            // Pixels 3 and 4 sample at 0.875 and 1.125, on either side of the texel edge at 1, so
            // nearest sampling switches between them without a mix.
            EXPECT_EQ(canvas.colorAt(3, 0), Color4B::BLACK);
            EXPECT_EQ(canvas.colorAt(4, 0), Color4B::WHITE);
        } else {
            // Pixel 3's centre maps to texel coordinate 0.875: 37.5 % of the way to white.
            EXPECT_NEAR(canvas.colorAt(3, 0).r, 96, 1);
            // Pixel 4 samples at 1.125, which is 0.625 of the way between the texel centres at 0.5
            // and 1.5: 0.625 * 255 = 159.4. The tolerance of one leaves room for the rounding of
            // the weights.
            EXPECT_NEAR(canvas.colorAt(4, 0).r, 159, 1);
            // Clamped at the ends.
            EXPECT_EQ(canvas.colorAt(0, 0), Color4B::BLACK);
            // Pixel 7 samples at 1.875, beyond the last texel's centre at 1.5, and must find the
            // edge texel again instead of wrapping round to black.
            EXPECT_EQ(canvas.colorAt(7, 0), Color4B::WHITE);
        }
    }
}

TEST(Rasterizer, RepeatWrapTilesAndClampStretchesTheEdge) {
    auto texture = makeTexture(2, 1, [](int x, int) { return x == 0 ? RED : GREEN; });
    texture->setAliasTexParameters();
    for (TextureWrap wrap : {TextureWrap::Repeat, TextureWrap::Clamp}) {
        texture->setTexParameters({.filter = TextureFilter::Nearest, .wrapS = wrap});
        Canvas canvas(6, 1);
        TexturedQuad quad;
        quad.texture = texture.get();
        // The rectangle is three times as wide as the texture, so pixels 2 to 5 have texel
        // coordinates beyond its right edge and the wrap mode alone decides what they show.
        quad.textureRect = {0, 0, 6, 1};
        quad.quad = {0, 0, 6, 1};
        canvas.renderer().drawQuad(quad);
        for (int x = 0; x < 6; ++x) {
            // Repeat takes the texel x modulo 2, giving red and green in turn; clamp holds the
            // last texel, so everything after the first pixel is green.
            const Color4B expected =
                wrap == TextureWrap::Repeat ? (x % 2 == 0 ? RED : GREEN) : (x == 0 ? RED : GREEN);
            EXPECT_EQ(canvas.colorAt(x, 0), expected) << x;
        }
    }
}

// Source (premultiplied half-transparent red-ish) over a known destination, every blend pair the
// game uses and a few more, against values worked out by hand.
TEST(Rasterizer, EachBlendPairCombinesSourceAndDestination) {
    using F = BlendFactor;
    const Color4B dst{40, 80, 120, 160};        // premultiplied, as stored
    const Color4B srcStraight{255, 0, 0, 128};  // drawn with this colour: premultiplied 128,0,0,128
    struct Case {
        BlendFunc blend;
        Color4B expected;
    };
    // Sums stop at 255: One with One has alpha 128 + 160 = 288, stored as 255. Factors apply to
    // the premultiplied source, so SrcAlpha scales it a second time: 128 * 128/255 = 64. A factor
    // also acts on alpha: under OneMinusSrcColor the alpha keeps 160 * 127/255 = 80.
    const Case cases[] = {
        // src + dst * (1 - 128/255)
        {{F::One, F::OneMinusSrcAlpha}, {148, 40, 60, 208}},
        // src * dst alpha: 128 * 160/255 = 80.3; alpha 128 * 160/255
        {{F::DstAlpha, F::Zero}, {80, 0, 0, 80}},
        // src * dst colour + dst * (1 - src alpha)
        {{F::DstColor, F::OneMinusSrcAlpha}, {40, 40, 60, 80 + 80}},
        {{F::One, F::Zero}, {128, 0, 0, 128}},
        {{F::One, F::One}, {168, 80, 120, 255}},
        {{F::Zero, F::One}, dst},
        {{F::SrcAlpha, F::OneMinusSrcAlpha}, {64 + 20, 40, 60, 64 + 80}},
        {{F::Zero, F::OneMinusSrcColor}, {20, 80, 120, 80}},
        {{F::OneMinusDstAlpha, F::One}, {48 + 40, 80, 120, 48 + 160}},
    };
    for (const Case& c : cases) {
        Canvas canvas(1, 1);
        // The destination is written as raw premultiplied bytes, without going through the
        // blending that the test is about.
        canvas.set(0, 0, packPixel(dst.r, dst.g, dst.b, dst.a));
        TexturedQuad quad = solidQuad({0, 0, 1, 1}, srcStraight);
        quad.blend = c.blend;
        canvas.renderer().drawQuad(quad);
        const Color4B got = canvas.colorAt(0, 0);
        EXPECT_EQ(got, c.expected) << int(c.blend.src) << "/" << int(c.blend.dst);
    }
}

// The fast span loops agree with the one-pixel reference on random premultiplied pixels.
TEST(Rasterizer, FastBlendLoopsMatchTheReference) {
    // The fixed seed gives the same pixels on each run, so a failure can be repeated.
    std::mt19937 random(7);
    auto randomPixel = [&random]() {
        const uint32_t a = random() % 256;
        // No channel may exceed its alpha in premultiplied pixels: for alpha 100 the draw is from
        // 0 to 100, and for alpha 0 the colour has to be 0.
        auto channel = [&]() { return a == 0 ? 0u : static_cast<uint32_t>(random() % (a + 1)); };
        const uint32_t r = channel(), g = channel(), b = channel();
        return packPixel(r, g, b, a);
    };
    using F = BlendFactor;
    const BlendFunc funcs[] = {{F::One, F::OneMinusSrcAlpha},
                               {F::One, F::Zero},
                               {F::One, F::One},
                               {F::DstAlpha, F::Zero},
                               {F::DstColor, F::OneMinusSrcAlpha}};
    constexpr int N = 4096;
    std::vector<uint32_t> src(N), dst(N);
    for (int i = 0; i < N; ++i) {
        src[i] = randomPixel();
        dst[i] = randomPixel();
    }
    // The first two sources are forced to fully transparent and to opaque black, so that these two
    // extremes are met whatever the random numbers give.
    src[0] = 0;
    src[1] = 0xFF000000u;
    for (BlendFunc blend : funcs) {
        // blendSpan writes over its destination, so each blend function works on a fresh copy and
        // dst stays available for the reference.
        std::vector<uint32_t> out = dst;
        // The kind comes from classifyBlend, so the span runs through the loop that would be
        // picked for this pair when drawing.
        render_detail::blendSpan(render_detail::classifyBlend(blend), blend, out.data(), src.data(),
                                 N, nullptr, 0, 0);
        for (int i = 0; i < N; ++i) {
            ASSERT_EQ(out[i], blendPixel(blend, src[i], dst[i]))
                << int(blend.src) << "/" << int(blend.dst) << " at " << i;
        }
    }
    // Over with the tint folded in: the same as tinting first. Odd counts reach the one-pixel
    // tail.
    for (const Color4B tint : {Color4B::WHITE, Color4B{255, 255, 255, 128},
                               Color4B{30, 200, 90, 255}, Color4B{250, 10, 128, 77}}) {
        const uint32_t color = render_detail::premultiply(tint);
        std::vector<uint32_t> out = dst;
        // N - 3 is 4093, an odd count. The tint is folded into this loop, while the reference
        // below tints a copy of the sources first and blends afterwards; the results must be equal
        // to the last bit.
        render_detail::blendOverTinted(out.data(), src.data(), N - 3, color);
        std::vector<uint32_t> tinted = src;
        render_detail::modulateSpan(tinted.data(), N - 3, color);
        for (int i = 0; i < N - 3; ++i) {
            ASSERT_EQ(out[i], blendPixel(BlendFunc::ALPHA_PREMULTIPLIED, tinted[i], dst[i]))
                << "tint alpha " << int(tint.a) << " at " << i;
        }
        // The last pixel lies beyond the count passed in, so it must still hold the old
        // destination; a loop that rounds its count up to a whole pass would overwrite it.
        EXPECT_EQ(out[N - 1], dst[N - 1]);
    }
}

// Images become premultiplied texels four at a time exactly as one pixel at a time; the row says
// whether every pixel was opaque. Odd lengths reach the one-pixel tail.
TEST(Rasterizer, PremultipliedRowsMatchThePixelFormula) {
    std::mt19937 random(12);
    // 1031 pixels are 257 groups of four and a tail of three.
    std::vector<uint8_t> bytes(4 * 1031);
    for (uint8_t& b : bytes) {
        b = static_cast<uint8_t>(random());
    }
    // About a quarter of the alphas become 0 and a quarter 255; the rest keep their random value.
    // Uniform bytes alone would seldom produce the two ends of the range.
    for (size_t i = 3; i < bytes.size(); i += 4) {
        const uint32_t kind = random() % 4;
        bytes[i] = kind == 0 ? 0 : kind == 1 ? 255 : bytes[i];
    }
    std::vector<uint32_t> out(1031);
    // With alphas this mixed the row cannot count as opaque, whatever the colours are.
    EXPECT_FALSE(render_detail::premultiplyRow(bytes.data(), 1031, out.data()));
    for (int i = 0; i < 1031; ++i) {
        const uint8_t* p = bytes.data() + i * 4;
        ASSERT_EQ(out[i], render_detail::premultiply(p[0], p[1], p[2], p[3])) << "pixel " << i;
    }
    for (size_t i = 3; i < bytes.size(); i += 4) {
        bytes[i] = 255;
    }
    // The three counts stand for groups with a tail, groups without one and a tail alone. Each has
    // to report opaque, and its last pixel is checked to have been converted.
    for (const int count : {1031, 8, 3}) {
        EXPECT_TRUE(render_detail::premultiplyRow(bytes.data(), count, out.data())) << count;
        EXPECT_EQ(out[count - 1],
                  render_detail::premultiply(bytes[4 * count - 4], bytes[4 * count - 3],
                                             bytes[4 * count - 2], 255));
    }
    // Pixel 1030 is the last of the three tail pixels, so this one alpha of 254 is seen by the
    // one-pixel code alone; the row's answer must include what the tail finds.
    bytes[4 * 1030 + 3] = 254;
    EXPECT_FALSE(render_detail::premultiplyRow(bytes.data(), 1031, out.data())) << "the tail";
}

// Rows of a turned, scaled, half-transparent sprite over a noisy texture, sampled linearly with
// clamp and with repeat: the fast span loops (16.16 steps, two pixels a pass, tinted and blended
// in the same loop) against every pixel clamped or wrapped on its own, tinted, then blended by
// the reference formula.
TEST(Rasterizer, FastLinearSpansAgreeWithTheGeneralPath) {
    // Neither side is a power of two, so wrapping has to work for general sizes.
    constexpr int W = 37, H = 29;
    std::mt19937 random(11);
    std::vector<uint32_t> texels(W * H);
    for (uint32_t& texel : texels) {
        // Fully opaque texels are made common on purpose; the others take any alpha, and the
        // channels stay at or below it as premultiplied pixels require.
        const uint32_t a = random() % 4 == 0 ? 255 : random() % 256;
        texel = packPixel(random() % (a + 1), random() % (a + 1), random() % (a + 1), a);
    }
    // In premultiplied form the tint is about (128, 100, 50, 128): each colour channel is already
    // scaled by 128/255.
    const uint32_t tint = render_detail::premultiply({255, 200, 100, 128});
    struct Case {
        const char* name;
        bool repeat;
        double angle, scale;
    };
    const Case cases[] = {
        {"clamp, turned and enlarged", false, 0.7, 1.7},
        {"clamp, turned and shrunk", false, -2.2, 0.6},
        {"clamp, upright and enlarged", false, 0.0, 1.3},
        {"repeat, turned and enlarged", true, 0.4, 1.9},
        {"repeat, turned and shrunk", true, 2.9, 0.45},
        {"repeat, upright and shrunk", true, 0.0, 0.7},
    };
    constexpr int ROW = 90;
    for (const Case& c : cases) {
        const render_detail::TexelSource src = sheetSource(texels, W, H, c.repeat);
        // Pixel centre (x + 0.5, y + 0.5) to texels: turned by -angle, divided by the scale,
        // centred on the texture.
        const double cs = std::cos(c.angle) / c.scale, sn = std::sin(c.angle) / c.scale;
        // Counts the pixels compared, so that the check at the end proves the loops really covered
        // the whole square.
        int compared = 0;
        for (int y = 0; y < ROW; ++y) {
            const double px = 0.5 - ROW / 2.0, py = y + 0.5 - ROW / 2.0;
            // The position is that of the first pixel's centre, 44.5 pixels left of the middle.
            // Upright at scale 1.3 this gives s = -44.5 / 1.3 + 18.5 = -15.7, far left of the
            // sheet, and the row ends near 52.7, past its right side, so both the clamped and the
            // inner stretches of a span are met.
            const int64_t s = toFixed32(cs * px + sn * py + W / 2.0);
            const int64_t t = toFixed32(-sn * px + cs * py + H / 2.0);
            // One pixel to the right changes s by cs and t by -sn, the factors of px in the two
            // lines above.
            const int64_t ds = toFixed32(cs), dt = toFixed32(-sn);
            std::vector<uint32_t> fast(ROW), general(ROW), fastOut(ROW), generalOut(ROW);
            for (int i = 0; i < ROW; ++i) {
                // Both outputs start from the same noise; a blend can only be compared when what
                // lies underneath is equal.
                fastOut[i] = generalOut[i] = texels[(i * 7 + y) % texels.size()];
            }
            render_detail::fetchLinear(src, s, t, ds, dt, ROW, fast.data());
            render_detail::drawLinearOver(src, s, t, ds, dt, ROW, tint, false, fastOut.data());
            // The reference samples each pixel through the general fetch, then tints and blends in
            // separate steps, where drawLinearOver does it in one.
            render_detail::fetchLinearGeneral(src, s, t, ds, dt, ROW, general.data());
            std::vector<uint32_t> tinted = general;
            render_detail::modulateSpan(tinted.data(), ROW, tint);
            // Naming the General kind, instead of asking classifyBlend, keeps the reference off
            // the fast loop for this blend pair.
            render_detail::blendSpan(BlendKind::General, BlendFunc::ALPHA_PREMULTIPLIED,
                                     generalOut.data(), tinted.data(), ROW, nullptr, 0, 0);
            for (int i = 0; i < ROW; ++i) {
                // Channels are compared one byte at a time, as a difference of one in a low
                // channel could look huge, or carry into the next, in the packed word.
                for (int shift = 0; shift < 32; shift += 8) {
                    const int a = static_cast<int>((fast[i] >> shift) & 0xFF);
                    const int b = static_cast<int>((general[i] >> shift) & 0xFF);
                    // The coarser 16.16 steps can shift a filter weight slightly, so a channel may
                    // differ by one, but no more.
                    ASSERT_LE(std::abs(a - b), 1)
                        << c.name << " sample row " << y << " pixel " << i;
                    const int fa = static_cast<int>((fastOut[i] >> shift) & 0xFF);
                    const int ga = static_cast<int>((generalOut[i] >> shift) & 0xFF);
                    ASSERT_LE(std::abs(fa - ga), 1)
                        << c.name << " drawn row " << y << " pixel " << i;
                }
                ++compared;
            }
        }
        EXPECT_EQ(compared, ROW * ROW) << c.name;
    }
}

// A noisy premultiplied texture; every texel opaque when `opaque`, else about a quarter.
std::vector<uint32_t> noisyTexels(int width, int height, bool opaque, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint32_t> texels(static_cast<size_t>(width) * height);
    for (uint32_t& texel : texels) {
        // When opaque is set the test stops there and alpha is 255, so the colours range over all
        // byte values; otherwise they stay at or below the alpha drawn.
        const uint32_t a = opaque || random() % 4 == 0 ? 255 : random() % 256;
        texel = packPixel(random() % (a + 1), random() % (a + 1), random() % (a + 1), a);
    }
    return texels;
}

// Rows of turned, scaled and upright sprites sampled nearest, drawn in one pass (16.16 steps,
// fetched, tinted and blended together, opaque sources replacing) against every pixel clamped
// or wrapped on its own with exact 32.32 steps, tinted, then blended by the reference formula.
// A pixel may pick the neighbouring texel only where its exact coordinate lies within 2^-10
// texel of a texel edge.
TEST(Rasterizer, FastNearestSpansAgreeWithTheGeneralPath) {
    constexpr int W = 37, H = 29;
    const std::vector<uint32_t> noisy = noisyTexels(W, H, false, 3);
    // Opaque cases sample this texture, but draw over the noisy one, so a source that was blended
    // where it should replace has something to mix with.
    const std::vector<uint32_t> opaque = noisyTexels(W, H, true, 4);
    struct Case {
        const char* name;
        bool repeat;
        bool opaque;
        Color4B tint;
        double angle, scale;
    };
    const Case cases[] = {
        {"clamp, turned and enlarged, half-transparent",
         false,
         false,
         {255, 200, 100, 128},
         0.7,
         1.7},
        {"clamp, turned and shrunk, untinted", false, false, Color4B::WHITE, -2.2, 0.6},
        {"clamp, upright and enlarged, untinted", false, false, Color4B::WHITE, 0.0, 1.3},
        {"clamp, upright, one texel a pixel", false, false, Color4B::WHITE, 0.0, 1.0},
        {"opaque, turned, untinted", false, true, Color4B::WHITE, 0.3, 1.1},
        {"opaque, upright, tinted opaque", false, true, {90, 255, 30, 255}, 0.0, 0.8},
        {"opaque texture under half opacity", false, true, {255, 255, 255, 128}, 1.2, 1.4},
        {"repeat, turned and shrunk", true, false, Color4B::WHITE, 2.9, 0.45},
        {"repeat, upright and enlarged", true, false, {255, 255, 255, 200}, 0.0, 1.9},
    };
    constexpr int ROW = 90;
    for (const Case& c : cases) {
        const std::vector<uint32_t>& texels = c.opaque ? opaque : noisy;
        const uint32_t tint = render_detail::premultiply(c.tint);
        const render_detail::TexelSource src = sheetSource(texels, W, H, c.repeat);
        const double cs = std::cos(c.angle) / c.scale, sn = std::sin(c.angle) / c.scale;
        // Within 2^-10 texel of a texel edge.
        auto nearEdge = [](int64_t v) {
            // The cast keeps the lower 32 bits, which are the fraction, and does so for negative
            // positions too. 2^22 of 2^32 is 2^-10, so the test is true just above a texel edge or
            // just below the next one.
            const uint32_t fraction = static_cast<uint32_t>(v);
            return fraction < (1u << 22) || fraction > ~(1u << 22);
        };
        for (int y = 0; y < ROW; ++y) {
            const double px = 0.5 - ROW / 2.0, py = y + 0.5 - ROW / 2.0;
            const int64_t s = toFixed32(cs * px + sn * py + W / 2.0);
            const int64_t t = toFixed32(-sn * px + cs * py + H / 2.0);
            const int64_t ds = toFixed32(cs), dt = toFixed32(-sn);
            std::vector<uint32_t> fastOut(ROW), generalOut(ROW), general(ROW);
            for (int i = 0; i < ROW; ++i) {
                fastOut[i] = generalOut[i] = noisy[(i * 7 + y) % noisy.size()];
            }
            // A source may replace without blending only if nothing can make it see-through, which
            // takes both an opaque texture and a tint of alpha 255. The opaque texture under half
            // opacity must therefore pass false here.
            const bool opaqueSource = c.opaque && c.tint.a == 255;
            render_detail::drawNearestOver(src, s, t, ds, dt, ROW, tint, opaqueSource,
                                           fastOut.data());
            // The fetch follows the exact 32.32 positions, so it decides which texel is the right
            // one for each pixel.
            render_detail::fetchNearest(src, s, t, ds, dt, ROW, general.data());
            render_detail::modulateSpan(general.data(), ROW, tint);
            render_detail::blendSpan(BlendKind::General, BlendFunc::ALPHA_PREMULTIPLIED,
                                     generalOut.data(), general.data(), ROW, nullptr, 0, 0);
            for (int i = 0; i < ROW; ++i) {
                if (fastOut[i] != generalOut[i]) {
                    // Unlike linear sampling, a texel off by one can change the colour completely,
                    // so there is no tolerance on values. Instead, a differing pixel has to be
                    // explained by its exact position being next to an edge in s or in t.
                    ASSERT_TRUE(nearEdge(s + ds * i) || nearEdge(t + dt * i))
                        << c.name << " row " << y << " pixel " << i;
                }
            }
        }
    }
}

// The eight-lane (AVX2) loops draw exactly what the two-pixel lanes loops draw, which match the
// plain lanes bit for bit (PlainLanesMatchTheVectorLanes): nearest and linear, tinted or not,
// blended, replacing and fetched, upright and turned, with spans of every length up to 70 so
// that each tail of the four- and eight-pixel passes is met.
TEST(Rasterizer, WideLanesDrawWhatTheTwoPixelLanesDraw) {
    // The call says whether the wide lanes can be used at all; without them both sides of the
    // comparison would run the same loops, so the test is skipped.
    if (!render_detail::setWideLanesEnabled(true)) {
        GTEST_SKIP() << "the processor or the build has no AVX2 lanes";
    }
    constexpr int W = 41, H = 33;
    const std::vector<uint32_t> noisy = noisyTexels(W, H, false, 21);
    const std::vector<uint32_t> opaque = noisyTexels(W, H, true, 22);
    // LinearFetch writes the sampled texels as they are, while the other two tint and blend over
    // the destination.
    enum class Draw { Nearest, Linear, LinearFetch };
    struct Case {
        const char* name;
        Draw draw;
        bool opaque;
        Color4B tint;
        double angle, scale;
    };
    const Case cases[] = {
        {"nearest, turned, half-transparent tint",
         Draw::Nearest,
         false,
         {255, 200, 100, 128},
         0.7,
         1.7},
        {"nearest, turned and shrunk, untinted", Draw::Nearest, false, Color4B::WHITE, -2.2, 0.45},
        {"nearest, upright, untinted", Draw::Nearest, false, Color4B::WHITE, 0.0, 1.3},
        {"nearest, opaque, turned", Draw::Nearest, true, Color4B::WHITE, 0.3, 1.1},
        {"nearest, opaque, tinted opaque", Draw::Nearest, true, {90, 255, 30, 255}, 1.9, 0.8},
        {"linear, turned, half-transparent tint",
         Draw::Linear,
         false,
         {255, 200, 100, 128},
         0.7,
         1.7},
        {"linear, turned and shrunk, untinted", Draw::Linear, false, Color4B::WHITE, 2.9, 0.6},
        {"linear, upright, untinted", Draw::Linear, false, Color4B::WHITE, 0.0, 1.3},
        {"linear, opaque, turned", Draw::Linear, true, Color4B::WHITE, -0.4, 1.2},
        {"linear, opaque, tinted opaque", Draw::Linear, true, {90, 255, 30, 255}, 1.1, 0.9},
        {"linear fetch, turned", Draw::LinearFetch, false, Color4B::WHITE, 0.5, 1.4},
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t>& texels = c.opaque ? opaque : noisy;
        const uint32_t tint = render_detail::premultiply(c.tint);
        render_detail::TexelSource src;
        src.texels = texels.data();
        src.width = W;
        src.height = H;
        // The clamp leaves out two columns on each side and one row at the top and bottom of the
        // noise, so that reading past the sheet rectangle changes the result.
        src.minX = 2;
        src.maxX = W - 3;
        src.minY = 1;
        src.maxY = H - 2;
        const double cs = std::cos(c.angle) / c.scale, sn = std::sin(c.angle) / c.scale;
        for (int length = 1; length <= 70; ++length) {
            // Every third row is enough to move the span across the sheet, and keeps the number of
            // draws for 70 lengths manageable.
            for (int y = 0; y < 60; y += 3) {
                const double px = 0.5 - length / 2.0, py = y + 0.5 - 30.0;
                const int64_t s = toFixed32(cs * px + sn * py + W / 2.0);
                const int64_t t = toFixed32(-sn * px + cs * py + H / 2.0);
                const int64_t ds = toFixed32(cs), dt = toFixed32(-sn);
                // One pixel more than the span is allocated and filled. It takes part in the
                // comparison, so a wide pass that writes just past the end is noticed.
                std::vector<uint32_t> wide(length + 1), pairs(length + 1);
                for (int i = 0; i <= length; ++i) {
                    wide[i] = pairs[i] = noisy[(i * 7 + y) % noisy.size()];
                }
                // The lane switch is global, so it is set immediately before each draw and not
                // left to whatever the previous one chose.
                auto draw = [&](bool wideLanes, uint32_t* out) {
                    render_detail::setWideLanesEnabled(wideLanes);
                    const bool opaqueSource = c.opaque && c.tint.a == 255;
                    switch (c.draw) {
                        case Draw::Nearest:
                            render_detail::drawNearestOver(src, s, t, ds, dt, length, tint,
                                                           opaqueSource, out);
                            break;
                        case Draw::Linear:
                            render_detail::drawLinearOver(src, s, t, ds, dt, length, tint,
                                                          opaqueSource, out);
                            break;
                        case Draw::LinearFetch:
                            render_detail::fetchLinear(src, s, t, ds, dt, length, out);
                            break;
                    }
                };
                // The wide lanes draw last, which leaves the switch on again as the check at the
                // start of the test had set it.
                draw(false, pairs.data());
                draw(true, wide.data());
                // The two must be equal to the bit, with no tolerance for filtering or positions,
                // because both follow the same steps and differ only in how many pixels they take
                // at once.
                ASSERT_EQ(wide, pairs) << c.name << ", " << length << " pixels, row " << y;
            }
        }
    }
}

// An opaque texture replaces what is under it without a test per pixel; the picture is the one
// the blended path draws, for both filters, with and without a tint, and under half opacity.
TEST(Rasterizer, OpaqueTexturesDrawAsTheBlendedPathDoes) {
    const std::vector<uint32_t> texels = noisyTexels(24, 20, true, 9);
    // The lowest byte of a packed texel is red. As alpha is 255, premultiplying leaves the colours
    // as they were and the texture holds the same texels as the list.
    auto texture = makeTexture(24, 20, [&](int x, int y) {
        const uint32_t p = texels[static_cast<size_t>(y) * 24 + x];
        return Color4B(static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8),
                       static_cast<uint8_t>(p >> 16), 255);
    });
    ASSERT_TRUE(texture->isOpaque());
    // The one-pixel picture serves only to get a texture object, which is then sized anew and
    // given the same texels as the first. Writable access clears the opacity flag, and
    // noteTexelsChanged is deliberately left out: calling it would find the texels opaque and send
    // both canvases down the same path.
    RefPtr<Texture2D> blended = makeTexture(1, 1, [](int, int) { return Color4B::WHITE; });
    blended->initWithSize(24, 20);
    blended->getTexels() = texture->getTexels();
    ASSERT_FALSE(blended->isOpaque());
    for (const TextureFilter filter : {TextureFilter::Nearest, TextureFilter::Linear}) {
        for (const Color4B tint :
             {Color4B::WHITE, Color4B{40, 220, 130, 255}, Color4B{255, 255, 255, 128}}) {
            // The background is coloured and partly transparent, so that leaving it unmixed or
            // mixing it in wrongly alters colour and alpha.
            Canvas fast(50, 50, Color4B{10, 60, 90, 200});
            Canvas reference(50, 50, Color4B{10, 60, 90, 200});
            for (auto [target, source] :
                 {std::pair{&fast, texture.get()}, std::pair{&reference, blended.get()}}) {
                // The filter belongs to the texture, so both have to be given it.
                source->setTexParameters({.filter = filter});
                TexturedQuad quad;
                quad.texture = source;
                quad.textureRect = {0, 0, 24, 20};
                quad.quad = {0, 0, 24, 20};
                quad.color = tint;
                // The quad is first centred on the origin, so that it turns and grows about its
                // own middle, and is then put at the centre of the canvas. At 1.6 its half
                // diagonal is 15.6 * 1.6 = 25, just within the 50 pixel canvas.
                quad.transform = AffineTransform::translation(-12, -10)
                                     .then(AffineTransform::rotation(0.6f))
                                     .then(AffineTransform::scaling(1.6f, 1.6f))
                                     .then(AffineTransform::translation(25, 25));
                target->renderer().drawQuad(quad);
            }
            EXPECT_EQ(fast.pixels(), reference.pixels())
                << (filter == TextureFilter::Linear ? "linear" : "nearest") << " tint alpha "
                << int(tint.a);
        }
    }
}

// The opacity flag follows the texels: set by an opaque picture, cleared by a see-through texel
// or by writable access, found again by noteTexelsChanged.
TEST(Rasterizer, TextureKnowsWhenEveryTexelIsOpaque) {
    auto texture = makeTexture(3, 2, [](int, int) { return RED; });
    EXPECT_TRUE(texture->isOpaque());
    auto seeThrough = makeTexture(3, 2, [](int x, int y) {
        // One texel at alpha 254, the last of six, is enough to lose the flag, so the search may
        // neither stop early nor round.
        return x == 2 && y == 1 ? Color4B{255, 0, 0, 254} : RED;
    });
    EXPECT_FALSE(seeThrough->isOpaque());
    // Index 4 is x = 1, y = 1 in the three-wide texture. Taking writable access clears the flag by
    // itself, before anyone knows what was written.
    texture->getTexels()[4] = 0;
    EXPECT_FALSE(texture->isOpaque());
    texture->noteTexelsChanged();
    // The recount finds the texel that was just made transparent, so the answer stays false, this
    // time because of the texels.
    EXPECT_FALSE(texture->isOpaque());
    texture->getTexels()[4] = packPixel(1, 2, 3, 255);
    // Writing an opaque texel is not enough, as the access has cleared the flag again; it returns
    // only with this recount.
    texture->noteTexelsChanged();
    EXPECT_TRUE(texture->isOpaque());
    RefPtr<Texture2D> blank(new Texture2D());
    // A new object starts with one reference and the RefPtr adds another, so this release leaves
    // the RefPtr as sole owner.
    blank->release();
    blank->initWithSize(4, 4);
    // A texture that has a size but no picture yet must not be drawn as if it could replace what
    // is under it.
    EXPECT_FALSE(blank->isOpaque());
}

// The plain C++ lanes (the build without SSE2) compute what the SSE2 lanes do, bit for bit.
TEST(Rasterizer, PlainLanesMatchTheVectorLanes) {
#if defined(__SSE2__)
    std::mt19937 random(5);
    for (int round = 0; round < 2000; ++round) {
        // The words are fully random and need not be premultiplied: the lanes have to agree on any
        // bits, not just on valid pixels.
        const uint32_t p[4] = {static_cast<uint32_t>(random()), static_cast<uint32_t>(random()),
                               static_cast<uint32_t>(random()), static_cast<uint32_t>(random())};
        const uint32_t f = random(), g = random();
        // The results come back as lists of 16-bit values, so a mismatch is printed with its place
        // in the list, and the place leads to the operation that differs.
        ASSERT_EQ(testing::runLaneOperations<render_detail::PlainLanes>(p, f, g),
                  testing::runLaneOperations<render_detail::Sse2Lanes>(p, f, g))
            << "round " << round;
    }
#else
    GTEST_SKIP() << "built without SSE2: the plain lanes are the only ones";
#endif
}

TEST(Rasterizer, TrianglesSharingAnEdgeCoverEachPixelOnce) {
    Canvas canvas(8, 8);
    // The two triangles share the diagonal from (0, 0) to (8, 8), which passes exactly through the
    // centres of eight pixels. The edge rule must give each of them to one triangle.
    const Vec2 square[] = {{0, 0}, {8, 0}, {8, 8}, {0, 0}, {8, 8}, {0, 8}};
    canvas.renderer().drawTriangles(square, AffineTransform::IDENTITY, {255, 255, 255, 128});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The half-transparent white makes errors visible: a pixel drawn twice would reach 128
            // + 128 * 127/255 = 192, and one left out would stay 0.
            ASSERT_EQ(canvas.colorAt(x, y), (Color4B{128, 128, 128, 128})) << x << "," << y;
        }
    }
}

TEST(Rasterizer, TransparentCircleWithOneZeroErasesToTransparent) {
    Canvas canvas(20, 20, RED);
    std::vector<Vec2> fan;
    constexpr int SEGMENTS = 50;
    for (int i = 0; i < SEGMENTS; ++i) {
        // The end angle of one slice comes from the same expression as the start of the next, so
        // neighbouring slices meet in identical points and leave no gap.
        const float a0 = 2 * std::numbers::pi_v<float> * i / SEGMENTS;
        const float a1 = 2 * std::numbers::pi_v<float> * (i + 1) / SEGMENTS;
        fan.push_back({10, 10});
        fan.push_back({10 + 6 * std::cos(a0), 10 + 6 * std::sin(a0)});
        fan.push_back({10 + 6 * std::cos(a1), 10 + 6 * std::sin(a1)});
    }
    // Here a transparent source replaces the destination, so drawing it clears the pixels to zero.
    canvas.renderer().drawTriangles(fan, AffineTransform::IDENTITY, Color4B::TRANSPARENT,
                                    BlendFunc::DISABLE);
    EXPECT_EQ(canvas.colorAt(10, 10), Color4B::TRANSPARENT);
    // The centre of pixel (14, 10) is 4.5 to the right of the circle's centre and so inside the
    // radius of 6; for pixel (17, 10) it is 7.5, which is outside.
    EXPECT_EQ(canvas.colorAt(14, 10), Color4B::TRANSPARENT);
    EXPECT_EQ(canvas.colorAt(10, 5), Color4B::TRANSPARENT);
    EXPECT_EQ(canvas.colorAt(17, 10), RED);
    EXPECT_EQ(canvas.colorAt(2, 2), RED);
    // The normal blend with a transparent colour changes nothing.
    Canvas untouched(20, 20, RED);
    untouched.renderer().drawTriangles(fan, AffineTransform::IDENTITY, Color4B::TRANSPARENT);
    // With the normal blend a transparent source adds nothing and keeps the whole destination, so
    // the same fan leaves the red as it was.
    EXPECT_EQ(untouched.colorAt(10, 10), RED);
}

TEST(Rasterizer, ScissorClipsAndRestoresThroughPushAndPop) {
    Canvas canvas(10, 10);
    Renderer& r = canvas.renderer();
    EXPECT_FALSE(r.isScissorEnabled());
    r.pushScissor({2, 2, 6, 6});
    EXPECT_TRUE(r.isScissorEnabled());
    r.pushScissor({4, 0, 10, 10});  // intersected with the outer rectangle
    // x runs from 4 to the outer limit 8, and y from the outer limit 2 to 8, hence a size of 4 x
    // 6. The inner rectangle alone would reach y = 0 and x = 14.
    EXPECT_EQ(r.getScissorRect(), (Rect{4, 2, 4, 6}));
    r.drawQuad(solidQuad({0, 0, 10, 10}, RED));
    r.popScissor();
    // The pop brings back the outer rectangle itself, not the intersection.
    EXPECT_EQ(r.getScissorRect(), (Rect{2, 2, 6, 6}));
    r.drawQuad(solidQuad({0, 0, 10, 1}, GREEN));  // below the scissor: nothing
    r.popScissor();
    EXPECT_FALSE(r.isScissorEnabled());
    // The pixels (4, 2) and (7, 7) are opposite corners of the clipped area; the empty ones after
    // them lie one step beyond its left, right and upper sides.
    EXPECT_EQ(canvas.colorAt(4, 2), RED);
    EXPECT_EQ(canvas.colorAt(7, 7), RED);
    EXPECT_EQ(canvas.colorAt(3, 5), Color4B::TRANSPARENT);
    EXPECT_EQ(canvas.colorAt(8, 5), Color4B::TRANSPARENT);
    EXPECT_EQ(canvas.colorAt(5, 8), Color4B::TRANSPARENT);
    // This pixel is in the green strip, which the outer scissor hides because it starts at y = 2.
    EXPECT_EQ(canvas.colorAt(5, 0), Color4B::TRANSPARENT);
    // The scissor is in world points: with a 2x view the rectangle covers twice the pixels.
    Canvas scaled(10, 10);
    scaled.renderer().setViewTransform(AffineTransform::scaling(2, 2));
    scaled.renderer().setScissorEnabled(true);
    // Under the 2x view the points 1 to 3 become the pixels 2 to 5, so (2, 2) and (5, 5) are the
    // corners that are still drawn.
    scaled.renderer().setScissorRect({1, 1, 2, 2});
    scaled.renderer().drawQuad(solidQuad({0, 0, 5, 5}, RED));
    EXPECT_EQ(scaled.colorAt(2, 2), RED);
    EXPECT_EQ(scaled.colorAt(5, 5), RED);
    EXPECT_EQ(scaled.colorAt(6, 6), Color4B::TRANSPARENT);
    EXPECT_EQ(scaled.colorAt(1, 1), Color4B::TRANSPARENT);
}

TEST(Rasterizer, ScissorsAndQuadsBeyondAnyIntegerAreClampedNotCast) {
    // A layout may carry any number: each of these was an out-of-range float-to-int cast.
    constexpr float HUGE_SIDE = 3e38f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Rect scissor;
        Rect quad;
        bool drawn;
    };
    // The huge rectangles start at -1e38 and end at 2e38, finite as floats but far outside any
    // integer, and they surround the canvas, so the fill must appear. NaN bounds enclose nothing,
    // whether they belong to the scissor or to the quad.
    const Case cases[] = {
        {"a scissor beyond the integers",
         {-HUGE_SIDE / 3, -HUGE_SIDE / 3, HUGE_SIDE, HUGE_SIDE},
         {0, 0, 10, 10},
         true},
        {"a scissor of NaN", {nan, nan, nan, nan}, {0, 0, 10, 10}, false},
        {"a quad beyond the integers",
         {0, 0, 10, 10},
         {-HUGE_SIDE / 3, -HUGE_SIDE / 3, HUGE_SIDE, HUGE_SIDE},
         true},
        {"a quad of NaN", {0, 0, 10, 10}, {nan, nan, nan, nan}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas(10, 10);
        Renderer& r = canvas.renderer();
        r.setScissorEnabled(true);
        r.setScissorRect(c.scissor);
        r.drawQuad(solidQuad(c.quad, RED));
        // One pixel in the middle is enough, since in each case the canvas is either filled
        // completely or left empty.
        EXPECT_EQ(canvas.colorAt(5, 5), c.drawn ? RED : Color4B::TRANSPARENT);
    }
}

// A 4x1 mask with alphas 0, 1, 128, 255 used as a stencil over a red fill.
TEST(Rasterizer, StencilMaskHonoursThresholdAndInversion) {
    auto mask = makeTexture(4, 1, [](int x, int) {
        const uint8_t alphas[] = {0, 1, 128, 255};
        return Color4B{255, 255, 255, alphas[x]};
    });
    // Linear sampling could mix neighbouring alphas and blur which side of the threshold a texel
    // is on.
    mask->setAliasTexParameters();
    struct Case {
        float threshold;
        bool inverted;
        bool shown[4];
    };
    // A texel enters the stencil when its alpha is above the threshold: at 0 even alpha 1 of 255
    // counts, and at 0.5 the alpha 128/255 = 0.502 just passes. Inversion shows the content
    // exactly where the mask did not pass.
    const Case cases[] = {
        {0.0f, false, {false, true, true, true}},
        {0.5f, false, {false, false, true, true}},
        {1.0f, false, {true, true, true, true}},  // no alpha test: the whole quad
        {0.0f, true, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        Canvas canvas(6, 1);
        Renderer& r = canvas.renderer();
        // The order matters: what is drawn after this call shapes the mask, what follows
        // beginStencilContent is clipped by it, and endStencil closes the level.
        r.beginStencilMask(c.threshold);
        TexturedQuad stencil;
        stencil.texture = mask.get();
        stencil.textureRect = {0, 0, 4, 1};
        stencil.quad = {0, 0, 4, 1};
        // Moving the mask one pixel to the right leaves pixels 0 and 5 uncovered, to look at the
        // outside of the stencil.
        stencil.transform = AffineTransform::translation(1, 0);
        r.drawQuad(stencil);
        r.beginStencilContent(c.inverted);
        r.drawQuad(solidQuad({0, 0, 6, 1}, RED));
        r.endStencil();
        for (int x = 0; x < 4; ++x) {
            // Hidden pixels have to be fully transparent, which also shows that drawing the mask
            // itself leaves no colour on the canvas.
            EXPECT_EQ(canvas.colorAt(x + 1, 0), c.shown[x] ? RED : Color4B::TRANSPARENT)
                << "threshold " << c.threshold << " inverted " << c.inverted << " x " << x;
        }
        // Outside the stencil quad only the inverted clip shows the content.
        EXPECT_EQ(canvas.colorAt(0, 0), c.inverted ? RED : Color4B::TRANSPARENT);
        // After the level ends, drawing is unclipped again.
        r.drawQuad(solidQuad({5, 0, 1, 1}, GREEN));
        EXPECT_EQ(canvas.colorAt(5, 0), GREEN);
    }
}

TEST(Rasterizer, NestedStencilLevelsIntersect) {
    Canvas canvas(10, 1);
    Renderer& r = canvas.renderer();
    // A threshold of 1 switches the alpha test off, so the mask is the quad's shape alone.
    r.beginStencilMask(1.0f);
    r.drawQuad(solidQuad({0, 0, 6, 1}, Color4B::WHITE));
    r.beginStencilContent(false);
    // The second mask is begun while the first one's content is being drawn, which puts it one
    // level deeper. The outer mask covers pixels 0 to 5 and the inner one 4 to 9, so the red fill
    // can show only at 4 and 5.
    r.beginStencilMask(1.0f);
    r.drawQuad(solidQuad({4, 0, 6, 1}, Color4B::WHITE));
    r.beginStencilContent(false);
    EXPECT_EQ(r.getStencilDepth(), 2);
    r.drawQuad(solidQuad({0, 0, 10, 1}, RED));
    // Ending the inner level must bring back the outer mask as it was, as the two green quads that
    // follow check from either side.
    r.endStencil();
    r.drawQuad(solidQuad({0, 0, 1, 1}, GREEN));  // inside the outer level only
    r.drawQuad(solidQuad({9, 0, 1, 1}, GREEN));  // outside it: hidden
    r.endStencil();
    // Each beginStencilMask has been matched by an endStencil, so the depth is back at zero and
    // nothing is clipped any longer.
    EXPECT_EQ(r.getStencilDepth(), 0);
    EXPECT_EQ(canvas.colorAt(0, 0), GREEN);
    EXPECT_EQ(canvas.colorAt(3, 0), Color4B::TRANSPARENT);
    EXPECT_EQ(canvas.colorAt(4, 0), RED);
    EXPECT_EQ(canvas.colorAt(5, 0), RED);
    EXPECT_EQ(canvas.colorAt(6, 0), Color4B::TRANSPARENT);
    EXPECT_EQ(canvas.colorAt(9, 0), Color4B::TRANSPARENT);
}

TEST(Rasterizer, DrawingOutsideTheTargetIsClippedSafely) {
    Canvas canvas(4, 4);
    auto texture = makeTexture(2, 2, [](int, int) { return RED; });
    TexturedQuad quad;
    quad.texture = texture.get();
    quad.textureRect = {0, 0, 2, 2};
    // The quad reaches from -1000 to 2000 both ways and still covers the 4 x 4 canvas after the
    // turn, so the spans have to be cut to the target before any pixel is written.
    quad.quad = {-1000, -1000, 3000, 3000};
    quad.transform = AffineTransform::rotation(0.3f);
    canvas.renderer().drawQuad(quad);
    EXPECT_EQ(canvas.colorAt(1, 1), RED);
    // The corners lie ten million units out, yet the canvas is inside the triangle and must be
    // filled right to its own corner.
    const Vec2 huge[] = {{-1e7f, -1e7f}, {1e7f, -1e7f}, {0, 1e7f}};
    canvas.renderer().drawTriangles(huge, AffineTransform::IDENTITY, GREEN);
    EXPECT_EQ(canvas.colorAt(3, 3), GREEN);
    // A zero-scale transform draws nothing.
    quad.transform = AffineTransform::scaling(0, 1);
    quad.color = Color4B::BLACK;
    // With a width of zero the transform has no inverse to sample through. The quad is black here,
    // so green at the end shows that nothing was drawn.
    canvas.renderer().drawQuad(quad);
    EXPECT_EQ(canvas.colorAt(3, 3), GREEN);
}

}  // namespace
}  // namespace engine
