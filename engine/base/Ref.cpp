// Reference counting and the hand-over of autoreleased objects to the release pool.
#include "engine/base/Ref.h"

#include "engine/base/Assert.h"
#include "engine/base/ReleasePool.h"

namespace engine {

// Counts references and deletes the object when the last one goes. The alive flag is allocated
// separately on first request, so weak handles can still read it after the object is destroyed.
Ref::~Ref() {
    if (aliveFlag_) {
        *aliveFlag_ = false;
    }
}

std::shared_ptr<const bool> Ref::getAliveFlag() const {
    if (!aliveFlag_) {
        aliveFlag_ = std::make_shared<bool>(true);
    }
    return aliveFlag_;
}

void Ref::retain() {
    engineAssert(referenceCount_ > 0, "retain of an object that is already destroyed");
    ++referenceCount_;
}

void Ref::release() {
    engineAssert(referenceCount_ > 0, "release of an object that is already destroyed");
    if (--referenceCount_ == 0) {
        // The object is gone after this, so no member may be touched.
        delete this;
    }
}

Ref* Ref::autorelease() {
    ReleasePool::current().add(this);
    return this;
}

}  // namespace engine
