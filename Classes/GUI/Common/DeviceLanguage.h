// Whether the device speaks Chinese: the popups then show the Chinese texts and pictures.
#pragma once

#include "engine/platform/Application.h"

namespace popup_detail {

inline bool isChineseDevice() {
    engine::Application* application = engine::Application::getInstance();
    const engine::LanguageType language =
        application != nullptr
            ? application->getCurrentLanguage()
            : engine::languageTypeFromCode(engine::Application::getDeviceLanguageCode());
    return language == engine::LanguageType::Chinese;
}

}  // namespace popup_detail
