// Factories of the boxed values.
#include "engine/base/Value.h"

namespace engine {

Integer* Integer::create(int value) {
    auto* boxed = new Integer(value);
    boxed->autorelease();
    return boxed;
}

String* String::create(std::string value) {
    auto* boxed = new String(std::move(value));
    boxed->autorelease();
    return boxed;
}

}  // namespace engine
