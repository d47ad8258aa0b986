// The desktop's answers to the Java host's methods, registered in the native Java bridge: ads
// and rewarded videos simulated, share and e-mail logged, pictures placed in the writable folder.
#pragma once

#include <cstdint>
#include <string>

#include "host/GameEntryPoints.h"
#include "host/NativeAdPlaceholder.h"

namespace engine {
class NativeJavaBridge;
}

namespace velunor::host {

struct DesktopHostSettings {
    // --no-video: no rewarded video is ever ready; one played anyway reports failure at once.
    bool noVideo = false;
    // --video-fails: every video plays and then reports failure.
    bool videoFails = false;
    // How long a simulated video plays, in frames of 1/60 s.
    uint64_t videoFrames = 60;
    // Where a finished video is reported; null logs the result instead.
    VideoCompletionEntry videoEntry = nullptr;
};

class DesktopHostMethods {
  public:
    // The host activity whose static methods the game calls.
    static constexpr const char* HOST_CLASS = "org/velunor/AppActivity";

    explicit DesktopHostMethods(DesktopHostSettings settings);
    DesktopHostMethods(const DesktopHostMethods&) = delete;
    DesktopHostMethods& operator=(const DesktopHostMethods&) = delete;

    // Registers every host method under HOST_CLASS. The bridge must not outlive this object.
    void registerInto(engine::NativeJavaBridge& bridge);

    // One frame has passed (after the director's step): a playing video counts it down and,
    // when it has run its course, reports its result through the game's entry point on another
    // thread. That thread is joined before this returns, so the report is queued for the engine
    // thread's next frame in every run alike.
    void advanceFrame();

    bool isExitRequested() const { return exitRequested_; }
    bool isVideoPlaying() const { return videoPlaying_; }
    bool isBannerShown() const { return bannerShown_; }
    bool isNativeAdShown() const { return nativeAdShown_; }
    // The labelled panel that stands where the game asked for the native ad, while it shows.
    const NativeAdPlaceholder& getNativeAdPlaceholder() const { return nativeAdPlaceholder_; }

  private:
    void playVideo(const std::string& key);
    void reportVideo();
    std::string newCapturePath();

    DesktopHostSettings settings_;
    bool exitRequested_ = false;
    bool bannerShown_ = false;
    bool nativeAdShown_ = false;
    NativeAdPlaceholder nativeAdPlaceholder_;
    bool videoPlaying_ = false;
    std::string videoKey_;
    int32_t videoResult_ = 0;
    uint64_t videoFramesLeft_ = 0;
    // The picture the host would share: the last one it was handed or gave a path for.
    std::string lastPicture_;
    int captureNumber_ = 0;
};

}  // namespace velunor::host
