// Reads the key-value store's file: one flat JSON object of bools, numbers and strings.
// Internal to engine/platform; it never recurses and never reads past the text it is given.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using StoreValue = std::variant<bool, int32_t, double, std::string>;
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;

// True with every entry in `entries` (a key given twice keeps its last value). False with the
// reason in `failure` when the text is not such an object; `entries` is then unspecified.
bool parseStoreFile(std::string_view text, StoreEntries& entries, std::string& failure);

}  // namespace engine
