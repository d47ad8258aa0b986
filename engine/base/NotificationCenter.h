// Named notifications between screens: synchronous, on the engine thread, in registration order.
// Usage: see the note below; the delivery rules are in docs/engine.md ("Notifications").
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// The handler gets the posted payload (may be null): read it with
// `valueCast<Integer>(payload)` / `valueCast<String>(payload)`.
using NotificationHandler = std::function<void(Ref* payload)>;

// How to use it:
//     auto* centre = NotificationCenter::getInstance();
//     centre->addObserver(this, [this](Ref* payload) { onCoins(payload); }, "coins changed");
//     centre->post("coins changed", Integer::create(12));
//     centre->removeAllObservers(this);  // typically in the target's destructor
//
// Observers are called in the order they were added. One removed during a post is not called
// later in that post; one added during a post is first called by the next post. The target is
// not owned: it is watched through a weak handle, so an observer whose target was destroyed is
// skipped and dropped, and the target is retained while its own handler runs. The payload is
// retained for the whole post. Handlers may post, add, remove and destroy anything, including
// their own target and its owner.
class NotificationCenter {
  public:
    static NotificationCenter* getInstance();

    // One observer per (target, name): adding the pair again replaces its handler and keeps its
    // place in the order.
    void addObserver(Ref* target, NotificationHandler handler, const std::string& name);
    void removeObserver(Ref* target, const std::string& name);
    void removeAllObservers(Ref* target);
    void post(const std::string& name, Ref* payload = nullptr);

    bool hasObserver(Ref* target, const std::string& name) const;
    // Drops every observer, for tests that start from a clean engine.
    void reset();

  private:
    struct Observer {
        WeakRef<Ref> target;
        const Ref* key = nullptr;  // the target's address, its place in byTarget_
        std::string name;
        NotificationHandler handler;
        bool active = true;
    };

    NotificationCenter() = default;
    // The live observers of `target` (an address a destroyed object used has none).
    std::vector<std::shared_ptr<Observer>>* findObservers(const Ref* target);
    // Marks inactive and drops from the index those of `target`'s entries that match, and
    // those whose target died; the ordered list is compacted once it is half inactive, so
    // removing every observer of many targets stays linear.
    template <class Predicate>
    void removeFromTarget(const Ref* target, Predicate matches);
    void compactIfSparse();

    // Registration order; removed entries stay (inactive) until a compaction. Entries are
    // shared so that a post's snapshot keeps a handler alive while it runs even if the entry
    // is removed from here meanwhile.
    std::vector<std::shared_ptr<Observer>> observers_;
    // The active entries by target address, for adding and removing without a full scan.
    std::unordered_map<const Ref*, std::vector<std::shared_ptr<Observer>>> byTarget_;
    size_t inactiveCount_ = 0;
};

}  // namespace engine
