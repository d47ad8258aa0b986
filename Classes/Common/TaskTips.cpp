// New-item tips: a set of keys stored as one comma-joined text.
#include "Common/TaskTips.h"

#include "Common/GTools.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"

namespace {

constexpr const char* REFRESH_TIPS = "ENotify_RefreshTips";

}  // namespace

TaskTips* TaskTips::getInstance() {
    static TaskTips* instance = new TaskTips();
    instance->readFromStore();
    return instance;
}

bool TaskTips::hasTaskTips(const std::string& key) const {
    return tips_.count(key) > 0;
}

void TaskTips::addTaskTipsBatch(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        addTaskTips(key);
    }
    flushToStore();
    engine::NotificationCenter::getInstance()->post(REFRESH_TIPS);
}

void TaskTips::readTaskTips(const std::string& key) {
    if (tips_.erase(key) == 0) {
        return;
    }
    flushToStore();
    engine::NotificationCenter::getInstance()->post(REFRESH_TIPS);
}

void TaskTips::readFromStore() {
    tips_.clear();
    const std::string text = engine::KeyValueStore::getInstance()->getStringForKey(TIPS_KEY, "");
    if (text.empty()) {
        return;
    }
    for (const std::string& piece : GTools::split(text, ",")) {
        addTaskTips(piece);
    }
}

void TaskTips::addTaskTips(const std::string& key) {
    tips_.insert(key);
}

void TaskTips::flushToStore() const {
    std::string text;
    bool first = true;
    for (const std::string& key : tips_) {
        if (!first) {
            text += ",";
        }
        text += key;
        first = false;
    }
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setStringForKey(TIPS_KEY, text);
    store->flush();
}
