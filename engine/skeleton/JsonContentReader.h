// Field access for the skeleton and armature readers: every problem is one warning that names
// the module, the file and the entry, and the caller gets a default.
#pragma once

#include <rapidjson/document.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class JsonContentReader {
  public:
    using Value = rapidjson::Value;

    JsonContentReader(const char* tag, const std::string& file) : tag_(tag), file_(file) {}

    const std::string& file() const { return file_; }
    void warn(const char* format, ...) const __attribute__((format(printf, 2, 3)));

    // Fields that the entry's kind does not have are typing mistakes: each logs one line.
    void checkFields(const Value& object, std::initializer_list<std::string_view> known,
                     const std::string& where) const;
    // An absent member gives an empty array; one of another type logs.
    const Value& array(const Value& object, const char* key, const std::string& where) const;
    // Absent or null members give the fallback silently; a wrong type logs.
    float number(const Value& object, const char* key, float fallback,
                 const std::string& where) const;
    int integer(const Value& object, const char* key, int fallback, const std::string& where) const;
    bool flag(const Value& object, const char* key, bool fallback, const std::string& where) const;
    std::string text(const Value& object, const char* key, const std::string& where) const;
    // The entry's name field; empty (after a log line) when the entry is not an object or has
    // no name.
    std::string requiredName(const Value& entry, const char* key, const std::string& where) const;

  private:
    const char* tag_;
    const std::string& file_;
};

}  // namespace engine
