// Typed reads of one key of a flat table record.
#include "Common/JsonField.h"

#include <cstring>

#include "engine/base/Log.h"

namespace {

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
            return value.IsInt() ? "an integer" : "a number out of the integer range";
    }
    return "an unknown value";
}

void logMistyped(const char* table, const char* key, const char* expected,
                 const rapidjson::Value& found) {
    engine::logWarning("config", "\"%s\": key \"%s\": expected %s, found %s", table ? table : "?",
                       key, expected, typeName(found));
}

}  // namespace

const rapidjson::Value* JsonField::find(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) {
        return nullptr;
    }
    // Members are walked in order so that a key written twice counts once, the first time.
    const rapidjson::SizeType length = static_cast<rapidjson::SizeType>(std::strlen(key));
    for (auto member = object.MemberBegin(); member != object.MemberEnd(); ++member) {
        const rapidjson::Value& name = member->name;
        if (name.GetStringLength() == length && std::memcmp(name.GetString(), key, length) == 0) {
            return &member->value;
        }
    }
    return nullptr;
}

std::optional<int> JsonField::getInt(const rapidjson::Value& object, const char* key,
                                     const char* table) {
    const rapidjson::Value* value = find(object, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->IsInt()) {
        logMistyped(table, key, "an integer", *value);
        return std::nullopt;
    }
    return value->GetInt();
}

std::optional<bool> JsonField::getFlag(const rapidjson::Value& object, const char* key,
                                       const char* table) {
    const rapidjson::Value* value = find(object, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->IsInt()) {
        logMistyped(table, key, "an integer flag", *value);
        return std::nullopt;
    }
    return value->GetInt() > 0;
}

std::optional<std::string> JsonField::getText(const rapidjson::Value& object, const char* key,
                                              const char* table) {
    const rapidjson::Value* value = find(object, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->IsString()) {
        logMistyped(table, key, "a string", *value);
        return std::nullopt;
    }
    return std::string(value->GetString(), value->GetStringLength());
}
