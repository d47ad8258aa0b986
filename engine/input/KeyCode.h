// Key codes of key events. The game only reacts to the Android back key; the desktop host maps
// Escape to it.
#pragma once

namespace engine {

enum class KeyCode {
    Unknown,
    Back,  // the Android back key
    Menu,
    Enter,
    Space,
};

const char* keyCodeName(KeyCode key);

}  // namespace engine
