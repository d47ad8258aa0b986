// A guard for the JSON readers that build a tree: the deepest nesting of a text, found by one
// flat scan before any recursive parser or tree walk sees it.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Deeper than any content file needs (a skeleton nests seven levels) and far short of the stack.
constexpr size_t JSON_NESTING_LIMIT = 64;

// Whether no array or object of `json` lies more than `limit` levels deep. Brackets inside
// strings do not count; the text need not be valid JSON (the parser judges that afterwards).
bool isJsonNestingWithin(std::string_view json, size_t limit = JSON_NESTING_LIMIT);

}  // namespace engine
