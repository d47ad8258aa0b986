// The text form of the key-value store that `--print-store` prints: one `key=value` a line.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/KeyValueStore.h"

namespace velunor::host {

// Control bytes and '\' escaped (\\, \n, \r, \t, \xHH), so one entry stays one line; in a key
// '=' too, so the first '=' of a line ends its key. Other bytes (UTF-8 included) stay.
std::string escapeStoreText(std::string_view text, bool isKey);

// true/false, a decimal integer, a double's shortest exact text (".0" added when whole; NaN,
// Infinity, -Infinity), or the escaped string.
std::string formatStoreValue(const engine::KeyValueStore::Value& value);

// Every entry in key order, one `key=value` line each ("\n" after each line).
std::string formatStore(engine::KeyValueStore& store);

}  // namespace velunor::host
