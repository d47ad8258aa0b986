// The persistent key-value store that keeps the player's progress: typed values under text keys,
// held in memory and written to one JSON file by flush (see docs/engine.md, "Key-value store").
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Keys and string values are arbitrary bytes (commas, braces, quotes, NUL, non-ASCII, empty).
// A set is seen at once by later gets and reaches the disk at the next flush. Engine thread only.
class KeyValueStore {
  public:
    using Value = std::variant<bool, int32_t, double, std::string>;

    // Never null. The file is read at first use, from the store path.
    static KeyValueStore* getInstance();

    // A missing key gives the default. A key that holds another type gives the default too, after
    // one log line; numbers convert between integer, float and double where the value fits.
    bool getBoolForKey(std::string_view key, bool defaultValue = false);
    int32_t getIntegerForKey(std::string_view key, int32_t defaultValue = 0);
    float getFloatForKey(std::string_view key, float defaultValue = 0.0f);
    double getDoubleForKey(std::string_view key, double defaultValue = 0.0);
    std::string getStringForKey(std::string_view key, std::string_view defaultValue = {});

    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, int32_t value);
    void setFloatForKey(std::string_view key, float value);
    void setDoubleForKey(std::string_view key, double value);
    void setStringForKey(std::string_view key, std::string_view value);

    // Writes the whole store and returns once it is on disk: a temporary file beside the store,
    // fsync, rename over the store, fsync of the folder. A crash at any moment leaves the old or
    // the new file. False (with one log line) when it could not be written; the values stay in
    // memory and the next flush tries again. Nothing to write returns true at once.
    bool flush();

    // The store's file. Default: "KeyValueStore.json" in the writable folder, taken at first use.
    // Setting it drops unflushed values and reads the store found there.
    void setStorePath(std::string_view path);
    std::string getStorePath();
    // Forgets memory and reads the file again, as a restart would; unflushed values are lost.
    void reload();
    // Removes the file and every value, as clearing the app's data would.
    void deleteStore();
    // Back to a fresh engine: nothing loaded, the default path.
    void reset();

    // Every entry, in key order (for tests and tools).
    const std::map<std::string, Value, std::less<>>& entries();

  private:
    KeyValueStore() = default;

    void ensureLoaded();
    void load();
    // Keeps a corrupt file under a new name so nothing is overwritten.
    void setAside(const std::string& reason);
    const Value* find(std::string_view key);
    void set(std::string_view key, Value value);

    std::string path_;
    bool customPath_ = false;
    bool loaded_ = false;
    bool dirty_ = false;
    // Set when a bad file could not be moved aside, or a file could not be read: flushing would
    // overwrite it.
    bool writeBlocked_ = false;
    std::map<std::string, Value, std::less<>> entries_;
};

}  // namespace engine
