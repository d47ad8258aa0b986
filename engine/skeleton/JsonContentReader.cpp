// Shared field access of the content readers.
#include "engine/skeleton/JsonContentReader.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/base/JsonNesting.h"
#include "engine/base/Log.h"

namespace engine {

// Reads typed fields out of parsed JSON and turns each problem into a log line plus a default
// value, so one bad field does not stop a load. parse comes first and fills the document; the
// field readers then look up one key at a time and report through warn. They call FindMember,
// which needs a JSON object, so callers check the entry first, as requiredName does. The reader
// itself holds no parse state, only the tag and file name used in the messages.
void JsonContentReader::warn(const char* format, ...) const {
    char message[512];
    va_list arguments;
    va_start(arguments, format);
    // A message of more than 511 characters is cut, and the result is still null-terminated.
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    // The finished message goes in as an argument, not as the format, so a percent sign that came
    // from the file's names is printed as it is.
    logWarning(tag_, "\"%s\": %s", file_.c_str(), message);
}

bool JsonContentReader::parse(std::string_view json, rapidjson::Document& document) const {
    // This must run before Parse, which by default recurses once per nested array or object, so
    // very deep input could use up the stack.
    if (!isJsonNestingWithin(json)) {
        logWarning(tag_, "\"%s\": not JSON (nested more than %zu levels deep)", file_.c_str(),
                   JSON_NESTING_LIMIT);
        return false;
    }
    document.Parse(json.data(), json.size());
    if (document.HasParseError()) {
        logWarning(tag_, "\"%s\": not JSON (%s at offset %zu)", file_.c_str(),
                   rapidjson::GetParseError_En(document.GetParseError()),
                   document.GetErrorOffset());
        return false;
    }
    return true;
}

void JsonContentReader::checkFields(const Value& object,
                                    std::initializer_list<std::string_view> known,
                                    const std::string& where) const {
    if (!object.IsObject()) {
        return;
    }
    for (auto member = object.MemberBegin(); member != object.MemberEnd(); ++member) {
        // Built with the stored length because a view needs no copy; the %.*s below prints by that
        // same length.
        const std::string_view name(member->name.GetString(), member->name.GetStringLength());
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            warn("%s: unknown field \"%.*s\"", where.c_str(), static_cast<int>(name.size()),
                 name.data());
        }
    }
}

const JsonContentReader::Value& JsonContentReader::array(const Value& object, const char* key,
                                                         const std::string& where) const {
    // Static because a reference is returned: a local empty array would be gone before the caller
    // could loop over it. The other result refers into the caller's document and lasts only as
    // long as that does.
    static const Value empty(rapidjson::kArrayType);
    auto member = object.FindMember(key);
    if (member == object.MemberEnd()) {
        return empty;
    }
    if (!member->value.IsArray()) {
        warn("%s: \"%s\" is not an array", where.c_str(), key);
        return empty;
    }
    return member->value;
}

float JsonContentReader::number(const Value& object, const char* key, float fallback,
                                const std::string& where) const {
    auto member = object.FindMember(key);
    if (member == object.MemberEnd() || member->value.IsNull()) {
        return fallback;
    }
    if (!member->value.IsNumber()) {
        warn("%s: \"%s\" is not a number", where.c_str(), key);
        return fallback;
    }
    // Whole numbers pass IsNumber as well, so both 2 and 2.5 are accepted here.
    return member->value.GetFloat();
}

int JsonContentReader::integer(const Value& object, const char* key, int fallback,
                               const std::string& where) const {
    auto member = object.FindMember(key);
    if (member == object.MemberEnd() || member->value.IsNull()) {
        return fallback;
    }
    // IsInt is true only for whole numbers in 32-bit int range: 12 passes, while 12.5 and
    // 3000000000 log and give the fallback.
    if (!member->value.IsInt()) {
        warn("%s: \"%s\" is not an integer", where.c_str(), key);
        return fallback;
    }
    return member->value.GetInt();
}

bool JsonContentReader::flag(const Value& object, const char* key, bool fallback,
                             const std::string& where) const {
    auto member = object.FindMember(key);
    if (member == object.MemberEnd() || member->value.IsNull()) {
        return fallback;
    }
    if (!member->value.IsBool()) {
        warn("%s: \"%s\" is not true or false", where.c_str(), key);
        return fallback;
    }
    return member->value.GetBool();
}

std::string JsonContentReader::text(const Value& object, const char* key,
                                    const std::string& where) const {
    auto member = object.FindMember(key);
    if (member == object.MemberEnd() || member->value.IsNull()) {
        return {};
    }
    if (!member->value.IsString()) {
        warn("%s: \"%s\" is not a string", where.c_str(), key);
        return {};
    }
    return member->value.GetString();
}

std::string JsonContentReader::requiredName(const Value& entry, const char* key,
                                            const std::string& where) const {
    // Checked before text, whose FindMember call is not allowed on a string, number or array
    // entry.
    if (!entry.IsObject()) {
        warn("%s is not an object", where.c_str());
        return {};
    }
    std::string name = text(entry, key, where);
    // Absent, null, wrongly typed and empty names all arrive here as an empty string, so callers
    // need just one test to skip the entry.
    if (name.empty()) {
        warn("%s has no \"%s\"", where.c_str(), key);
    }
    return name;
}

}  // namespace engine
