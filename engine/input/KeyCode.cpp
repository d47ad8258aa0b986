// Names of key codes, for log lines.
#include "engine/input/KeyCode.h"

namespace engine {

const char* keyCodeName(KeyCode key) {
    switch (key) {
        case KeyCode::Unknown:
            return "Unknown";
        case KeyCode::Back:
            return "Back";
        case KeyCode::Menu:
            return "Menu";
        case KeyCode::Enter:
            return "Enter";
        case KeyCode::Space:
            return "Space";
    }
    return "Unknown";
}

}  // namespace engine
