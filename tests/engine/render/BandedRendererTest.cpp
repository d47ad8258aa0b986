// A frame drawn in bands of rows on several threads is the frame drawn whole, byte for byte.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/BandedRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using testing::makeTexture;

// Draws one scene directly with a single Renderer, records the same scene into a DrawList, and has
// BandedRenderer replay that list with different numbers of bands; the pixel buffers must be
// equal. The comparison holds only because drawScene issues the same calls each time it runs. The
// last test leaves lists and threads aside and limits a plain Renderer to some of its rows.
TexturedQuad solidQuad(Rect rect, Color4B color) {
    TexturedQuad quad;
    quad.quad = rect;
    quad.color = color;
    return quad;
}

constexpr int W = 61;
// 47 is prime, so of the band counts tried below only 1 divides the rows evenly; with 100 there
// are more bands than rows.
constexpr int H = 47;

// Every kind of call a scene makes: clears, sprites of both filters turned, scaled and tinted,
// blend modes, triangles, scissor rectangles and nested stencil clips.
void drawScene(Renderer& r, const std::vector<RefPtr<Texture2D>>& textures) {
    r.clear(Color4B{20, 40, 60, 255});
    // The generator is local and its seed fixed, so the direct pass and the recorded pass get the
    // same numbers. State kept between calls would make the two scenes differ.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(0, 1);
    const BlendFunc blends[] = {BlendFunc::ALPHA_PREMULTIPLIED,
                                {BlendFactor::One, BlendFactor::One},
                                {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha}};
    for (int i = 0; i < 24; ++i) {
        // With the seven textures the test passes in, i % 7 and the blend's i % 3 share no factor,
        // so 24 quads go through all 21 pairs of texture and blend.
        const Texture2D* texture = textures[i % textures.size()].get();
        const float side = static_cast<float>(texture->getPixelsWide());
        TexturedQuad q;
        q.texture = texture;
        q.textureRect = {0, 0, side, side};
        q.quad = q.textureRect;
        // The quad is centred on the origin first, so it turns and scales about its middle; the
        // last step moves that middle to a point inside the W x H frame, and quads near an edge
        // hang over it.
        q.transform = AffineTransform::translation(-side / 2, -side / 2)
                          .then(AffineTransform::rotation(unit(random) * 6.3f))
                          .then(AffineTransform::scaling(0.5f + unit(random) * 2.5f,
                                                         0.5f + unit(random) * 2.5f))
                          .then(AffineTransform::translation(unit(random) * W, unit(random) * H));
        // Both products stay within a byte up to the last quad: 100 + 23 * 6 = 238 and 23 * 11 =
        // 253. Quad 0 has alpha 0.
        q.color = {255, static_cast<uint8_t>(100 + i * 6), 255, static_cast<uint8_t>(i * 11)};
        q.blend = blends[i % 3];
        // The push comes before quad 8 is drawn and the pop before quad 14, so quads 8 to 13 are
        // clipped, by a rectangle whose left and top edges fall between pixels.
        if (i == 8) {
            r.pushScissor(Rect(10.5f, 7.25f, 30, 25));
        }
        if (i == 14) {
            r.popScissor();
        }
        r.drawQuad(q);
    }
    // Six points make two triangles.
    const Vec2 triangle[] = {{2, 3}, {58, 11}, {23, 44}, {40, 40}, {60, 2}, {59, 46}};
    r.drawTriangles(triangle, AffineTransform::IDENTITY, Color4B{200, 30, 90, 140});
    // A circle-ish mask with content, inside an inverted outer level.
    r.beginStencilMask(1.0f);
    r.drawQuad(solidQuad({5, 5, 20, 30}, Color4B::WHITE));
    r.beginStencilContent(true);
    r.beginStencilMask(0.3f);
    TexturedQuad mask;
    mask.texture = textures[0].get();
    mask.textureRect = {0, 0, 8, 8};
    mask.quad = {0, 0, 8, 8};
    // The 8 x 8 quad becomes 40 x 32 and covers x 15 to 55 and y 6 to 38, partly over the outer
    // mask.
    mask.transform = AffineTransform::scaling(5, 4).then(AffineTransform::translation(15, 6));
    r.drawQuad(mask);
    r.beginStencilContent(false);
    r.drawQuad(solidQuad({0, 0, W, H}, Color4B{10, 250, 30, 200}));
    // One end for each of the two levels; the recorder's depth is checked to be 0 afterwards.
    r.endStencil();
    r.endStencil();
}

TEST(BandedRenderer, BandsDrawTheFrameByteForByteAsOneRendererDoes) {
    std::mt19937 random(8);
    std::vector<RefPtr<Texture2D>> textures;
    for (const int side : {8, 13, 20}) {
        for (const TextureFilter filter : {TextureFilter::Nearest, TextureFilter::Linear}) {
            auto texture = makeTexture(side, side, [&](int, int) {
                // At least a third of the texels are fully opaque and the others take any alpha,
                // so both cases meet within one texture.
                const auto a = static_cast<uint8_t>(random() % 3 == 0 ? 255 : random() % 256);
                return Color4B{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                               static_cast<uint8_t>(random()), a};
            });
            texture->setTexParameters({.filter = filter});
            textures.push_back(texture);
        }
    }
    textures.push_back(makeTexture(9, 7, [](int x, int y) {
        return Color4B{static_cast<uint8_t>(x * 20), static_cast<uint8_t>(y * 30), 90, 255};
    }));
    ASSERT_TRUE(textures.back()->isOpaque());
    const AffineTransform view = AffineTransform::scaling(0.9f, 1.1f);

    std::vector<uint32_t> whole(W * H);
    Renderer single;
    single.setTarget(whole.data(), W, H);
    single.setViewTransform(view);
    drawScene(single, textures);

    DrawList list;
    Renderer recorder;
    // The recorder has a real target filled with a pattern, so a pixel drawn while recording would
    // show.
    std::vector<uint32_t> untouched(W * H, 0x12345678u);
    recorder.setTarget(untouched.data(), W, H);
    recorder.setViewTransform(view);
    recorder.recordInto(&list);
    drawScene(recorder, textures);
    recorder.recordInto(nullptr);
    EXPECT_EQ(recorder.getStencilDepth(), 0);
    EXPECT_EQ(untouched, std::vector<uint32_t>(W * H, 0x12345678u)) << "recording draws nothing";

    // One band (the caller's thread alone), uneven bands, and more bands than rows can share.
    for (const int bands : {1, 2, 3, 4, 16, 100}) {
        BandedRenderer banded(bands);
        std::vector<uint32_t> pixels(W * H, 0xDEADBEEFu);
        // The same object draws three times, so anything one frame leaves behind would spoil the
        // next.
        for (int frame = 0; frame < 3; ++frame) {
            banded.draw(list, pixels.data(), W, H, view);
            ASSERT_EQ(pixels, whole) << bands << " bands, frame " << frame;
        }
    }

    // Bands skip the quads whose rows they miss only under the view those rows were found
    // under: replayed under another view, the list draws what that view shows.
    const AffineTransform other = AffineTransform::scaling(1.3f, 0.7f);
    std::vector<uint32_t> otherWhole(W * H);
    single.setTarget(otherWhole.data(), W, H);
    single.setViewTransform(other);
    drawScene(single, textures);
    // If both views gave the same picture, the loop below would prove nothing.
    ASSERT_NE(otherWhole, whole);
    for (const int bands : {1, 4}) {
        BandedRenderer banded(bands);
        std::vector<uint32_t> pixels(W * H, 0xDEADBEEFu);
        banded.draw(list, pixels.data(), W, H, other);
        EXPECT_EQ(pixels, otherWhole) << bands << " bands under another view";
    }
}

// A band renderer draws and clears its rows only.
TEST(BandedRenderer, ARowBandKeepsDrawingAndClearingToItsRows) {
    std::vector<uint32_t> pixels(4 * 6, 0u);
    Renderer r;
    r.setTarget(pixels.data(), 4, 6);
    // The end row is not included: 2 to 4 means rows 2 and 3.
    r.setRowBand(2, 4);
    r.clear(Color4B::WHITE);
    r.drawQuad(solidQuad({0, 0, 4, 6}, Color4B{255, 0, 0, 255}));
    for (int y = 0; y < 6; ++y) {
        const uint32_t expected = y == 2 || y == 3 ? render_detail::packPixel(255, 0, 0, 255) : 0u;
        EXPECT_EQ(pixels[y * 4], expected) << "row " << y;
        EXPECT_EQ(pixels[y * 4 + 3], expected) << "row " << y;
    }
    // setTarget gives every row back.
    r.setTarget(pixels.data(), 4, 6);
    r.clear(Color4B::WHITE);
    // Pixels 0 and 23 are the first and last of 4 * 6 and lie in rows 0 and 5, outside the earlier
    // band.
    EXPECT_EQ(pixels[0], 0xFFFFFFFFu);
    EXPECT_EQ(pixels[23], 0xFFFFFFFFu);
}

}  // namespace
}  // namespace engine
