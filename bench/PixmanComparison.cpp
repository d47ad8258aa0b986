// Our rasteriser against pixman on one scene: 300 turned, scaled, partly half-transparent
// sprites over four textures (32 to 200 texels) onto a 960 x 640 premultiplied frame, nearest
// and linear sampling. Both draw the same sprites with the same transforms every frame; the
// program prints the median frame time of each and the ratio.
//
//   velunor_pixman_compare [FRAMES] [BANDS]
//
// FRAMES per filter and renderer (default 40); BANDS also times our frame recorded once and
// drawn on that many threads (BandedRenderer; default 4; 1 or less leaves that column out). Where
// the processor runs the eight-lane (AVX2) span loops, the one-thread frame is also timed without
// them, in turn with the others.
#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/BandedRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RasterSpans.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

constexpr int WIDTH = 960;
constexpr int HEIGHT = 640;
constexpr int SPRITES = 300;
constexpr int SIDES[4] = {32, 64, 128, 200};

struct SceneSprite {
    int texture;
    double x, y, turn, scale;
    bool halfAlpha;
};

// Texel (x, y) of a texture of `side` texels: a checker of opaque and 160-alpha squares of 8
// texels, red rising along x, green along y, blue at half; premultiplied.
void texel(int side, int x, int y, uint32_t& r, uint32_t& g, uint32_t& b, uint32_t& a) {
    a = ((x + y) & 8) ? 255 : 160;
    r = static_cast<uint32_t>(x * 255 / side) * a / 255;
    g = static_cast<uint32_t>(y * 255 / side) * a / 255;
    b = 128 * a / 255;
}

// The C library's generator seeded with 7, drawn in this order: the same sprites as any other
// program built on the same C library.
std::vector<SceneSprite> makeSprites() {
    std::srand(7);
    std::vector<SceneSprite> sprites(SPRITES);
    for (SceneSprite& s : sprites) {
        s.texture = std::rand() % 4;
        s.x = std::rand() % WIDTH;
        s.y = std::rand() % HEIGHT;
        s.turn = (std::rand() % 360) * std::numbers::pi / 180;
        s.scale = 0.5 + (std::rand() % 100) / 100.0;
        s.halfAlpha = std::rand() % 2 != 0;
    }
    return sprites;
}

// Where sprite `s` goes in frame `f`: its box in the frame, and the map from frame pixels
// to texels (texel = inverse * (pixel - centre) + texture centre).
struct Placement {
    int boxX, boxY, boxSide;
    double cosine, sine;
};

Placement place(const SceneSprite& s, int frame) {
    const double turn = s.turn + frame * 0.01;
    const int side = SIDES[s.texture];
    const double halfExtent = side * s.scale * 0.75;
    return {static_cast<int>(s.x - halfExtent), static_cast<int>(s.y - halfExtent),
            static_cast<int>(2 * halfExtent), std::cos(turn), std::sin(turn)};
}

double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

class PixmanScene {
  public:
    explicit PixmanScene(bool linear) {
        frame_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, WIDTH, HEIGHT, nullptr, WIDTH * 4);
        for (int k = 0; k < 4; ++k) {
            const int side = SIDES[k];
            texels_[k].resize(static_cast<size_t>(side) * side);
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    uint32_t r, g, b, a;
                    texel(side, x, y, r, g, b, a);
                    texels_[k][static_cast<size_t>(y) * side + x] = a << 24 | r << 16 | g << 8 | b;
                }
            }
            textures_[k] =
                pixman_image_create_bits(PIXMAN_a8r8g8b8, side, side, texels_[k].data(), side * 4);
            pixman_image_set_filter(
                textures_[k], linear ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
        }
        const pixman_color_t half = {0, 0, 0, 0x8000};
        mask_ = pixman_image_create_solid_fill(&half);
    }
    ~PixmanScene() {
        for (pixman_image_t* texture : textures_) {
            pixman_image_unref(texture);
        }
        pixman_image_unref(mask_);
        pixman_image_unref(frame_);
    }
    PixmanScene(const PixmanScene&) = delete;
    PixmanScene& operator=(const PixmanScene&) = delete;

    void draw(const std::vector<SceneSprite>& sprites, int frame) {
        const pixman_color_t background = {0x2000, 0x3000, 0x4000, 0xffff};
        const pixman_box32_t all = {0, 0, WIDTH, HEIGHT};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, frame_, &background, 1, &all);
        for (const SceneSprite& s : sprites) {
            const Placement p = place(s, frame);
            const double centre = SIDES[s.texture] / 2.0;
            const double ic = p.cosine / s.scale;
            const double is = p.sine / s.scale;
            const double ox = p.boxX - s.x;
            const double oy = p.boxY - s.y;
            pixman_transform_t t;
            pixman_transform_init_identity(&t);
            t.matrix[0][0] = pixman_double_to_fixed(ic);
            t.matrix[0][1] = pixman_double_to_fixed(is);
            t.matrix[1][0] = pixman_double_to_fixed(-is);
            t.matrix[1][1] = pixman_double_to_fixed(ic);
            t.matrix[0][2] = pixman_double_to_fixed(ic * ox + is * oy + centre);
            t.matrix[1][2] = pixman_double_to_fixed(-is * ox + ic * oy + centre);
            pixman_image_set_transform(textures_[s.texture], &t);
            pixman_image_composite32(PIXMAN_OP_OVER, textures_[s.texture],
                                     s.halfAlpha ? mask_ : nullptr, frame_, 0, 0, 0, 0, p.boxX,
                                     p.boxY, p.boxSide, p.boxSide);
        }
    }

  private:
    pixman_image_t* frame_ = nullptr;
    pixman_image_t* textures_[4] = {};
    std::vector<uint32_t> texels_[4];
    pixman_image_t* mask_ = nullptr;
};

// The same scene through our renderer. Memory row r is y = r to r + 1 for both (pixman counts
// y down from the first row, we count it up from the first row), so the same numbers give the
// same picture.
class OurScene {
  public:
    explicit OurScene(bool linear) : pixels_(static_cast<size_t>(WIDTH) * HEIGHT) {
        for (int k = 0; k < 4; ++k) {
            const int side = SIDES[k];
            textures_[k] = RefPtr<Texture2D>::adopt(new Texture2D());
            textures_[k]->initWithSize(side, side);
            std::vector<uint32_t>& texels = textures_[k]->getTexels();
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    uint32_t r, g, b, a;
                    texel(side, x, y, r, g, b, a);
                    texels[static_cast<size_t>(y) * side + x] =
                        render_detail::packPixel(r, g, b, a);
                }
            }
            textures_[k]->setTexParameters(
                {.filter = linear ? TextureFilter::Linear : TextureFilter::Nearest});
        }
    }

    // The frame's draw list: each sprite clipped to its box, as pixman's composite is.
    void record(const std::vector<SceneSprite>& sprites, int frame) {
        quads_.clear();
        for (const SceneSprite& s : sprites) {
            const Placement p = place(s, frame);
            const double side = SIDES[s.texture];
            DrawItem item;
            item.box = Rect(static_cast<float>(p.boxX), static_cast<float>(p.boxY),
                            static_cast<float>(p.boxSide), static_cast<float>(p.boxSide));
            TexturedQuad& q = item.quad;
            q.texture = textures_[s.texture].get();
            q.textureRect = {0, 0, static_cast<float>(side), static_cast<float>(side)};
            q.quad = q.textureRect;
            // Texel to pixel: turned by the angle and scaled, the texture's centre on the
            // sprite's point.
            const double a = s.scale * p.cosine;
            const double b = s.scale * p.sine;
            const double centre = side / 2.0;
            q.transform.a = static_cast<float>(a);
            q.transform.b = static_cast<float>(b);
            q.transform.c = static_cast<float>(-b);
            q.transform.d = static_cast<float>(a);
            q.transform.tx = static_cast<float>(s.x - a * centre + b * centre);
            q.transform.ty = static_cast<float>(s.y - b * centre - a * centre);
            if (s.halfAlpha) {
                q.color.a = 128;
            }
            quads_.push_back(item);
        }
    }

    void draw(Renderer& renderer) const {
        renderer.clear(Color4B(0x20, 0x30, 0x40, 255));
        for (const DrawItem& item : quads_) {
            renderer.pushScissor(item.box);
            renderer.drawQuad(item.quad);
            renderer.popScissor();
        }
    }

    uint32_t* pixels() { return pixels_.data(); }

  private:
    struct DrawItem {
        Rect box;
        TexturedQuad quad;
    };
    std::vector<uint32_t> pixels_;
    RefPtr<Texture2D> textures_[4];
    std::vector<DrawItem> quads_;
};

struct Times {
    double pixman, ours, pairs, banded;
};

Times measure(bool linear, int frames, int bands) {
    const std::vector<SceneSprite> sprites = makeSprites();
    PixmanScene theirs(linear);
    OurScene ours(linear);
    Renderer renderer;
    renderer.setTarget(ours.pixels(), WIDTH, HEIGHT);
    BandedRenderer banded(std::max(bands, 1));
    DrawList list;
    // Where the eight-lane loops run, ours is also timed with the two-pixel lanes alone.
    const bool wide = render_detail::setWideLanesEnabled(true);
    std::vector<double> pixmanTimes, ourTimes, pairTimes, bandedTimes;
    // Taken in turn, frame by frame, so that a change in the machine's speed falls on both.
    for (int f = -2; f < frames; ++f) {
        double start = seconds();
        theirs.draw(sprites, f);
        const double pixmanTime = seconds() - start;

        start = seconds();
        ours.record(sprites, f);
        ours.draw(renderer);
        const double ourTime = seconds() - start;

        double pairTime = 0;
        if (wide) {
            render_detail::setWideLanesEnabled(false);
            start = seconds();
            ours.record(sprites, f);
            ours.draw(renderer);
            pairTime = seconds() - start;
            render_detail::setWideLanesEnabled(true);
        }

        double bandedTime = 0;
        if (bands > 1) {
            // Recorded on this thread, then drawn in bands.
            start = seconds();
            ours.record(sprites, f);
            list.clear();
            renderer.recordInto(&list);
            ours.draw(renderer);
            renderer.recordInto(nullptr);
            banded.draw(list, ours.pixels(), WIDTH, HEIGHT, AffineTransform::IDENTITY);
            bandedTime = seconds() - start;
        }
        if (f >= 0) {
            pixmanTimes.push_back(pixmanTime);
            ourTimes.push_back(ourTime);
            pairTimes.push_back(pairTime);
            bandedTimes.push_back(bandedTime);
        }
    }
    return {median(pixmanTimes), median(ourTimes), wide ? median(pairTimes) : 0.0,
            median(bandedTimes)};
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const int bands = argc > 2 ? std::atoi(argv[2]) : 4;
    std::printf("300 sprites on 960x640, median of %d frames\n", frames);
    for (const bool linear : {false, true}) {
        const Times t = measure(linear, frames, bands);
        const char* filter = linear ? "linear " : "nearest";
        std::printf("%s  pixman %7.3f ms  ours %7.3f ms  ratio %5.2fx", filter, t.pixman * 1e3,
                    t.ours * 1e3, t.pixman / t.ours);
        if (t.pairs > 0) {
            std::printf("  (two-pixel lanes %7.3f ms, %5.2fx)", t.pairs * 1e3, t.pixman / t.pairs);
        }
        if (bands > 1) {
            std::printf("  ours on %d threads %7.3f ms  ratio %5.2fx", bands, t.banded * 1e3,
                        t.pixman / t.banded);
        }
        std::printf("\n");
    }
    return 0;
}
