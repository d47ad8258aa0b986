// Observer list of the notification centre and the post loop that survives handlers changing it.
#include "engine/base/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Assert.h"

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return &instance;
}

template <class Predicate>
void NotificationCenter::removeIf(Predicate matches) {
    std::erase_if(observers_, [&](const std::shared_ptr<Observer>& observer) {
        if (!observer->target || matches(*observer)) {
            observer->active = false;
            return true;
        }
        return false;
    });
}

void NotificationCenter::addObserver(Ref* target, NotificationHandler handler,
                                     const std::string& name) {
    engineAssert(target != nullptr, "notification observer without a target");
    engineAssert(static_cast<bool>(handler), "notification observer without a handler");
    if (target == nullptr || !handler) {
        return;
    }
    for (const auto& observer : observers_) {
        if (observer->active && observer->target.get() == target && observer->name == name) {
            observer->handler = std::move(handler);
            return;
        }
    }
    observers_.push_back(std::make_shared<Observer>(Observer{
        .target = WeakRef<Ref>(target),
        .name = name,
        .handler = std::move(handler),
    }));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    removeIf([&](const Observer& observer) {
        return observer.target.get() == target && observer.name == name;
    });
}

void NotificationCenter::removeAllObservers(Ref* target) {
    removeIf([&](const Observer& observer) { return observer.target.get() == target; });
}

void NotificationCenter::post(const std::string& name, Ref* payload) {
    RefPtr<Ref> heldPayload(payload);
    std::vector<std::shared_ptr<Observer>> snapshot;
    for (const auto& observer : observers_) {
        if (observer->name == name) {
            snapshot.push_back(observer);
        }
    }
    bool sawDeadTarget = false;
    for (const auto& observer : snapshot) {
        if (!observer->active) {
            continue;
        }
        Ref* target = observer->target.get();
        // A target in the middle of its destructor has no references left; it is not called.
        if (target == nullptr || target->getReferenceCount() == 0) {
            sawDeadTarget = sawDeadTarget || target == nullptr;
            continue;
        }
        RefPtr<Ref> heldTarget(target);
        // A copy, so that replacing the handler inside its own call cannot free the running one.
        NotificationHandler handler = observer->handler;
        handler(payload);
    }
    if (sawDeadTarget) {
        removeIf([](const Observer&) { return false; });
    }
}

bool NotificationCenter::hasObserver(Ref* target, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(), [&](const auto& observer) {
        return observer->active && observer->target.get() == target && observer->name == name;
    });
}

void NotificationCenter::reset() {
    for (const auto& observer : observers_) {
        observer->active = false;
    }
    observers_.clear();
}

}  // namespace engine
