// One pass over the bytes, skipping strings with their escapes.
#include "engine/base/JsonNesting.h"

namespace engine {

// Tracks bracket depth in one loop without recursion and stops at the first bracket beyond the
// limit: with limit 2, "[[" passes and "[[[" fails.
bool isJsonNestingWithin(std::string_view json, size_t limit) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so an escaped quote does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return false;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Guarded by depth > 0, since the unsigned count would wrap on a stray closing
            // bracket.
            --depth;
        }
    }
    return true;
}

}  // namespace engine
