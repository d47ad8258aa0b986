// Drawing cost of a full 960 x 640 frame: 300 sprites of mixed sizes, turned and half see-through.
#include <benchmark/benchmark.h>

#include <cmath>
#include <initializer_list>
#include <random>
#include <vector>

#include "engine/base/ReleasePool.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

// Times the drawing of 300 quads in two ways: straight through a Renderer into a pixel buffer, and
// as sprite nodes that the Director's running scene holds and a FrameRenderer draws. Both take
// their quads from makeScene, and all building happens before the timing loop, so only the
// clearing and drawing are measured. The quads hold plain pointers to textures that the scene's
// own list keeps alive, so the scene has to outlast every draw.
struct SpriteFrameScene {
    std::vector<RefPtr<Texture2D>> textures;
    std::vector<TexturedQuad> quads;
};

// 300 quads over four textures (32 to 128 texels square), a third of them turned, a third
// scaled, a third half-transparent; the same scene every run.
SpriteFrameScene makeScene(TextureFilter filter,
                           std::initializer_list<int> sides = {32, 64, 96, 128}) {
    SpriteFrameScene scene;
    // The standard fixes this generator's sequence but not how the distributions turn it into
    // floats, so the layout may differ between standard libraries; compare timings within one
    // toolchain.
    std::mt19937 random(42);
    for (int side : sides) {
        RefPtr<Image> image(new Image());
        // The new object starts with a reference of its own and the RefPtr adds another; giving up
        // the first leaves the RefPtr as sole owner.
        image->release();
        image->initWithSize(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // A border two texels wide is fully see-through: with side 32 that is x or y at 0,
                // 1, 30 and 31. Each texture thus has both empty and opaque texels to draw.
                const bool edge = x < 2 || y < 2 || x >= side - 2 || y >= side - 2;
                image->setPixel(
                    x, y,
                    {static_cast<uint8_t>(x * 255 / side), static_cast<uint8_t>(y * 255 / side),
                     128, static_cast<uint8_t>(edge ? 0 : 255)});
            }
        }
        RefPtr<Texture2D> texture(new Texture2D());
        texture->release();
        texture->initWithImage(image.get());
        texture->setTexParameters({.filter = filter});
        scene.textures.push_back(texture);
    }
    std::uniform_real_distribution<float> x(0, 960), y(0, 640), angle(0, 6.2831f),
        scale(0.6f, 1.6f);
    for (int i = 0; i < 300; ++i) {
        // Textures are taken in turn, so `sides` must name at least four. As 3 and 4 share no
        // factor, each texture meets each of the three treatments below, 25 quads per pairing.
        const Texture2D* texture = scene.textures[i % 4].get();
        const float side = static_cast<float>(texture->getPixelsWide());
        TexturedQuad quad;
        quad.texture = texture;
        quad.textureRect = {0, 0, side, side};
        quad.quad = {0, 0, side, side};
        // The texture's centre goes to the origin first, so that the turn or scale below works
        // about the centre and the last translation says where that centre lands.
        AffineTransform t = AffineTransform::translation(-side / 2, -side / 2);
        if (i % 3 == 1) {
            t = t.then(AffineTransform::rotation(angle(random)));
        }
        if (i % 3 == 2) {
            const float s = scale(random);
            t = t.then(AffineTransform::scaling(s, s));
        }
        // Whole-number centres, together with even sides, put the quads that are neither turned
        // nor scaled exactly on pixel edges.
        quad.transform =
            t.then(AffineTransform::translation(std::floor(x(random)), std::floor(y(random))));
        if (i % 3 == 0) {
            quad.color.a = 128;
        }
        scene.quads.push_back(quad);
    }
    return scene;
}

void drawFrame(benchmark::State& state, TextureFilter filter,
               std::initializer_list<int> sides = {32, 64, 96, 128}) {
    const SpriteFrameScene scene = makeScene(filter, sides);
    std::vector<uint32_t> pixels(960 * 640);
    Renderer renderer;
    renderer.setTarget(pixels.data(), 960, 640);
    double covered = 0;
    for (const TexturedQuad& quad : scene.quads) {
        // The determinant is the area factor of the transform: a 64 x 64 quad scaled by 1.5 counts
        // 4096 * 2.25 = 9216 pixels. Overlaps count again and parts outside the frame count too,
        // so this is work offered, not distinct pixels.
        covered +=
            quad.quad.size.width * quad.quad.size.height * std::fabs(quad.transform.determinant());
    }
    state.counters["pixels"] = covered;
    for (auto _ : state) {
        renderer.clear(Color4B::BLACK);
        for (const TexturedQuad& quad : scene.quads) {
            renderer.drawQuad(quad);
        }
        // Makes the buffer's address count as used, so the compiler cannot drop the drawing as
        // having no effect.
        benchmark::DoNotOptimize(pixels.data());
    }
}

void BM_RenderFrame300SpritesLinear(benchmark::State& state) {
    drawFrame(state, TextureFilter::Linear);
}
void BM_RenderFrame300SpritesNearest(benchmark::State& state) {
    drawFrame(state, TextureFilter::Nearest);
}

// The same scene as sprite nodes in the running scene, drawn by the frame renderer (what the
// window and screenshots cost).
void BM_RenderFrame300SpriteNodes(benchmark::State& state) {
    const SpriteFrameScene scene = makeScene(TextureFilter::Linear);
    Director* director = Director::getInstance();
    // The director is one object for the whole process, so state from an earlier benchmark is
    // cleared before this one sets its view and scene.
    director->reset();
    director->setOpenGLView(GLView::create("bench", {960, 640}));
    Scene* root = Scene::create();
    for (const TexturedQuad& quad : scene.quads) {
        Sprite* sprite = Sprite::createWithTexture(const_cast<Texture2D*>(quad.texture));
        // The quad's transform: centre at the translation, the linear part as scale and turn.
        const AffineTransform& t = quad.transform;
        const float side = quad.quad.size.width;
        const Vec2 centre = t.apply({side / 2, side / 2});
        sprite->setPosition(centre);
        // The length of the transform's first column is the scale, which holds because makeScene
        // scales both axes alike: a turn alone gives cos² + sin² = 1.
        sprite->setScale(std::sqrt(t.a * t.a + t.b * t.b));
        // Degrees, with the sign flipped because a node's rotation runs the other way: a = 0, b =
        // 1 is a quarter turn and becomes -90.
        sprite->setRotation(-std::atan2(t.b, t.a) * 180.0f / 3.14159265f);
        sprite->setOpacity(quad.color.a);
        root->addChild(sprite);
    }
    director->runWithScene(root);
    FrameRenderer frame;
    for (auto _ : state) {
        frame.drawFrame();
        benchmark::DoNotOptimize(frame.getPixels().data());
    }
    // The pool is drained after the reset, so objects it still holds from this run do not linger
    // into the next benchmark.
    director->reset();
    ReleasePool::current().drain();
}

BENCHMARK(BM_RenderFrame300SpriteNodes)->Unit(benchmark::kMillisecond);
// Sprites of 16 to 64 texels, closer to a screen of buttons, icons and items.
void BM_RenderFrame300SmallSpritesLinear(benchmark::State& state) {
    drawFrame(state, TextureFilter::Linear, {16, 32, 48, 64});
}
BENCHMARK(BM_RenderFrame300SmallSpritesLinear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame300SpritesLinear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame300SpritesNearest)->Unit(benchmark::kMillisecond);

}  // namespace
