// Observer list of the notification centre and the post loop that survives handlers changing it.
#include "engine/base/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Assert.h"

namespace engine {

// Delivers named notifications to handlers whose entries are shared by two containers: observers_
// keeps registration order for post(), and byTarget_ finds one target's entries for adding and
// removing. Removal marks an entry inactive and drops it from the index at once, but leaves it in
// the ordered list until compactIfSparse() sweeps. post() walks a snapshot, so the active flag is
// how it learns that an earlier handler removed an entry.
NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return &instance;
}

std::vector<std::shared_ptr<NotificationCenter::Observer>>* NotificationCenter::findObservers(
    const Ref* target) {
    const auto found = byTarget_.find(target);
    return found == byTarget_.end() ? nullptr : &found->second;
}

template <class Predicate>
void NotificationCenter::removeFromTarget(const Ref* target, Predicate matches) {
    std::vector<std::shared_ptr<Observer>>* observers = findObservers(target);
    if (!observers) {
        return;
    }
    std::erase_if(*observers, [&](const std::shared_ptr<Observer>& observer) {
        // Entries of a dead target go whatever the predicate says, so a predicate that always
        // answers false clears only stale ones.
        if (observer->target && !matches(*observer)) {
            return false;
        }
        observer->active = false;
        ++inactiveCount_;
        return true;
    });
    if (observers->empty()) {
        // This frees the vector that observers points to, so the pointer must not be used
        // afterwards.
        byTarget_.erase(target);
    }
    compactIfSparse();
}

void NotificationCenter::compactIfSparse() {
    // With 10 entries, 5 inactive ones stay and a sixth triggers the sweep.
    if (inactiveCount_ * 2 <= observers_.size()) {
        return;
    }
    std::erase_if(observers_,
                  [](const std::shared_ptr<Observer>& observer) { return !observer->active; });
    inactiveCount_ = 0;
}

void NotificationCenter::addObserver(Ref* target, NotificationHandler handler,
                                     const std::string& name) {
    engineAssert(target != nullptr, "notification observer without a target");
    engineAssert(static_cast<bool>(handler), "notification observer without a handler");
    if (target == nullptr || !handler) {
        return;
    }
    // Entries left by a destroyed object at this address go first.
    removeFromTarget(target, [](const Observer&) { return false; });
    // Looked up afresh, because the clean-up above may have erased this target's list.
    if (auto* observers = findObservers(target)) {
        for (const auto& observer : *observers) {
            if (observer->name == name) {
                observer->handler = std::move(handler);
                return;
            }
        }
    }
    auto observer = std::make_shared<Observer>(Observer{
        .target = WeakRef<Ref>(target),
        .key = target,
        .name = name,
        .handler = std::move(handler),
    });
    byTarget_[target].push_back(observer);
    observers_.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    removeFromTarget(target, [&](const Observer& observer) { return observer.name == name; });
}

void NotificationCenter::removeAllObservers(Ref* target) {
    removeFromTarget(target, [](const Observer&) { return true; });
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
            // Only a destroyed target asks for the sweep below. One still in its destructor has a
            // zero count but a true alive flag, because ~Ref() runs after the derived destructors;
            // retaining it would trip the assert in Ref::retain().
            sawDeadTarget = sawDeadTarget || target == nullptr;
            continue;
        }
        // If the handler drops the last outside reference, the target survives until this
        // iteration ends.
        RefPtr<Ref> heldTarget(target);
        // A copy, so that replacing the handler inside its own call cannot free the running one.
        NotificationHandler handler = observer->handler;
        handler(payload);
    }
    if (sawDeadTarget) {
        for (const auto& observer : snapshot) {
            if (observer->active && !observer->target) {
                // The key serves only as a lookup address, since its object is gone. One call
                // clears all dead entries under that key and marks them inactive, so later
                // snapshot entries with the same key are skipped.
                removeFromTarget(observer->key, [](const Observer&) { return false; });
            }
        }
    }
}

bool NotificationCenter::hasObserver(Ref* target, const std::string& name) const {
    const auto found = byTarget_.find(target);
    return found != byTarget_.end() &&
           std::any_of(found->second.begin(), found->second.end(), [&](const auto& observer) {
               // Comparing the live pointer rules out an entry left by a destroyed object at the
               // same address.
               return observer->active && observer->target.get() == target &&
                      observer->name == name;
           });
}

void NotificationCenter::reset() {
    for (const auto& observer : observers_) {
        // A post in progress may still hold these entries in its snapshot; the flag stops it from
        // calling them.
        observer->active = false;
    }
    observers_.clear();
    byTarget_.clear();
    inactiveCount_ = 0;
}

}  // namespace engine
