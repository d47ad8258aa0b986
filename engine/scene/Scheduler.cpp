// Scheduler bookkeeping: entries live in per-phase lists (registration order) and are indexed
// per target for look-ups; removal marks an entry and the list is compacted after the frame.
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Assert.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

// Runs keyed timers and per-frame callbacks, and keeps each entry in two places: a phase list that
// owns it and fixes the running order, and a per-target index of raw pointers used for look-ups.
// The schedule calls find or create the target's record, then reuse or add an entry; update walks
// the phase lists, advances the timers and fires what is due. Removal takes an entry out of the
// index at once, but during an update its memory stays until the closing sweep, so the loop never
// holds a freed entry. An entry's pause flag must match its record's.
struct Scheduler::Entry {
    Ref* target = nullptr;
    std::shared_ptr<const bool> alive;  // null for engine entries (no target)
    std::string key;                    // empty for update entries
    // Shared so that a callback that reschedules or unschedules itself stays alive until it
    // returns.
    std::shared_ptr<SchedulerCallback> callback;
    UpdatePhase phase = UpdatePhase::Timers;
    bool isUpdate = false;
    // Summed in double: a float sum of 1/60 s frames drifts by a frame within 20 s.
    double interval = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;
    unsigned repeat = REPEAT_FOREVER;
    unsigned timesFired = 0;
    bool useDelay = false;
    bool paused = false;
    bool removed = false;
    // The frame in which the entry was (re)armed; it does not count time in that frame.
    uint64_t armedFrame = 0;
};

// What the scheduler knows of one target. The pointers do not own their entries, so an entry has
// to leave this vector before its phase list frees it.
struct Scheduler::TargetRecord {
    std::vector<Entry*> entries;  // registration order
    std::shared_ptr<const bool> alive;
    bool paused = false;
    // A node keeps its own pause state; for other objects the record keeps it, so a paused one
    // stays paused after its last entry goes (and its record stays while it is paused).
    bool isNode = false;
};

// Defined here because the members hold Entry and TargetRecord, which the header only declares;
// destroying them needs the complete types.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

const Scheduler::TargetRecord* Scheduler::findRecord(const Ref* target) const {
    const auto found = targets_.find(target);
    // An address can be reused after its object dies, so a record whose alive flag reads false
    // counts as absent. The engine record, under the null target, has no flag and passes.
    if (found == targets_.end() || (found->second.alive && !*found->second.alive)) {
        return nullptr;
    }
    return &found->second;
}

Scheduler::TargetRecord* Scheduler::findRecord(const Ref* target) {
    // as_const picks the const overload, without which this would call itself. Casting the const
    // away is legal because this object is not const here.
    return const_cast<TargetRecord*>(std::as_const(*this).findRecord(target));
}

Scheduler::Entry* Scheduler::findTimer(const Ref* target, const std::string& key) const {
    const TargetRecord* record = findRecord(target);
    if (!record) {
        return nullptr;
    }
    for (Entry* entry : record->entries) {
        if (!entry->isUpdate && entry->key == key) {
            return entry;
        }
    }
    return nullptr;
}

Scheduler::Entry* Scheduler::findUpdate(const Ref* target) const {
    const TargetRecord* record = findRecord(target);
    if (!record) {
        return nullptr;
    }
    for (Entry* entry : record->entries) {
        if (entry->isUpdate) {
            return entry;
        }
    }
    return nullptr;
}

// Finds or creates the record. The paused argument counts only on creation; an existing record
// keeps its own state. The reference holds only until the record is erased, which removing its
// last entry can do.
Scheduler::TargetRecord& Scheduler::recordFor(Ref* target, bool paused) {
    auto found = targets_.find(target);
    if (found != targets_.end() && found->second.alive && !*found->second.alive) {
        // The address belongs to a new object: the entries of the destroyed one go first.
        const std::vector<Entry*> stale = found->second.entries;
        for (Entry* entry : stale) {
            removeEntry(entry);
        }
        // Looked up again, since the old iterator is invalid once the record has been erased.
        found = targets_.find(target);
    }
    if (found == targets_.end()) {
        TargetRecord record;
        record.alive = target ? target->getAliveFlag() : nullptr;
        record.paused = target ? paused : false;
        record.isNode = dynamic_cast<Node*>(target) != nullptr;
        found = targets_.emplace(target, std::move(record)).first;
    }
    return found->second;
}

// The single place where an entry enters both structures. The pause state and alive flag come from
// the record, which keeps all entries of a target in step whatever the caller asked for.
void Scheduler::addEntry(std::unique_ptr<Entry> entry) {
    TargetRecord& record = recordFor(entry->target, entry->paused);
    entry->paused = record.paused;
    entry->alive = record.alive;
    // Arming with the current frame makes update skip the entry when it is appended to a list that
    // is still being walked.
    entry->armedFrame = frames_.frame();
    record.entries.push_back(entry.get());
    phases_[static_cast<int>(entry->phase)].push_back(std::move(entry));
}

void Scheduler::schedule(SchedulerCallback callback, Ref* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    engineAssert(callback != nullptr, "Scheduler::schedule: the callback is empty");
    engineAssert(!key.empty(), "Scheduler::schedule: the key is empty");
    if (!callback || key.empty()) {
        return;
    }
    interval = std::max(interval, 0.0f);
    delay = std::max(delay, 0.0f);

    // Called before the look-up, so leftovers of a destroyed object at this address are dropped
    // first.
    const bool targetPaused = recordFor(target, paused).paused;
    Entry* entry = findTimer(target, key);
    if (!entry) {
        auto created = std::make_unique<Entry>();
        created->target = target;
        created->key = key;
        created->paused = targetPaused;
        entry = created.get();
        addEntry(std::move(created));
    }
    // A new shared callback instead of assigning into the old one: if this very entry is firing,
    // fire still holds the old function, which runs on undisturbed.
    entry->callback = std::make_shared<SchedulerCallback>(std::move(callback));
    entry->interval = interval;
    entry->repeat = repeat;
    entry->delay = delay;
    // With no delay the first firing waits for one interval. With interval 1 and delay 3 the
    // firings fall due at 3, 4, 5 and so on.
    entry->useDelay = delay > 0.0f;
    entry->elapsed = 0.0;
    entry->timesFired = 0;
    entry->armedFrame = frames_.frame();
}

void Scheduler::scheduleUpdate(SchedulerCallback callback, Ref* target, UpdatePhase phase,
                               bool paused) {
    engineAssert(callback != nullptr, "Scheduler::scheduleUpdate: the callback is empty");
    if (!callback) {
        return;
    }
    // Read before the removal below, which may erase the record along with its last entry; the
    // saved value then carries a paused target's state over to the new entry.
    const bool targetPaused = recordFor(target, paused).paused;
    Entry* entry = findUpdate(target);
    // The phase decides which list owns the entry, so a change of phase takes a new entry, which
    // first runs in the next frame. In the same phase only the callback is swapped, and the entry
    // keeps its place and its arming frame.
    if (entry && entry->phase != phase) {
        removeEntry(entry);
        entry = nullptr;
    }
    if (!entry) {
        auto created = std::make_unique<Entry>();
        created->target = target;
        created->isUpdate = true;
        created->phase = phase;
        created->paused = targetPaused;
        entry = created.get();
        addEntry(std::move(created));
    }
    entry->callback = std::make_shared<SchedulerCallback>(std::move(callback));
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    if (Entry* entry = findTimer(target, key)) {
        removeEntry(entry);
    }
}

void Scheduler::unscheduleUpdate(Ref* target) {
    if (Entry* entry = findUpdate(target)) {
        removeEntry(entry);
    }
}

void Scheduler::unscheduleAll(Ref* target) {
    const TargetRecord* record = findRecord(target);
    if (!record) {
        return;
    }
    // Copied because every removeEntry call alters the record's vector, and the last one may
    // destroy the record.
    const std::vector<Entry*> entries = record->entries;
    for (Entry* entry : entries) {
        removeEntry(entry);
    }
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    return findTimer(target, key) != nullptr;
}

bool Scheduler::hasUpdate(const Ref* target) const {
    return findUpdate(target) != nullptr;
}

// Pauses every entry of the target. An object that is not a node gets a record even without
// entries, so timers scheduled later start out paused; for a node without a record nothing is
// stored here.
void Scheduler::pauseTarget(Ref* target) {
    engineAssert(target != nullptr, "Scheduler::pauseTarget: engine entries never pause");
    if (!target) {
        return;
    }
    TargetRecord* record = findRecord(target);
    if (!record && dynamic_cast<Node*>(target) == nullptr) {
        record = &recordFor(target, true);
    }
    if (!record) {
        return;
    }
    record->paused = true;
    for (Entry* entry : record->entries) {
        entry->paused = true;
    }
}

void Scheduler::resumeTarget(Ref* target) {
    TargetRecord* record = findRecord(target);
    if (!record) {
        return;
    }
    record->paused = false;
    for (Entry* entry : record->entries) {
        entry->paused = false;
    }
    // An empty record exists only to remember a pause, so it goes once the pause ends. validate
    // asserts on an empty record that is not paused.
    if (record->entries.empty()) {
        targets_.erase(target);
    }
}

// Reads the record, not the entries: a paused object that is not a node can still answer true
// after its last entry has gone.
bool Scheduler::isTargetPaused(const Ref* target) const {
    const TargetRecord* record = findRecord(target);
    return record && record->paused;
}

// Marks the entry and takes it out of the index at once, so look-ups miss it and its key is free
// again. Calling it twice on an entry still in memory does nothing. Outside an update the entry is
// freed before this returns, so callers must not touch the pointer, or a reference to its record,
// afterwards.
void Scheduler::removeEntry(Entry* entry) {
    if (entry->removed) {
        return;
    }
    entry->removed = true;
    needsSweep_ = true;
    const auto found = targets_.find(entry->target);
    if (found != targets_.end()) {
        std::vector<Entry*>& entries = found->second.entries;
        entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
        // Only a living, paused object that is not a node keeps an empty record.
        const bool keepPause = found->second.paused && !found->second.isNode &&
                               found->second.alive && *found->second.alive;
        if (entries.empty() && !keepPause) {
            targets_.erase(found);
        }
    }
    if (!frames_.isUpdating()) {
        sweep();
    }
}

// Calls the entry's callback. The target must still be alive on entry, which update checks first;
// the hold then keeps it so until the callback returns.
void Scheduler::fire(Entry* entry, float dt) {
    // Hold the callback and the target for the call: either may be dropped from inside it.
    const std::shared_ptr<SchedulerCallback> callback = entry->callback;
    const RefPtr<Ref> holdTarget(entry->target);
    (*callback)(dt);
}

void Scheduler::beginFrame() {
    frames_.open();
}

void Scheduler::update(float dt) {
    if (!frames_.beginUpdate("Scheduler::update called from inside a scheduler callback")) {
        return;
    }
    for (auto& list : phases_) {
        // Indexed: callbacks may append entries (they are armed for the next frame).
        for (size_t i = 0; i < list.size(); ++i) {
            // The list may reallocate when a callback appends, but only the owning pointers move;
            // the Entry stays where it is.
            Entry* entry = list[i].get();
            if (entry->removed || frames_.isArmedThisFrame(entry->armedFrame)) {
                continue;
            }
            // Before the pause: a paused object that died still takes its entries with it.
            if (entry->alive && !*entry->alive) {
                removeEntry(entry);
                continue;
            }
            if (entry->paused) {
                continue;
            }
            if (entry->isUpdate) {
                fire(entry, dt);
                continue;
            }
            entry->elapsed += dt;
            // The delay replaces the interval for the first firing only; useDelay is cleared below
            // once that has happened.
            const double threshold = entry->useDelay ? entry->delay : entry->interval;
            if (entry->elapsed + TIME_EPSILON < threshold) {
                continue;
            }
            // Taken before the carry is worked out, so the callback gets the whole elapsed time.
            // With interval 0.1 and a first step of 0.25, it receives 0.25.
            const auto sinceLastFiring = static_cast<float>(entry->elapsed);
            // The surplus counts towards the next firing, so rounding to frames does not slow the
            // timer down. In the same case 0.25 - 0.1 = 0.15, cut to 0.05 by the remainder below.
            // The carry can be slightly negative when the tolerance let the timer fire early.
            double carried = entry->elapsed - threshold;
            if (entry->interval <= 0.0) {
                carried = 0.0;
            } else if (carried >= entry->interval) {
                // A timer fires at most once a frame; a long frame does not queue up firings.
                carried = std::fmod(carried, entry->interval);
            }
            entry->elapsed = carried;
            entry->useDelay = false;
            // Tested before the count goes up, which gives repeat + 1 firings: with repeat 2 the
            // counts seen are 0, 1 and 2, and the third firing is the last. With repeat 0 the
            // timer fires once.
            const bool last = entry->repeat != REPEAT_FOREVER && entry->timesFired >= entry->repeat;
            ++entry->timesFired;
            if (last) {
                // Removed before the call, so the callback may schedule the same key afresh.
                removeEntry(entry);
            }
            fire(entry, sinceLastFiring);
        }
    }
    frames_.endUpdate();
    if (needsSweep_) {
        sweep();
    }
}

// Frees the marked entries and keeps the rest in registration order. It must not run while update
// is walking the lists, because it shifts indices and destroys entries.
void Scheduler::sweep() {
    for (auto& list : phases_) {
        list.erase(
            std::remove_if(list.begin(), list.end(),
                           [](const std::unique_ptr<Entry>& entry) { return entry->removed; }),
            list.end());
    }
    needsSweep_ = false;
}

void Scheduler::reset() {
    engineAssert(!frames_.isUpdating(), "Scheduler::reset called from inside a scheduler callback");
    targets_.clear();
    for (auto& list : phases_) {
        list.clear();
    }
    frames_.reset();
    needsSweep_ = false;
}

// Entries removed during a frame are not counted, as they have already left the index. Those of a
// destroyed target still count here until they are dropped, while the overload for one target
// reports 0 for them.
size_t Scheduler::getEntryCount() const {
    size_t count = 0;
    for (const auto& [target, record] : targets_) {
        count += record.entries.size();
    }
    return count;
}

size_t Scheduler::getEntryCount(const Ref* target) const {
    const TargetRecord* record = findRecord(target);
    return record ? record->entries.size() : 0;
}

void Scheduler::validate() const {
    size_t live = 0;
    for (const auto& list : phases_) {
        for (const auto& entry : list) {
            if (entry->removed) {
                engineAssert(frames_.isUpdating() || !needsSweep_,
                             "scheduler: a removed entry outlived a frame");
                continue;
            }
            ++live;
            const auto found = targets_.find(entry->target);
            engineAssert(found != targets_.end(), "scheduler: a live entry has no target record");
            if (found == targets_.end()) {
                continue;
            }
            const auto& entries = found->second.entries;
            engineAssert(std::count(entries.begin(), entries.end(), entry.get()) == 1,
                         "scheduler: a live entry is not indexed exactly once under its target");
            engineAssert(entry->paused == found->second.paused,
                         "scheduler: an entry's pause differs from its target's");
            engineAssert(entry->callback && *entry->callback,
                         "scheduler: an entry has no callback");
        }
    }
    size_t indexed = 0;
    for (const auto& [target, record] : targets_) {
        engineAssert(!record.entries.empty() || (record.paused && !record.isNode),
                     "scheduler: an empty target record was kept");
        indexed += record.entries.size();
        size_t updates = 0;
        for (size_t i = 0; i < record.entries.size(); ++i) {
            const Entry* entry = record.entries[i];
            engineAssert(!entry->removed, "scheduler: a removed entry is still indexed");
            updates += entry->isUpdate ? 1 : 0;
            for (size_t j = i + 1; j < record.entries.size(); ++j) {
                engineAssert(entry->isUpdate || record.entries[j]->isUpdate ||
                                 entry->key != record.entries[j]->key,
                             "scheduler: a target has two entries with the same key");
            }
        }
        engineAssert(updates <= 1, "scheduler: a target has two update entries");
    }
    // Each live entry was found once under its target above, so equal totals also rule out index
    // pointers with no entry in a phase list.
    engineAssert(live == indexed, "scheduler: live entries and the target index disagree");
}

}  // namespace engine
