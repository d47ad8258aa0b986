// The SDL2 window: a streaming texture of the frame, drawn flipped (the frame's rows run bottom
// up) into the letterboxed rectangle that fits the window.
#include "host/WindowView.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/platform/SdlLibrary.h"
#include "engine/render/FrameRenderer.h"

namespace velunor::host {
namespace {

// Every call below runs once create() has loaded the library.
const engine::SdlLibrary& sdl2() {
    return engine::SdlLibrary::loaded();
}

}  // namespace

// Takes off the picture's offset, then scales by frame size over picture size. A 960 x 640 frame
// in a 1920 x 1080 window shows at (150, 0) as 1620 x 1080, so window point (960, 540) becomes
// (810 * 960 / 1620, 540 * 640 / 1080) = (480, 320).
engine::Vec2 FrameFit::windowToFrame(const engine::Vec2& window, const FrameSize& frame) const {
    // A window without area has an empty fit, and its zero sides would be divisors below; the
    // point then comes back unchanged.
    if (width <= 0.0f || height <= 0.0f) {
        return window;
    }
    return {(window.x - x) * static_cast<float>(frame.width) / width,
            (window.y - y) * static_cast<float>(frame.height) / height};
}

// The left and top edges belong to the picture, the right and bottom ones do not. An empty fit
// therefore contains no point at all.
bool FrameFit::contains(const engine::Vec2& window) const {
    return window.x >= x && window.y >= y && window.x < x + width && window.y < y + height;
}

// Bars appear on one axis at most. For a 960 x 640 frame in 1920 x 1080 the ratios are 2 and
// 1.6875; the smaller one gives 1620 x 1080 and leaves 300 pixels, 150 on each side. The frame's
// sides are divisors, so they must be positive.
FrameFit fitFrameInWindow(const FrameSize& frame, int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) {
        return {};
    }
    const float scale =
        std::min(static_cast<float>(windowWidth) / static_cast<float>(frame.width),
                 static_cast<float>(windowHeight) / static_cast<float>(frame.height));
    const float width = static_cast<float>(frame.width) * scale;
    const float height = static_cast<float>(frame.height) * scale;
    return {.x = (static_cast<float>(windowWidth) - width) / 2.0f,
            .y = (static_cast<float>(windowHeight) - height) / 2.0f,
            .width = width,
            .height = height};
}

// Owns the SDL handles together with one count of the video subsystem. create() makes it right
// after InitSubSystem succeeds, so each later early return there undoes exactly the steps taken so
// far.
struct WindowView::Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;

    // Goes backwards through the order of creation: the texture belongs to the renderer and the
    // renderer draws to the window, so each must go before what it depends on. The subsystem is
    // given back last, and handles still null are skipped.
    ~Sdl() {
        if (texture) {
            sdl2().DestroyTexture(texture);
        }
        if (renderer) {
            sdl2().DestroyRenderer(renderer);
        }
        if (window) {
            sdl2().DestroyWindow(window);
        }
        sdl2().QuitSubSystem(SDL_INIT_VIDEO);
    }
};

WindowView::WindowView(const std::string& name, const FrameSize& frame)
    : GLView(name, engine::Size(static_cast<float>(frame.width), static_cast<float>(frame.height))),
      frame_(frame) {}

// Defaulted here and not in the header, because deleting the unique_ptr's target needs the
// complete Sdl type.
WindowView::~WindowView() = default;

WindowView* WindowView::create(const std::string& name, const FrameSize& frame,
                               std::string& error) {
    // Without a display SDL would fall back to drawing nowhere ("offscreen", "dummy"); that
    // is only wanted when asked for by name.
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    // Tested before the library is loaded, so a machine without a display fails here without SDL
    // being touched.
    if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    const char* loadError = nullptr;
    if (!engine::SdlLibrary::load(loadError)) {
        error = loadError;
        return nullptr;
    }
    // A failure returns before the Sdl guard exists, so QuitSubSystem is not called for a start
    // that did not happen.
    if (sdl2().InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = sdl2().GetError();
        return nullptr;
    }
    auto sdl = std::make_unique<Sdl>();
    const std::string_view driver = sdl2().GetCurrentVideoDriver();
    // DISPLAY may be set while no server answers; SDL can then still start with a driver that
    // shows nothing, which is noticed only after initialising.
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        error = "SDL found no display, only its \"" + std::string(driver) + "\" driver";
        return nullptr;
    }
    sdl->window = sdl2().CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      frame.width, frame.height, SDL_WINDOW_RESIZABLE);
    if (!sdl->window) {
        error = sdl2().GetError();
        return nullptr;
    }
    // SDL2 reads this hint when a texture is created, so it has to be set before CreateTexture
    // below.
    sdl2().SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // No vsync flag is asked for, as WindowLoop::run paces the frames itself. If no default
    // renderer can be made, the software one is tried before giving up.
    sdl->renderer = sdl2().CreateRenderer(sdl->window, -1, 0);
    if (!sdl->renderer) {
        sdl->renderer = sdl2().CreateRenderer(sdl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl->renderer) {
        error = sdl2().GetError();
        return nullptr;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A whatever the machine's byte order, which
    // is the layout present() uploads.
    sdl->texture = sdl2().CreateTexture(sdl->renderer, SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
    if (!sdl->texture) {
        error = sdl2().GetError();
        return nullptr;
    }
    // The frame replaces what lies under it; blending would mix the cleared black into pixels
    // whose alpha is below 255.
    sdl2().SetTextureBlendMode(sdl->texture, SDL_BLENDMODE_NONE);

    // The handles move in only once all three exist, so pollEvents and present use them without
    // null checks. The view is autoreleased: a caller that keeps it must hold a reference of its
    // own.
    auto* view = new WindowView(name, frame);
    view->sdl_ = std::move(sdl);
    view->autorelease();
    return view;
}

// The fit is worked out once, before the queue is drained, so a resize arriving in the middle of a
// batch counts from the next poll. Mouse positions come in window coordinates, hence GetWindowSize
// here where present() asks for the renderer's output size.
void WindowView::pollEvents() {
    int windowWidth = 0;
    int windowHeight = 0;
    sdl2().GetWindowSize(sdl_->window, &windowWidth, &windowHeight);
    const FrameFit fit = fitFrameInWindow(frame_, windowWidth, windowHeight);
    const auto touch = [&](WindowEvent::Kind kind, int x, int y) {
        const engine::Vec2 window(static_cast<float>(x), static_cast<float>(y));
        events_.push_back({kind, fit.windowToFrame(window, frame_)});
    };

    SDL_Event event;
    while (sdl2().PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // Nothing in this class clears the flag again. The event is queued as well, behind
                // earlier input, and WindowLoop::handleEvents stops at it.
                closeRequested_ = true;
                events_.push_back({WindowEvent::Kind::Quit, {}});
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    events_.push_back({WindowEvent::Kind::FocusLost, {}});
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    events_.push_back({WindowEvent::Kind::FocusGained, {}});
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A press on the bars beside the picture touches nothing.
                if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_ &&
                    fit.contains(
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)})) {
                    mouseDown_ = true;
                    touch(WindowEvent::Kind::TouchDown, event.button.x, event.button.y);
                }
                break;
            case SDL_MOUSEMOTION:
                // A drag that began on the picture goes on over the bars, so frame points may be
                // negative or beyond the frame's size.
                if (mouseDown_) {
                    touch(WindowEvent::Kind::TouchMove, event.motion.x, event.motion.y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // The release counts wherever it happens; testing contains() here would leave a
                // touch down for good when the button is let go over a bar.
                if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    touch(WindowEvent::Kind::TouchUp, event.button.x, event.button.y);
                }
                break;
            // Acting on the release gives one Back per press, since a held key repeats its
            // key-down events.
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE ||
                    event.key.keysym.sym == SDLK_AC_BACK) {
                    events_.push_back({WindowEvent::Kind::Back, {}});
                }
                break;
            default:
                break;
        }
    }
}

// Leaves the queue empty, so each event is handed out once.
std::vector<WindowEvent> WindowView::takeEvents() {
    return std::exchange(events_, {});
}

void WindowView::present(const engine::FrameRenderer& frame) {
    // Clearing paints the bars black and also covers the previous contents, which SDL does not
    // promise to keep after a present.
    sdl2().SetRenderDrawColor(sdl_->renderer, 0, 0, 0, 255);
    sdl2().RenderClear(sdl_->renderer);
    // The upload reads frame_.height rows of frame_.width * 4 bytes, so a frame of another size is
    // not uploaded and the window shows plain black.
    if (frame.getWidth() == frame_.width && frame.getHeight() == frame_.height) {
        sdl2().UpdateTexture(sdl_->texture, nullptr, frame.getPixels().data(), frame_.width * 4);
        int outputWidth = 0;
        int outputHeight = 0;
        sdl2().GetRendererOutputSize(sdl_->renderer, &outputWidth, &outputHeight);
        const FrameFit fit = fitFrameInWindow(frame_, outputWidth, outputHeight);
        const SDL_FRect target{fit.x, fit.y, fit.width, fit.height};
        sdl2().RenderCopyExF(sdl_->renderer, sdl_->texture, nullptr, &target, 0.0, nullptr,
                             SDL_FLIP_VERTICAL);
    }
    sdl2().RenderPresent(sdl_->renderer);
}

}  // namespace velunor::host
