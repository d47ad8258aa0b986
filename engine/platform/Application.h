// The application base class the game derives from: the life cycle the host drives, and the
// device facts (language, platform, version) with the engine's defaults.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class LanguageType {
    English,
    Chinese,
    French,
    German,
    Italian,
    Spanish,
    Portuguese,
    Russian,
    Japanese,
    Korean,
    Arabic,
    Other,
};

enum class Platform { Linux, Android };

// The host's order: load the library (its factory creates the application), initGLContextAttrs,
// create the view with GLView::getGLContextAttrs(), applicationDidFinishLaunching, then frames;
// applicationDidEnterBackground / applicationWillEnterForeground as the app is hidden and shown.
class Application {
  public:
    // The application alive now, or null. A new application takes the place at construction.
    static Application* getInstance();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Clears the shared instance only when it points at this object: an old application
    // destroyed after its replacement was created leaves the new one in place.
    virtual ~Application();

    // ---- Life cycle (the game's) ---------------------------------------------------------
    // The surface exists; build the first scene. False stops the host.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Before the surface is made: set GLView::setGLContextAttrs. Default: the view's defaults.
    virtual void initGLContextAttrs() {}

    // ---- Defaulted -----------------------------------------------------------------------
    // Seconds per frame; passed to the director.
    virtual void setAnimationInterval(float seconds);
    // From the device language code.
    virtual LanguageType getCurrentLanguage();
    // ISO 639-1, lower case ("zh", "en"); "en" when the device says nothing.
    virtual std::string getCurrentLanguageCode();
    virtual Platform getTargetPlatform();
    // The app's version as the host reports it; empty on the desktop.
    virtual std::string getVersion();
    // The desktop opens nothing: one log line and false.
    virtual bool openURL(const std::string& url);
    // The host's window changed size; the host resizes the view itself, so nothing more here.
    virtual void applicationScreenSizeChanged(int newWidth, int newHeight);

    // The device language: a code such as "zh_CN.UTF-8", "zh-Hant" or "en". Empty (the default)
    // reads the system's locale (LC_ALL, LC_MESSAGES, LANG). Tests and the host set it.
    static void setDeviceLanguageCode(std::string_view code);
    static std::string getDeviceLanguageCode();

  protected:
    Application();
};

// The language of a code: only the part before '_', '-', '.' or '@' counts, in any case.
LanguageType languageTypeFromCode(std::string_view code);

}  // namespace engine
