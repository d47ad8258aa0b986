// Draws a frame's list of drawing calls with the target split into horizontal bands of rows,
// drawn by a renderer of each thread (the caller's thread is one of them). There are a few
// bands a thread, handed out in turn, so that a thread the system holds back leaves the bands
// it has not started to the others. Every pixel comes out as one renderer drawing the whole
// target makes it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/render/Renderer.h"

namespace engine {

class DrawList;

class BandedRenderer {
  public:
    // `bands` (the threads) is held to 1..MAX_BANDS; one draws on the caller's thread alone.
    explicit BandedRenderer(int bands);
    ~BandedRenderer();
    BandedRenderer(const BandedRenderer&) = delete;
    BandedRenderer& operator=(const BandedRenderer&) = delete;

    int getBandCount() const { return static_cast<int>(bands_.size()); }
    static constexpr int MAX_BANDS = 16;
    // Bands of rows a thread, when there are several threads.
    static constexpr int BANDS_PER_THREAD = 4;

    // Replays `list` into the target (premultiplied, bottom row first, `width` per row) through
    // the view transform, and returns when every band is drawn.
    void draw(const DrawList& list, uint32_t* pixels, int width, int height,
              const AffineTransform& view);

  private:
    struct Band {
        Renderer renderer;
    };
    // Draws bands on thread `index`'s renderer until none is left.
    void drawBands(int index);
    void work(int index);

    std::vector<std::unique_ptr<Band>> bands_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable start_;
    std::condition_variable finished_;
    // The job of the current frame; `generation` counts frames so that a worker draws each once.
    const DrawList* list_ = nullptr;
    uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    AffineTransform view_;
    uint64_t generation_ = 0;
    int pending_ = 0;
    bool stopping_ = false;
    // Bands of rows in the current frame and the next one to draw.
    int rowBands_ = 1;
    std::atomic<int> nextBand_{0};
};

}  // namespace engine
