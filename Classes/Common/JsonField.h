// Typed reads of one key of a flat table record, safe against values of the wrong type.
#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

// Each read finds the first occurrence of key in object. An absent key (or an object that is no
// object) answers nothing silently; a value of another type answers nothing and logs one warning
// naming the table and the key, so the caller keeps its default.
class JsonField {
  public:
    // A JSON integer in the signed 32-bit range.
    static std::optional<int> getInt(const rapidjson::Value& object, const char* key,
                                     const char* table);
    // A flag is a JSON integer: true when greater than 0.
    static std::optional<bool> getFlag(const rapidjson::Value& object, const char* key,
                                       const char* table);
    // A JSON string, copied unchanged.
    static std::optional<std::string> getText(const rapidjson::Value& object, const char* key,
                                              const char* table);
};
