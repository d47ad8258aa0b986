// Item unlocks: permanent ones as flags of the key-value store under each item's unlock key, and
// the items unlocked by a video during this run, kept in memory only.
#pragma once

#include <set>
#include <string>

#include "Common/Singleton.h"

class Permission : public vexo::Singleton<Permission, vexo::SingletonBase> {
  public:
    // False for a key never unlocked.
    bool getItemPermission(const std::string& key) const;
    // Stores the unlock and flushes the store at once.
    void unlockItemPermission(const std::string& key);

    bool isVideoUnlock(const std::string& key) const;
    void setVideoUnlock(const std::string& key);
    void resetVideoLocks();

  private:
    friend class vexo::Singleton<Permission, vexo::SingletonBase>;
    Permission() = default;

    std::set<std::string> videoUnlocks_;
};
