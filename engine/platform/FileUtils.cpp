// Search-path resolution with a cache of found files, whole-file reads and the writable folder.
#include "engine/platform/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/WholeFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Turns content names into full paths and reads the files behind them. A name is checked as text
// first, then looked up in the cache, then tried under the search paths in order; a file that is
// found must also have its real path inside the resource root or the writable folder. Public
// methods take the mutex and the private helpers rely on it being held. Changing the root, the
// search paths or the writable folder empties the cache, since its entries depend on them.
constexpr const char* TAG = "platform";

// Lexically normal, without a trailing separator (except for "/").
fs::path normalised(const fs::path& path) {
    fs::path result = path.lexically_normal();
    std::string text = result.string();
    // "data/ui/../" becomes "data/" and then "data", so equal folders compare equal as text. The
    // size check keeps "/" itself.
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return fs::path(text);
}

// Strictly below `folder`; both paths normalised and absolute.
bool isInside(const fs::path& path, const fs::path& folder) {
    // With folder "/res", "/res/a" gives "a" and is inside, while "/resources/a" gives
    // "../resources/a" and is not, which a plain text prefix test would get wrong. The folder
    // itself gives "." and does not count.
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

// A relative name that climbs out of whatever folder it is taken under.
bool climbsOut(const fs::path& relativeNormalised) {
    // Normalising leaves any ".." that cannot be cancelled at the front, so the first part is
    // enough: "a/../../b" becomes "../b".
    return !relativeNormalised.empty() && *relativeNormalised.begin() == "..";
}

bool hasNul(std::string_view text) {
    // The system's file calls end a name at the first NUL, so the file opened could differ from
    // the name that was checked.
    return text.find('\0') != std::string_view::npos;
}

bool isRegularFile(const fs::path& path) {
    // With an error code the query does not throw; a path that cannot be examined counts as no
    // regular file.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string currentFolder() {
    std::error_code error;
    fs::path folder = fs::current_path(error);
    return error ? std::string("/") : normalised(folder).string();
}

std::string defaultWritablePath() {
    fs::path base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Only absolute values are used; an unset, empty or relative variable falls through to the
    // next choice.
    if (dataHome && dataHome[0] == '/') {
        base = dataHome;
    } else if (home && home[0] == '/') {
        base = fs::path(home) / ".local" / "share";
    } else {
        base = fs::path(currentFolder()) / "writable";
    }
    return normalised(base / "velunor").string() + "/";
}

template <class Buffer>
Buffer readContent(const std::string& fullPath) {
    Buffer content;
    // An empty path means the name did not resolve, so nothing is logged again here.
    if (fullPath.empty()) {
        return content;
    }
    std::string failure;
    const ReadResult result = readWholeFile(fullPath, content, failure);
    if (result != ReadResult::Read) {
        // Missing here means it went away since the search found it.
        logWarning(TAG, "\"%s\": cannot be read: %s", fullPath.c_str(),
                   result == ReadResult::Missing ? "it is gone" : failure.c_str());
    }
    return content;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    // Built once, on the first call, which is when the current folder and the environment are read
    // for the defaults.
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils()
    : resourceRoot_(currentFolder()), searchPaths_{""}, writablePath_(defaultWritablePath()) {}

void FileUtils::reset() {
    std::lock_guard lock(mutex_);
    resourceRoot_ = currentFolder();
    searchPaths_ = {""};
    foundPaths_.clear();
}

void FileUtils::setResourceRoot(std::string_view folder) {
    const std::string text(folder);
    if (text.empty() || text[0] != '/' || hasNul(text)) {
        logError(TAG, "resource root \"%s\": not an absolute folder, ignored", text.c_str());
        return;
    }
    std::lock_guard lock(mutex_);
    resourceRoot_ = normalised(text).string();
    // Entries found under the old root would otherwise keep answering for as long as those files
    // exist.
    foundPaths_.clear();
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard lock(mutex_);
    return resourceRoot_;
}

void FileUtils::addSearchPath(std::string_view path, bool front) {
    const std::string text(path);
    std::lock_guard lock(mutex_);
    std::string entry;
    if (hasNul(text)) {
        logError(TAG, "search path \"%s\": contains a NUL byte, refused", text.c_str());
        return;
    }
    if (!text.empty() && text[0] == '/') {
        entry = normalised(text).string();
        // isInsideAllowedFolders accepts only paths strictly below a folder, so the two folders
        // themselves are compared here. writablePath_ ends in '/', hence the added separator:
        // "/save" matches "/save/".
        const bool isAllowedFolder = entry == resourceRoot_ || entry + "/" == writablePath_;
        if (!isAllowedFolder && !isInsideAllowedFolders(entry)) {
            logError(TAG, "search path \"%s\": outside the resource root, refused", text.c_str());
            return;
        }
    } else if (!text.empty()) {
        const fs::path relative = normalised(text);
        if (climbsOut(relative)) {
            logError(TAG, "search path \"%s\": leaves the resource root, refused", text.c_str());
            return;
        }
        // "a/.." normalises to ".", which is stored as "", the same entry as the resource root, so
        // the duplicate check below recognises it.
        entry = relative == "." ? std::string() : relative.string();
    }
    for (const std::string& existing : searchPaths_) {
        if (existing == entry) {
            return;
        }
    }
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), entry);
    // A new path, above all one at the front, may hold a file of the same name as one already
    // cached, and the cached one would hide it.
    foundPaths_.clear();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard lock(mutex_);
    return searchPaths_;
}

// Compares text only and follows no links. The caller holds mutex_, and the path must already be
// normalised.
bool FileUtils::isInsideAllowedFolders(const std::string& normalisedAbsolute) const {
    const fs::path path(normalisedAbsolute);
    return isInside(path, resourceRoot_) || isInside(path, normalised(writablePath_));
}

bool FileUtils::leadsInsideAllowedFolders(const std::string& found, const std::string& name) const {
    // The names are checked as written above; here the links on the way are followed, so a link
    // inside the content that points elsewhere on the disk is caught too.
    std::error_code error;
    // canonical needs an existing file; if it fails, the file is refused like one that leads
    // outside.
    const fs::path real = fs::canonical(found, error);
    if (!error) {
        // The folders are resolved too: if "/app" is a link to "/data/app", the real path of its
        // files starts with "/data/app" and would not match "/app". The weak form also accepts a
        // folder that does not exist yet.
        const fs::path root = fs::weakly_canonical(resourceRoot_, error);
        if (!error && isInside(real, root)) {
            return true;
        }
        const fs::path writable = fs::weakly_canonical(normalised(writablePath_), error);
        if (!error && isInside(real, writable)) {
            return true;
        }
    }
    logError(TAG, "\"%s\": leads outside the resource root and the writable folder, refused",
             name.c_str());
    return false;
}

std::string FileUtils::fullPathForFilename(std::string_view filename) const {
    std::lock_guard lock(mutex_);
    std::string fullPath;
    resolveLocked(filename, fullPath);
    return fullPath;
}

std::string FileUtils::resolveForReading(std::string_view filename) const {
    std::lock_guard lock(mutex_);
    std::string fullPath;
    // A refusal has already been logged by resolveLocked, so only a plain miss is reported here.
    if (resolveLocked(filename, fullPath) == Lookup::Missing && !filename.empty()) {
        logWarning(TAG, "\"%.*s\": not found in the search paths",
                   static_cast<int>(filename.size()), filename.data());
    }
    return fullPath;
}

// The caller must hold mutex_, which is not recursive, so this must not call the public methods
// that lock it. fullPath is filled only for Found and is empty otherwise.
FileUtils::Lookup FileUtils::resolveLocked(std::string_view filename, std::string& fullPath) const {
    fullPath.clear();
    if (filename.empty()) {
        return Lookup::Missing;
    }
    const std::string name(filename);
    if (hasNul(filename)) {
        logError(TAG, "\"%s\": contains a NUL byte, refused", name.c_str());
        return Lookup::Refused;
    }
    // An absolute name skips the search paths and the cache. The text check comes before the disk
    // is touched, so a path outside is refused whether or not it exists.
    if (name[0] == '/') {
        const std::string absolute = normalised(name).string();
        if (!isInsideAllowedFolders(absolute)) {
            logError(TAG, "\"%s\": outside the resource root and the writable folder, refused",
                     name.c_str());
            return Lookup::Refused;
        }
        if (!isRegularFile(absolute)) {
            return Lookup::Missing;
        }
        if (!leadsInsideAllowedFolders(absolute, name)) {
            return Lookup::Refused;
        }
        fullPath = absolute;
        return Lookup::Found;
    }
    const fs::path relative = normalised(name);
    if (climbsOut(relative)) {
        logError(TAG, "\"%s\": leaves the search paths, refused", name.c_str());
        return Lookup::Refused;
    }
    // The key is the name as written, so "a.png" and "./a.png" have separate entries for the same
    // file.
    if (auto cached = foundPaths_.find(name); cached != foundPaths_.end()) {
        // A file removed since is looked up again rather than reported from the cache.
        if (isRegularFile(cached->second)) {
            // A link may have been pointed elsewhere since the entry was stored, so the real path
            // is checked on cache hits as well.
            if (!leadsInsideAllowedFolders(cached->second, name)) {
                foundPaths_.erase(cached);
                return Lookup::Refused;
            }
            fullPath = cached->second;
            return Lookup::Found;
        }
        foundPaths_.erase(cached);
    }
    for (const std::string& searchPath : searchPaths_) {
        // With root "/res", search path "hd" and name "ui/../a.png", the candidate is
        // "/res/hd/a.png"; an empty search path gives "/res/a.png".
        fs::path folder = searchPath.empty()          ? fs::path(resourceRoot_)
                          : searchPath.front() == '/' ? fs::path(searchPath)
                                                      : fs::path(resourceRoot_) / searchPath;
        const std::string candidate = (folder / relative).string();
        if (isRegularFile(candidate)) {
            // A refused candidate ends the lookup; later search paths are not tried.
            if (!leadsInsideAllowedFolders(candidate, name)) {
                return Lookup::Refused;
            }
            foundPaths_.emplace(name, candidate);
            fullPath = candidate;
            return Lookup::Found;
        }
    }
    return Lookup::Missing;
}

bool FileUtils::isFileExist(std::string_view filename) const {
    return !fullPathForFilename(filename).empty();
}

std::string FileUtils::getStringFromFile(std::string_view filename) const {
    // The lock is released once the name is resolved, so a long read does not hold up other
    // threads.
    return readContent<std::string>(resolveForReading(filename));
}

std::vector<uint8_t> FileUtils::getDataFromFile(std::string_view filename) const {
    return readContent<std::vector<uint8_t>>(resolveForReading(filename));
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard lock(mutex_);
    return writablePath_;
}

void FileUtils::setWritablePath(std::string_view folder) {
    const std::string text(folder);
    if (text.empty() || text[0] != '/' || hasNul(text)) {
        logError(TAG, "writable folder \"%s\": not an absolute folder, ignored", text.c_str());
        return;
    }
    std::lock_guard lock(mutex_);
    writablePath_ = normalised(text).string();
    // Normalising removed the trailing '/', which is put back here, except for "/", which already
    // has it.
    if (writablePath_ != "/") {
        writablePath_ += "/";
    }
    foundPaths_.clear();
}

std::string FileUtils::resolveWritablePath(std::string_view path) const {
    const std::string text(path);
    if (text.empty() || hasNul(text)) {
        logError(TAG, "\"%s\": not a file name for the writable folder, refused", text.c_str());
        return {};
    }
    std::lock_guard lock(mutex_);
    const fs::path folder = normalised(writablePath_);
    // Under "/save", "a/b.txt" becomes "/save/a/b.txt", while "../x" becomes "/x" and is refused
    // below, as is "." for the folder itself. The file need not exist.
    const fs::path candidate = text[0] == '/' ? normalised(text) : normalised(folder / text);
    if (!isInside(candidate, folder)) {
        logError(TAG, "\"%s\": outside the writable folder, refused", text.c_str());
        return {};
    }
    return candidate.string();
}

}  // namespace engine
