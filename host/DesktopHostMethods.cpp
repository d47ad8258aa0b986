// Each host method's desktop behaviour.
#include "host/DesktopHostMethods.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/NativeJavaBridge.h"

namespace velunor::host {
namespace {

// Answers the game's calls to the Java host with handlers that share the flags and the picture
// path of one DesktopHostMethods object. A simulated video is the one answer that spans frames:
// playVideo sets its result and length, advanceFrame counts it down, and reportVideo hands the
// result to the game's entry point.
constexpr const char* TAG = "host";
// The format pads to four digits but lets a fifth through, so the longest name, capture-99999.jpg,
// has 17 characters and fits the 32-byte buffer.
constexpr int MAX_CAPTURE_NUMBER = 99999;

using Arguments = std::span<const engine::JavaValue>;

// Needs a method whose first parameter is a string; std::get throws when the value holds another
// type. The reference points into the caller's arguments, so handlers copy what they keep.
const std::string& textArgument(Arguments arguments) {
    return std::get<std::string>(arguments[0]);
}

}  // namespace

DesktopHostMethods::DesktopHostMethods(DesktopHostSettings settings) : settings_(settings) {}

void DesktopHostMethods::registerInto(engine::NativeJavaBridge& bridge) {
    const auto add = [&](const char* method, const char* signature,
                         engine::NativeJavaBridge::Handler handler) {
        bridge.registerMethod(HOST_CLASS, method, signature, std::move(handler));
    };
    // Returned by the methods whose signature ends in V. The handlers capture it by value because
    // they are still called after this local is gone.
    const engine::JavaValue none{};

    // Pictures and sharing.
    add("share", "()V", [this, none](Arguments) {
        if (lastPicture_.empty()) {
            engine::logInfo(TAG, "share: would open the share sheet (no picture yet)");
        } else {
            engine::logInfo(TAG, "share: would share the picture \"%s\"", lastPicture_.c_str());
        }
        return none;
    });
    add("sendEmail", "(Ljava/lang/String;)V", [this, none](Arguments arguments) {
        // Kept so that a later share names this picture.
        lastPicture_ = textArgument(arguments);
        engine::logInfo(TAG, "sendEmail: would e-mail the picture \"%s\"", lastPicture_.c_str());
        return none;
    });
    add("checkCanSaveImg", "()Z", [](Arguments) { return engine::JavaValue{true}; });
    add("getCaptureImgPath", "()Ljava/lang/String;",
        [this](Arguments) { return engine::JavaValue{newCapturePath()}; });
    add("flushCameraEnviroment", "(Ljava/lang/String;)V", [this, none](Arguments arguments) {
        lastPicture_ = textArgument(arguments);
        engine::logInfo(TAG, "flushCameraEnviroment: would add \"%s\" to the photo album",
                        lastPicture_.c_str());
        return none;
    });

    // Pages of the app outside the game.
    add("comment", "()V", [none](Arguments) {
        engine::logInfo(TAG, "comment: would open the store's review page");
        return none;
    });
    add("showParentsMail", "()V", [none](Arguments) {
        engine::logInfo(TAG, "showParentsMail: would open the parents' mail page");
        return none;
    });
    add("ExitGame", "()V", [this, none](Arguments) {
        engine::logInfo(TAG, "ExitGame: the game asks to exit; the run ends after this frame");
        // Only a flag is set here; the code that steps the frames has to ask isExitRequested, so
        // the current frame is finished first.
        exitRequested_ = true;
        return none;
    });
    add("showAndordTestLog", "(Ljava/lang/String;)V", [none](Arguments arguments) {
        engine::logInfo(TAG, "game test log: %s", textArgument(arguments).c_str());
        return none;
    });

    // Ads, simulated. The banner is hidden by every screen, so only changes are logged, and at
    // debug level.
    add("showBannerAD", "()V", [this, none](Arguments) {
        if (!bannerShown_) {
            engine::logDebug(TAG, "banner ad shown (simulated)");
        }
        bannerShown_ = true;
        return none;
    });
    add("hideBannerAD", "()V", [this, none](Arguments) {
        if (bannerShown_) {
            engine::logDebug(TAG, "banner ad hidden (simulated)");
        }
        bannerShown_ = false;
        return none;
    });
    add("showInterstitialAd", "()V", [none](Arguments) {
        engine::logInfo(TAG, "interstitial ad shown and closed (simulated)");
        return none;
    });
    add("hasNaiveAd", "()Z", [](Arguments) { return engine::JavaValue{true}; });
    add("showNativeAd", "(IIII)V", [this, none](Arguments arguments) {
        engine::logDebug(TAG, "native ad shown at x %d, y %d, %d x %d (simulated)",
                         std::get<int32_t>(arguments[0]), std::get<int32_t>(arguments[1]),
                         std::get<int32_t>(arguments[2]), std::get<int32_t>(arguments[3]));
        nativeAdShown_ = true;
        nativeAdPlaceholder_.show(std::get<int32_t>(arguments[0]), std::get<int32_t>(arguments[1]),
                                  std::get<int32_t>(arguments[2]), std::get<int32_t>(arguments[3]));
        return none;
    });
    add("hideNativeAd", "()V", [this, none](Arguments) {
        // Hiding may be asked for when nothing shows; then only the log line is left out.
        if (nativeAdShown_) {
            engine::logDebug(TAG, "native ad hidden (simulated)");
        }
        nativeAdShown_ = false;
        nativeAdPlaceholder_.hide();
        return none;
    });

    // Rewarded videos.
    add("hasVideoAd", "()Z", [this](Arguments) { return engine::JavaValue{!settings_.noVideo}; });
    add("playVideo", "(Ljava/lang/String;)V", [this, none](Arguments arguments) {
        playVideo(textArgument(arguments));
        return none;
    });
}

// Takes one video at a time: a request made while another plays is dropped, and its key gets no
// report. Either way of starting leaves the report to advanceFrame, so the game is not called back
// from inside its own playVideo call.
void DesktopHostMethods::playVideo(const std::string& key) {
    if (videoPlaying_) {
        engine::logInfo(TAG, "playVideo \"%s\": a video is already playing; ignored", key.c_str());
        return;
    }
    videoPlaying_ = true;
    videoKey_ = key;
    if (settings_.noVideo) {
        engine::logInfo(TAG, "playVideo \"%s\": no video is ready; it reports failure",
                        key.c_str());
        // With no frames left, the next advanceFrame reports the failure at once.
        videoResult_ = 1;
        videoFramesLeft_ = 0;
        return;
    }
    // 0 tells the entry point that the video was watched to the end; anything else means it was
    // not.
    videoResult_ = settings_.videoFails ? 1 : 0;
    videoFramesLeft_ = settings_.videoFrames;
    engine::logInfo(TAG, "playVideo \"%s\": a rewarded video plays for %llu frames (simulated)%s",
                    key.c_str(), static_cast<unsigned long long>(videoFramesLeft_),
                    settings_.videoFails ? "; it will report failure" : "");
}

void DesktopHostMethods::advanceFrame() {
    if (!videoPlaying_) {
        return;
    }
    // The test keeps the unsigned count from wrapping below zero. A count of 60 reports on the
    // 60th call; counts of 1 and 0 both report on the first.
    if (videoFramesLeft_ > 0) {
        --videoFramesLeft_;
    }
    if (videoFramesLeft_ == 0) {
        reportVideo();
    }
}

void DesktopHostMethods::reportVideo() {
    // Cleared before the report goes out, so that from here on playVideo accepts a new video. The
    // key moves into a local for the same reason: a new request may overwrite videoKey_.
    videoPlaying_ = false;
    const std::string key = std::move(videoKey_);
    const int32_t result = videoResult_;
    if (!settings_.videoEntry) {
        engine::logWarning(TAG,
                           "video \"%s\" ended with result %d, but the game defines no "
                           "velunorWatchVideoComplete entry point to hear it",
                           key.c_str(), result);
        return;
    }
    engine::logInfo(TAG, "video \"%s\" ended with result %d; reporting it from the host's thread",
                    key.c_str(), result);
    // The Java host reports from its own thread; so does this one.
    std::thread reporter(settings_.videoEntry, result, key.c_str());
    // The thread was given only a pointer to the key's characters, so the key must stay alive
    // until the thread ends.
    reporter.join();
}

// Creates the writable folder if needed and returns the first free numbered name in it, which also
// becomes the picture to share. The file itself is not created. An empty string means that the
// folder could not be made or the numbers ran out.
std::string DesktopHostMethods::newCapturePath() {
    const std::filesystem::path folder = engine::FileUtils::getInstance()->getWritablePath();
    std::error_code error;
    // The return value is false for a folder that already exists, so only the error code tells of
    // a failure.
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::logError(TAG, "getCaptureImgPath: cannot create \"%s\": %s", folder.c_str(),
                         error.message().c_str());
        return {};
    }
    while (captureNumber_ < MAX_CAPTURE_NUMBER) {
        char name[32];
        // The number goes up before it is used, so the first name is capture-0001.jpg. It is kept
        // between calls: a name given out once is not given again by this object, even if the game
        // never wrote the picture.
        std::snprintf(name, sizeof name, "capture-%04d.jpg", ++captureNumber_);
        const std::filesystem::path path = folder / name;
        if (!std::filesystem::exists(path, error)) {
            lastPicture_ = path.string();
            engine::logDebug(TAG, "getCaptureImgPath: \"%s\"", lastPicture_.c_str());
            return lastPicture_;
        }
    }
    engine::logError(TAG, "getCaptureImgPath: no free picture name left in \"%s\"", folder.c_str());
    return {};
}

}  // namespace velunor::host
