// The store's file: any bytes read without a fault, and what reads back is written and read back
// to the same values by the store itself.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/StoreFileParser.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Parses the input as a store file, puts each entry into the store through the setter for its
// type, flushes, reloads, and aborts when the number of entries or a value differs. Input the
// parser refuses ends the run normally. Values match only when they hold the same type, so the
// integer 1 and the double 1.0 count as different.
bool sameValue(const engine::StoreValue& a, const engine::StoreValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const double* x = std::get_if<double>(&a)) {
        // Bytes are compared because == takes 0.0 and -0.0 as equal, and a lost sign would go
        // unnoticed.
        const double y = std::get<double>(b);
        // NaN is written as the word, so its payload is not kept.
        return (std::isnan(*x) && std::isnan(y)) || std::memcmp(x, &y, sizeof y) == 0;
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velunor::fuzz::silenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::StoreEntries entries;
    std::string failure;
    if (!engine::parseStoreFile(text, entries, failure)) {
        return 0;
    }
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setStorePath(velunor::fuzz::scratchRoot() + "/data/store.json");
    // Entries left from an earlier input would upset the size check below.
    store->deleteStore();
    for (const auto& [key, value] : entries) {
        std::visit(
            [&, &key = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) {
                    store->setBoolForKey(key, v);
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    store->setIntegerForKey(key, v);
                } else if constexpr (std::is_same_v<T, double>) {
                    store->setDoubleForKey(key, v);
                } else {
                    // This branch takes every alternative not named above, so a type added to
                    // StoreValue would land here too.
                    store->setStringForKey(key, v);
                }
            },
            value);
    }
    if (!store->flush()) {
        std::abort();
    }
    // Makes the comparison see what the file holds, not the values just set.
    store->reload();
    const auto& reread = store->entries();
    // With equal sizes, finding every key below also proves that no extra key appeared.
    if (reread.size() != entries.size()) {
        std::abort();
    }
    for (const auto& [key, value] : entries) {
        const auto found = reread.find(key);
        if (found == reread.end() || !sameValue(found->second, value)) {
            std::abort();
        }
    }
    return 0;
}
