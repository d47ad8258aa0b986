// The item keys that still show a "new" mark, kept comma-joined under "Enum_SaveID_UnlockTips".
#pragma once

#include <set>
#include <string>
#include <vector>

class TaskTips {
  public:
    // The key of the key-value store that holds the tips.
    static constexpr const char* TIPS_KEY = "Enum_SaveID_UnlockTips";

    // Re-reads the set from the store on every call, so a change made behind its back is seen.
    static TaskTips* getInstance();

    bool hasTaskTips(const std::string& key) const;
    // Adds the keys (each once), stores the set, then posts "ENotify_RefreshTips".
    void addTaskTipsBatch(const std::vector<std::string>& keys);
    // Removes the key's tip, stores the set and posts "ENotify_RefreshTips"; nothing when the
    // key has no tip.
    void readTaskTips(const std::string& key);

  private:
    TaskTips() = default;

    void readFromStore();
    void addTaskTips(const std::string& key);
    void flushToStore() const;

    std::set<std::string> tips_;
};
