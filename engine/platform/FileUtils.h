// Where the game's content and the player's files live: the resource root, the search paths
// that resolve content names, whole-file reads, and the writable folder.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Content names (from code, layout files, tables or the host) are relative to the search paths.
// A name that would leave the resource root or the writable folder is refused with one log line
// and treated as missing: content never decides which file outside those two folders is opened.
class FileUtils {
  public:
    // Never null. Engine thread and loader threads may both call it; state is locked.
    static FileUtils* getInstance();

    // The folder every relative search path hangs under; an absolute folder. Default: the
    // current directory at first use. Clears the resolution cache.
    void setResourceRoot(std::string_view folder);
    std::string getResourceRoot() const;

    // Adds a search path: relative to the resource root (an absolute path is accepted only
    // inside the resource root or the writable folder). `front` puts it before all others, so
    // it is searched first. A path already present stays where it is. The resource root itself
    // ("") is the last default entry. Clears the resolution cache.
    void addSearchPath(std::string_view path, bool front = false);
    // In search order, as given (normalised).
    std::vector<std::string> getSearchPaths() const;

    // The full path of the first search path that holds `filename` as a regular file; an
    // absolute `filename` is taken as given. Empty when not found (silent) or refused (logged).
    // Found paths are cached until the paths change; a miss is never remembered.
    std::string fullPathForFilename(std::string_view filename) const;
    bool isFileExist(std::string_view filename) const;
    // The same for a file about to be read: empty after one log line (missing or refused), so a
    // caller that resolves first and reads the full path logs a bad name once, not twice.
    std::string resolveForReading(std::string_view filename) const;

    // The whole file, or empty with one log line when it is missing or unreadable.
    std::string getStringFromFile(std::string_view filename) const;
    std::vector<uint8_t> getDataFromFile(std::string_view filename) const;

    // The folder for the player's files (the key-value store, pictures); always ends in '/'.
    // Default: $XDG_DATA_HOME/velunor/ (or ~/.local/share/velunor/). Created when first written.
    std::string getWritablePath() const;
    void setWritablePath(std::string_view folder);
    // The absolute path of `path` inside the writable folder (a relative path is taken under
    // it); empty with one log line when it would lead outside. For paths the host or content
    // names before the engine writes there.
    std::string resolveWritablePath(std::string_view path) const;

    // Back to a fresh engine: resource root, search paths and cache. The writable folder stays,
    // because the test environment points it at a scratch folder for the whole process.
    void reset();

  private:
    FileUtils();

    enum class Lookup { Found, Missing, Refused };
    Lookup resolveLocked(std::string_view filename, std::string& fullPath) const;
    bool isInsideAllowedFolders(const std::string& normalisedAbsolute) const;
    // Whether the real path of a found file (its links followed) is still inside; one error
    // line naming `name` when it is not.
    bool leadsInsideAllowedFolders(const std::string& found, const std::string& name) const;

    mutable std::mutex mutex_;
    std::string resourceRoot_;  // normalised, absolute, no trailing '/'
    std::vector<std::string> searchPaths_;
    std::string writablePath_;  // normalised, absolute, trailing '/'
    mutable std::unordered_map<std::string, std::string> foundPaths_;
};

}  // namespace engine
