// Worker threads that wait for a frame, draw their band and report back.
#include "engine/render/BandedRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace engine {

BandedRenderer::BandedRenderer(int bands) {
    const int count = std::clamp(bands, 1, MAX_BANDS);
    for (int i = 0; i < count; ++i) {
        bands_.push_back(std::make_unique<Band>());
        // The list was checked when it was recorded: bad nesting is logged there, once.
        bands_.back()->renderer.setSilent(true);
    }
    for (int i = 1; i < count; ++i) {
        workers_.emplace_back([this, i] { work(i); });
    }
}

BandedRenderer::~BandedRenderer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    start_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void BandedRenderer::drawBands(int index) {
    Renderer& renderer = bands_[index]->renderer;
    for (;;) {
        const int band = nextBand_.fetch_add(1, std::memory_order_relaxed);
        if (band >= rowBands_) {
            return;
        }
        // A fresh state for each band, as the list was recorded from one.
        renderer.setTarget(pixels_, width_, height_);
        renderer.setViewTransform(view_);
        renderer.setRowBand(height_ * band / rowBands_, height_ * (band + 1) / rowBands_);
        list_->replay(renderer);
    }
}

void BandedRenderer::work(int index) {
    uint64_t done = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            start_.wait(lock, [&] { return stopping_ || generation_ != done; });
            if (stopping_) {
                return;
            }
            done = generation_;
        }
        drawBands(index);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --pending_;
        }
        finished_.notify_one();
    }
}

void BandedRenderer::draw(const DrawList& list, uint32_t* pixels, int width, int height,
                          const AffineTransform& view) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        list_ = &list;
        pixels_ = pixels;
        width_ = width;
        height_ = height;
        view_ = view;
        pending_ = static_cast<int>(workers_.size());
        rowBands_ =
            workers_.empty() ? 1 : std::max(1, std::min(height, getBandCount() * BANDS_PER_THREAD));
        nextBand_.store(0, std::memory_order_relaxed);
        ++generation_;
    }
    start_.notify_all();
    drawBands(0);
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return pending_ == 0; });
}

}  // namespace engine
