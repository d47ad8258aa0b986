// The store's typed access, its JSON form, the durable flush and the handling of a bad file.
#include "engine/platform/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/StoreFileParser.h"
#include "engine/platform/WholeFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Keeps typed values in a sorted map and mirrors them to one JSON file. Each getter goes through
// find and each setter through set, and both read the file first if nothing is loaded yet. set
// marks the store dirty only on a real change, and flush writes the whole map when it is dirty.
// load decides what a missing, unreadable or corrupt file means; if the bad file has to stay where
// it is, writeBlocked_ makes flush refuse to replace it. The path, the map and the flags change
// together, so code that resets one must consider the others.
constexpr const char* TAG = "platform";
constexpr const char* DEFAULT_FILE_NAME = "KeyValueStore.json";
// NaN and the infinities are written as NaN / Infinity, which plain JSON cannot hold; the
// store's own reader takes them back, and every double (so every float) bit for bit.
constexpr unsigned WRITE_FLAGS = rapidjson::kWriteNanAndInfFlag;

// The cases follow the order of the alternatives in Value, so a reordered or extended variant
// needs this switch changed with it.
const char* typeName(const KeyValueStore::Value& value) {
    switch (value.index()) {
        case 0:
            return "a bool";
        case 1:
            return "an integer";
        case 2:
            return "a number";
        default:
            return "a string";
    }
}

// Log lines are built from C strings, where a NUL inside a key would cut the text short. It is
// shown as a backslash and a zero instead.
std::string printable(std::string_view key) {
    std::string text;
    for (char c : key) {
        if (c == '\0') {
            text += "\\0";
        } else {
            text += c;
        }
    }
    return text;
}

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>,
                                     rapidjson::CrtAllocator, WRITE_FLAGS>;

// One JSON token (a key or a value) as RapidJSON escapes it.
template <class Emit>
void appendToken(std::string& out, Emit emit) {
    // Each token gets a fresh writer, because a RapidJSON writer accepts a single root value and
    // would otherwise add its own separators.
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    emit(writer);
    out.append(buffer.GetString(), buffer.GetSize());
}

// One entry a line, two spaces in, in key order. (RapidJSON's pretty writer drops the flag that
// lets NaN and the infinities through, so the layout is done here around its plain writer.)
std::string serialise(const std::map<std::string, KeyValueStore::Value, std::less<>>& entries) {
    // An empty map gives "{}" and a newline. One entry a = 1 gives "{", then the line "  "a": 1",
    // then "}", with a comma ending each entry line that another follows.
    std::string json = "{";
    const char* separator = "\n  ";
    for (const auto& [key, value] : entries) {
        json += separator;
        separator = ",\n  ";
        appendToken(json, [&](JsonWriter& writer) {
            writer.String(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        });
        json += ": ";
        appendToken(json, [&](JsonWriter& writer) {
            if (const bool* flag = std::get_if<bool>(&value)) {
                writer.Bool(*flag);
            } else if (const int32_t* integer = std::get_if<int32_t>(&value)) {
                writer.Int(*integer);
            } else if (const double* number = std::get_if<double>(&value)) {
                // A double of 3 is written as 3.0 and an integer 3 as 3, so the text still tells
                // the two types apart.
                writer.Double(*number);
            } else {
                const std::string& text = std::get<std::string>(value);
                writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
            }
        });
    }
    json += entries.empty() ? "}\n" : "\n}\n";
    return json;
}

// write may take only part of the buffer: if 4 of 10 bytes go out, the view shrinks to the other 6
// and the loop goes on. An interrupted call is simply repeated. On failure errno is left for the
// caller to report.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Replaces `path` with `bytes` so that a crash leaves either the old or the new file.
bool writeDurably(const std::string& path, std::string_view bytes, std::string& failure) {
    // Empty when the path is a bare file name; the folder sync below then opens "." instead.
    const fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    // The error is not checked here, since a folder that could not be made causes the open below
    // to fail, and that failure is reported.
    fs::create_directories(folder, error);
    // The temporary file is in the store's own folder because rename replaces a file atomically
    // only within one file system.
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure = "cannot create \"" + temporary + "\": " + std::strerror(errno);
        return false;
    }
    // The data must be on disk before the rename. Otherwise a crash could leave the store's name
    // on a file whose contents never arrived.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close may change errno, so the reason for a failed write or fsync is saved first.
    int savedErrno = errno;
    // A close that fails after a good write (a full disk on some file systems) says why itself.
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        failure = "cannot write \"" + temporary + "\": " + std::strerror(savedErrno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = "cannot replace the store: " + std::string(std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself is durable only once the folder's entry is on disk.
    const int folderFd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // By now the new file already has the store's name. The false result leaves the store dirty in
    // flush, so the next flush writes it again.
    if (folderFd < 0 || ::fsync(folderFd) != 0) {
        failure = "cannot sync the folder \"" + folder.string() + "\": " + std::strerror(errno);
        if (folderFd >= 0) {
            ::close(folderFd);
        }
        return false;
    }
    ::close(folderFd);
    return true;
}

// A name beside the store that no file has yet.
std::string asideName(const std::string& path) {
    const std::tm now = clock().localTime();
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &now);
    const std::string base = path + ".corrupt-" + stamp;
    std::string candidate = base;
    std::error_code error;
    // Two files set aside within one second would share a stamp, so the second gets "-2" and the
    // third "-3". The symlink test catches a dangling link, which exists reports as absent but
    // rename would replace.
    for (int attempt = 2; fs::exists(candidate, error) || fs::is_symlink(candidate, error);
         ++attempt) {
        candidate = base + "-" + std::to_string(attempt);
    }
    return candidate;
}

}  // namespace

KeyValueStore* KeyValueStore::getInstance() {
    static KeyValueStore instance;
    return &instance;
}

// Touches memory only: the file stays, unflushed values are dropped, and the next access reads
// from the default path.
void KeyValueStore::reset() {
    path_.clear();
    customPath_ = false;
    loaded_ = false;
    dirty_ = false;
    writeBlocked_ = false;
    entries_.clear();
}

// load sets loaded_ whatever it finds, so a missing or bad file is not read again at every access.
void KeyValueStore::ensureLoaded() {
    if (!loaded_) {
        load();
    }
}

// Before the first read the default path is worked out afresh on each call. Once loaded, the
// answer is the path that was fixed then, even if the writable folder has changed since.
std::string KeyValueStore::getStorePath() {
    if (!customPath_ && !loaded_) {
        return FileUtils::getInstance()->getWritablePath() + DEFAULT_FILE_NAME;
    }
    return path_;
}

// An empty path returns the store to the default location. The read happens here, not at the next
// access.
void KeyValueStore::setStorePath(std::string_view path) {
    path_ = std::string(path);
    customPath_ = !path_.empty();
    load();
}

// This also lifts a write block, so a file mended on disk can be taken up again. On the default
// path the writable folder is asked for anew.
void KeyValueStore::reload() {
    load();
}

// The path is fixed first, so a store never read before is deleted at its default location. A file
// that does not exist is not an error for remove. Memory ends up empty and counts as loaded, so
// the next get does not read the disk.
void KeyValueStore::deleteStore() {
    path_ = getStorePath();
    std::error_code error;
    fs::remove(path_, error);
    if (error) {
        logError(TAG, "store \"%s\": cannot delete: %s", path_.c_str(), error.message().c_str());
    }
    entries_.clear();
    loaded_ = true;
    dirty_ = false;
    writeBlocked_ = false;
}

void KeyValueStore::load() {
    // The default location is fixed when the store is read, so a later change of the writable
    // folder cannot split one store over two files.
    if (!customPath_) {
        path_ = FileUtils::getInstance()->getWritablePath() + DEFAULT_FILE_NAME;
    }
    const std::string path = path_;
    // State is cleared before reading so that each early return below leaves an empty, loaded
    // store with nothing to flush.
    entries_.clear();
    loaded_ = true;
    dirty_ = false;
    writeBlocked_ = false;

    std::string text;
    std::string failure;
    switch (readWholeFile(path, text, failure)) {
        // Writing stays allowed here, and the first flush after a change creates the file.
        case ReadResult::Missing:
            return;  // nothing was ever stored there
        case ReadResult::Unreadable:
            // Not known to be bad: it may read fine once its permissions are mended, so it stays
            // where it is, untouched, and the game runs on defaults held in memory.
            writeBlocked_ = true;
            logError(TAG,
                     "store \"%s\": cannot be read (%s); running on defaults in memory, the file "
                     "is left as it is and not written",
                     path.c_str(), failure.c_str());
            return;
        case ReadResult::Read:
            break;
    }
    // Parsing fills a separate map, so entries from a file that turns out to be corrupt halfway
    // never reach entries_.
    StoreEntries loaded;
    if (!parseStoreFile(text, loaded, failure)) {
        setAside(failure);
        return;
    }
    entries_ = std::move(loaded);
}

// Relies on load having cleared writeBlocked_. After a successful rename the store's path is free
// and the next flush may create a new file there; only a failed rename sets the block.
void KeyValueStore::setAside(const std::string& reason) {
    const std::string& path = path_;
    const std::string aside = asideName(path);
    if (::rename(path.c_str(), aside.c_str()) == 0) {
        logError(TAG, "store \"%s\": %s; kept as \"%s\", starting from an empty store",
                 path.c_str(), reason.c_str(), aside.c_str());
        return;
    }
    writeBlocked_ = true;
    logError(TAG,
             "store \"%s\": %s, and it cannot be moved aside (%s); starting from an empty store "
             "that is not written until the file is fixed",
             path.c_str(), reason.c_str(), std::strerror(errno));
}

bool KeyValueStore::flush() {
    ensureLoaded();
    // Tested before the write block, so a blocked store with no changes still returns true.
    if (!dirty_) {
        return true;
    }
    const std::string& path = path_;
    if (writeBlocked_) {
        logError(TAG, "store \"%s\": not written, the unreadable file there is kept", path.c_str());
        return false;
    }
    std::string failure;
    if (!writeDurably(path, serialise(entries_), failure)) {
        logError(TAG, "store \"%s\": flush failed: %s", path.c_str(), failure.c_str());
        return false;
    }
    // Cleared only after the folder sync succeeded, so any failure keeps the changes due for the
    // next flush.
    dirty_ = false;
    return true;
}

const std::map<std::string, KeyValueStore::Value, std::less<>>& KeyValueStore::entries() {
    ensureLoaded();
    return entries_;
}

// The pointer refers into the map and is valid only until the entries are cleared or replaced, so
// the getters copy the value out at once.
const KeyValueStore::Value* KeyValueStore::find(std::string_view key) {
    ensureLoaded();
    auto entry = entries_.find(key);
    return entry == entries_.end() ? nullptr : &entry->second;
}

namespace {

// Bit for bit, so that -0.0 replacing 0.0 (or one NaN another) still counts as a change.
bool identical(const KeyValueStore::Value& a, const KeyValueStore::Value& b) {
    // A change of type counts as a change even at equal value: integer 1 and double 1.0 differ
    // here.
    if (a.index() != b.index()) {
        return false;
    }
    // Plain == would call a NaN different from itself and mark the store dirty each time the same
    // NaN is set.
    if (const double* x = std::get_if<double>(&a)) {
        const double y = std::get<double>(b);
        return std::memcmp(x, &y, sizeof(double)) == 0;
    }
    return a == b;
}

}  // namespace

// Setting the value already held leaves dirty_ alone, so repeated identical sets cause no disk
// write.
void KeyValueStore::set(std::string_view key, Value value) {
    ensureLoaded();
    auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
        dirty_ = true;
    } else if (!identical(entry->second, value)) {
        entry->second = std::move(value);
        dirty_ = true;
    }
}

namespace {

// Shared by the getters as their last step; T follows the default's type, so the result is
// returned as it is. The stored entry is not altered.
template <class T>
T mismatch(std::string_view key, const KeyValueStore::Value& stored, const char* wanted,
           T defaultValue) {
    logWarning(TAG, "store key \"%s\" holds %s, not %s: default used", printable(key).c_str(),
               typeName(stored), wanted);
    return defaultValue;
}

}  // namespace

bool KeyValueStore::getBoolForKey(std::string_view key, bool defaultValue) {
    const Value* stored = find(key);
    if (!stored) {
        return defaultValue;
    }
    if (const bool* flag = std::get_if<bool>(stored)) {
        return *flag;
    }
    return mismatch(key, *stored, "a bool", defaultValue);
}

int32_t KeyValueStore::getIntegerForKey(std::string_view key, int32_t defaultValue) {
    const Value* stored = find(key);
    if (!stored) {
        return defaultValue;
    }
    if (const int32_t* integer = std::get_if<int32_t>(stored)) {
        return *integer;
    }
    // A double of 3.0 gives 3, while 3.5 and 2147483648.0 give the default. NaN fails the
    // comparison with its own truncation, and the infinities fail the range test. The range must
    // be checked before the cast, which is undefined for values outside int32_t.
    if (const double* number = std::get_if<double>(stored)) {
        if (std::trunc(*number) == *number &&
            *number >= static_cast<double>(std::numeric_limits<int32_t>::min()) &&
            *number <= static_cast<double>(std::numeric_limits<int32_t>::max())) {
            return static_cast<int32_t>(*number);
        }
    }
    return mismatch(key, *stored, "an integer", defaultValue);
}

float KeyValueStore::getFloatForKey(std::string_view key, float defaultValue) {
    const Value* stored = find(key);
    if (!stored) {
        return defaultValue;
    }
    if (const double* number = std::get_if<double>(stored)) {
        return static_cast<float>(*number);
    }
    // A float has 24 significant bits, so large integers may be rounded: 16777217 comes back as
    // 16777216.
    if (const int32_t* integer = std::get_if<int32_t>(stored)) {
        return static_cast<float>(*integer);
    }
    return mismatch(key, *stored, "a float", defaultValue);
}

double KeyValueStore::getDoubleForKey(std::string_view key, double defaultValue) {
    const Value* stored = find(key);
    if (!stored) {
        return defaultValue;
    }
    if (const double* number = std::get_if<double>(stored)) {
        return *number;
    }
    // Exact for each int32_t, since a double has 53 significant bits.
    if (const int32_t* integer = std::get_if<int32_t>(stored)) {
        return static_cast<double>(*integer);
    }
    return mismatch(key, *stored, "a double", defaultValue);
}

std::string KeyValueStore::getStringForKey(std::string_view key, std::string_view defaultValue) {
    const Value* stored = find(key);
    if (!stored) {
        return std::string(defaultValue);
    }
    if (const std::string* text = std::get_if<std::string>(stored)) {
        return *text;
    }
    return mismatch(key, *stored, "a string", std::string(defaultValue));
}

void KeyValueStore::setBoolForKey(std::string_view key, bool value) {
    set(key, value);
}

void KeyValueStore::setIntegerForKey(std::string_view key, int32_t value) {
    set(key, value);
}

// Value has no float alternative. Widening to double is exact, so getFloatForKey returns the same
// number, while getDoubleForKey shows the float's own rounding: 0.1f reads as about 0.100000001.
void KeyValueStore::setFloatForKey(std::string_view key, float value) {
    set(key, static_cast<double>(value));
}

void KeyValueStore::setDoubleForKey(std::string_view key, double value) {
    set(key, value);
}

void KeyValueStore::setStringForKey(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

}  // namespace engine
