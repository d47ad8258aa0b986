// Typed reads of one key of a flat table record.
#include "Common/JsonField.h"

#include <cstring>

#include "engine/base/Log.h"

namespace {

// Looks up one key of a JSON object and hands its value back only when the type fits. The three
// public reads differ in the type test they pass to findTyped and in how they convert the result.
// findTyped searches through findMember and, on a mismatch, reports through logMistyped, with
// typeName wording what was found. An absent key and a mistyped one both end as an empty optional,
// so callers need one fallback path and only the log tells the two apart.
const char* typeName(const rapidjson::Value& value) {
    switch (value.GetType()) {
        case rapidjson::kNullType:
            return "null";
        case rapidjson::kFalseType:
        case rapidjson::kTrueType:
            return "a boolean";
        case rapidjson::kObjectType:
            return "an object";
        case rapidjson::kArrayType:
            return "an array";
        case rapidjson::kStringType:
            return "a string";
        case rapidjson::kNumberType:
            // IsInt fails for 3000000000, which exceeds 32 bits, and also for 2.5 or 2.0, which
            // are parsed as doubles; all of them get the second wording.
            return value.IsInt() ? "an integer" : "a number out of the integer range";
    }
    return "an unknown value";
}

void logMistyped(const char* table, const char* key, const char* expected,
                 const rapidjson::Value& found) {
    engine::logWarning("config", "\"%s\": key \"%s\": expected %s, found %s", table ? table : "?",
                       key, expected, typeName(found));
}

// The result points into object, so it is valid only while that object is neither changed nor
// destroyed. The key must not be null, because strlen reads it.
const rapidjson::Value* findMember(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) {
        return nullptr;
    }
    // Members are walked in order so that a key written twice counts once, the first time.
    const rapidjson::SizeType length = static_cast<rapidjson::SizeType>(std::strlen(key));
    for (auto member = object.MemberBegin(); member != object.MemberEnd(); ++member) {
        const rapidjson::Value& name = member->name;
        // Comparing the lengths first keeps memcmp inside both strings and rejects a name that
        // merely starts with the key, such as "idx" for "id".
        if (name.GetStringLength() == length && std::memcmp(name.GetString(), key, length) == 0) {
            return &member->value;
        }
    }
    return nullptr;
}

// The value of key when it has the type that is(value) accepts; a value of another type is
// logged and answers null like an absent key.
const rapidjson::Value* findTyped(const rapidjson::Value& object, const char* key,
                                  const char* table, bool (rapidjson::Value::*is)() const,
                                  const char* expected) {
    const rapidjson::Value* value = findMember(object, key);
    // An explicit JSON null is a present value of the wrong type, so it is logged, while a missing
    // key passes through silently.
    if (value != nullptr && !(value->*is)()) {
        logMistyped(table, key, expected, *value);
        return nullptr;
    }
    return value;
}

}  // namespace

std::optional<int> JsonField::getInt(const rapidjson::Value& object, const char* key,
                                     const char* table) {
    const rapidjson::Value* value =
        findTyped(object, key, table, &rapidjson::Value::IsInt, "an integer");
    return value != nullptr ? std::optional<int>(value->GetInt()) : std::nullopt;
}

std::optional<bool> JsonField::getFlag(const rapidjson::Value& object, const char* key,
                                       const char* table) {
    // IsInt also rejects JSON true and false, so those are logged and give nothing; 1 gives true,
    // 0 and -1 give false.
    const rapidjson::Value* value =
        findTyped(object, key, table, &rapidjson::Value::IsInt, "an integer flag");
    return value != nullptr ? std::optional<bool>(value->GetInt() > 0) : std::nullopt;
}

std::optional<std::string> JsonField::getText(const rapidjson::Value& object, const char* key,
                                              const char* table) {
    const rapidjson::Value* value =
        findTyped(object, key, table, &rapidjson::Value::IsString, "a string");
    // Passing the length copies a text with an embedded zero character whole; the pointer alone
    // would end the copy at that character.
    return value != nullptr ? std::optional<std::string>(std::in_place, value->GetString(),
                                                         value->GetStringLength())
                            : std::nullopt;
}
