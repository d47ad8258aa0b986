// Property-list files (XML): the format of sprite sheets and particle systems.
// Read with tinyxml2 into a small tree of values.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Rect.h"

namespace engine {

class PlistValue {
  public:
    enum class Kind { None, String, Number, Boolean, Array, Dict };

    Kind getKind() const { return kind_; }
    bool isDict() const { return kind_ == Kind::Dict; }
    // Look-ups answer a shared empty value when the key or index is missing.
    const PlistValue& operator[](const std::string& key) const;
    const PlistValue& at(size_t index) const;
    bool has(const std::string& key) const { return dict_.count(key) > 0; }
    const std::map<std::string, PlistValue>& entries() const { return dict_; }
    // Dictionary keys in file order (the map above is ordered by name).
    const std::vector<std::string>& keys() const { return keys_; }
    size_t size() const { return kind_ == Kind::Array ? array_.size() : dict_.size(); }

    // Numbers read from <real>, <integer> or numeric strings; `fallback` for anything else.
    float asFloat(float fallback = 0.0f) const;
    // As asFloat, truncated; held at the ends of the int range, `fallback` for NaN.
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;
    const std::string& asString() const { return text_; }

    // Parses a whole document; the root is its top dictionary (or array). False with the reason
    // in `error` when the text is not a property list.
    static bool parse(const std::string& xml, PlistValue& root, std::string& error);

  private:
    friend struct PlistBuilder;
    Kind kind_ = Kind::None;
    std::string text_;
    double number_ = 0.0;
    bool boolean_ = false;
    std::vector<PlistValue> array_;
    std::map<std::string, PlistValue> dict_;
    std::vector<std::string> keys_;
};

// "{x,y}" and "{{x,y},{w,h}}" as sprite sheets write points, sizes and rectangles; false when
// the text has another shape.
bool parsePlistPoint(const std::string& text, Vec2& point);
bool parsePlistSize(const std::string& text, Size& size);
bool parsePlistRect(const std::string& text, Rect& rect);

}  // namespace engine
