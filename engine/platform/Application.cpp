// The shared application slot, the defaulted virtuals and the device language.
#include "engine/platform/Application.h"

#include <array>
#include <cctype>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// Keeps one process-wide pointer to the current application and turns a device locale string into
// a language. The constructor stores the object in the slot and the destructor empties the slot
// only if that object is still in it, so getInstance returns null when no application holds it.
// For the language, a non-empty override wins over the environment; the resulting code is cut to
// its language part, then looked up in a table or returned as text.
Application*& instanceSlot() {
    static Application* instance = nullptr;
    return instance;
}

std::string& languageOverride() {
    static std::string code;
    return code;
}

// The language part of a locale or language tag, lower case.
std::string languageOf(std::string_view code) {
    std::string language;
    // "zh_CN.UTF-8" stops at '_' and gives "zh"; "EN" gives "en". A code that is empty or starts
    // with a separator gives an empty string.
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') {
            break;
        }
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return language;
}

struct LanguageCode {
    std::string_view code;
    LanguageType type;
};

// Codes must be lower case, because languageOf lowers its result before the comparison. Keep the
// array size equal to the number of rows: a missing row would hold an empty code and the first
// enum value, English, and so match an empty tag.
constexpr std::array<LanguageCode, 11> LANGUAGES = {{
    {"en", LanguageType::English},
    {"zh", LanguageType::Chinese},
    {"fr", LanguageType::French},
    {"de", LanguageType::German},
    {"it", LanguageType::Italian},
    {"es", LanguageType::Spanish},
    {"pt", LanguageType::Portuguese},
    {"ru", LanguageType::Russian},
    {"ja", LanguageType::Japanese},
    {"ko", LanguageType::Korean},
    {"ar", LanguageType::Arabic},
}};

}  // namespace

LanguageType languageTypeFromCode(std::string_view code) {
    const std::string language = languageOf(code);
    for (const LanguageCode& entry : LANGUAGES) {
        if (entry.code == language) {
            return entry.type;
        }
    }
    return LanguageType::Other;
}

Application::Application() {
    instanceSlot() = this;
}

Application::~Application() {
    if (instanceSlot() == this) {
        instanceSlot() = nullptr;
    }
}

Application* Application::getInstance() {
    return instanceSlot();
}

void Application::setAnimationInterval(float seconds) {
    Director::getInstance()->setAnimationInterval(seconds);
}

LanguageType Application::getCurrentLanguage() {
    return languageTypeFromCode(getDeviceLanguageCode());
}

std::string Application::getCurrentLanguageCode() {
    const std::string language = languageOf(getDeviceLanguageCode());
    return language.empty() ? std::string("en") : language;
}

Platform Application::getTargetPlatform() {
    return Platform::Linux;
}

std::string Application::getVersion() {
    return {};
}

bool Application::openURL(const std::string& url) {
    logInfo("platform", "openURL \"%s\": the desktop opens no browser", url.c_str());
    return false;
}

void Application::applicationScreenSizeChanged(int /*newWidth*/, int /*newHeight*/) {}

void Application::setDeviceLanguageCode(std::string_view code) {
    languageOverride() = std::string(code);
}

std::string Application::getDeviceLanguageCode() {
    if (!languageOverride().empty()) {
        return languageOverride();
    }
    // POSIX precedence; "C" and "POSIX" say nothing about a language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and not empty decides: LC_ALL=C gives "en" even when LANG
        // is "fr_FR.UTF-8".
        if (value && value[0] != '\0') {
            const std::string_view code(value);
            if (code == "C" || code == "POSIX" || code.starts_with("C.")) {
                return "en";
            }
            return std::string(code);
        }
    }
    return "en";
}

}  // namespace engine
