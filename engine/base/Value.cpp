// Factories of the boxed values.
#include "engine/base/Value.h"

namespace engine {

Integer* Integer::create(int value) {
    return autoreleased(new Integer(value));
}

String* String::create(std::string value) {
    return autoreleased(new String(std::move(value)));
}

}  // namespace engine
