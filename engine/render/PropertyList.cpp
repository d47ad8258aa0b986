// The XML property-list reader.
#include "engine/render/PropertyList.h"

#include <tinyxml2.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/base/ClampedCast.h"

namespace engine {

namespace {

// Turns XML property-list text into a tree of PlistValue nodes, and brace-delimited strings into
// points, sizes and rectangles. PlistValue::parse lets tinyxml2 build a temporary document, steps
// through an outer <plist> and hands the top container to PlistBuilder::build, which recurses
// through the child elements and copies their text into the nodes. Look-ups return references and
// fall back to one shared empty node, so callers can chain them through missing entries. Geometry
// stays text in the tree until a caller passes it to a parsePlist function.
const PlistValue& emptyValue() {
    static const PlistValue empty;
    return empty;
}

// The numbers inside braces, in order: "{{1,2},{3,4}}" gives 1, 2, 3, 4.
std::vector<float> bracedNumbers(const std::string& text, bool& ok) {
    std::vector<float> numbers;
    ok = !text.empty() && text.front() == '{';
    const char* p = text.c_str();
    while (ok && *p) {
        // Separators are skipped without checking how they nest, so "{1,2,3,4}" and
        // "{{1,2},{3,4}}" give the same four numbers; the callers check only the count.
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float value = std::strtof(p, &end);
        // strtof leaves end at p when no number starts there. Without this stop p would not
        // advance and the loop would not end.
        if (end == p) {
            ok = false;
            break;
        }
        numbers.push_back(value);
        p = end;
    }
    return numbers;
}

}  // namespace

// Fills the private fields of PlistValue as its friend. build expects a freshly constructed out,
// since it sets only the fields of the kind it finds; after a failure out may hold the entries
// read so far.
struct PlistBuilder {
    static bool build(const tinyxml2::XMLElement* element, PlistValue& out, std::string& error) {
        const char* name = element->Name();
        const char* text = element->GetText();
        if (std::strcmp(name, "dict") == 0) {
            out.kind_ = PlistValue::Kind::Dict;
            for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
                 child = child->NextSiblingElement()) {
                // Each turn consumes two elements: child is the <key> here, moves on to the value
                // below, and the for step then reaches the next key.
                if (std::strcmp(child->Name(), "key") != 0) {
                    error = "a <dict> entry without its <key>";
                    return false;
                }
                const std::string key = child->GetText() ? child->GetText() : "";
                child = child->NextSiblingElement();
                if (!child) {
                    error = "key \"" + key + "\" has no value";
                    return false;
                }
                PlistValue value;
                if (!build(child, value, error)) {
                    return false;
                }
                // A repeated key keeps its first place in keys_, while the assignment below lets
                // the last value win: a=1, b=2, a=3 gives keys a, b with a holding 3.
                if (out.dict_.count(key) == 0) {
                    out.keys_.push_back(key);
                }
                out.dict_[key] = std::move(value);
            }
            return true;
        }
        if (std::strcmp(name, "array") == 0) {
            out.kind_ = PlistValue::Kind::Array;
            for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
                 child = child->NextSiblingElement()) {
                PlistValue value;
                if (!build(child, value, error)) {
                    return false;
                }
                out.array_.push_back(std::move(value));
            }
            return true;
        }
        if (std::strcmp(name, "real") == 0 || std::strcmp(name, "integer") == 0) {
            out.kind_ = PlistValue::Kind::Number;
            out.text_ = text ? text : "0";
            // text_ keeps the digits as written, so asString works on numbers too.
            out.number_ = std::strtod(out.text_.c_str(), nullptr);
            return true;
        }
        if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            out.kind_ = PlistValue::Kind::Boolean;
            out.boolean_ = name[0] == 't';
            return true;
        }
        // <string>, <data>, <date>: kept as text.
        out.kind_ = PlistValue::Kind::String;
        out.text_ = text ? text : "";
        return true;
    }
};

const PlistValue& PlistValue::operator[](const std::string& key) const {
    // find leaves the map unchanged. A value that is not a dictionary has an empty dict_ and so
    // answers the empty value as well.
    const auto it = dict_.find(key);
    return it == dict_.end() ? emptyValue() : it->second;
}

const PlistValue& PlistValue::at(size_t index) const {
    return index < array_.size() ? array_[index] : emptyValue();
}

float PlistValue::asFloat(float fallback) const {
    if (kind_ == Kind::Number) {
        return static_cast<float>(number_);
    }
    if (kind_ == Kind::Boolean) {
        return boolean_ ? 1.0f : 0.0f;
    }
    if (kind_ == Kind::String && !text_.empty()) {
        char* end = nullptr;
        const float value = std::strtof(text_.c_str(), &end);
        // A leading number is enough: "12px" gives 12, while "px" leaves end at the start and
        // falls through to the fallback.
        if (end != text_.c_str()) {
            return value;
        }
    }
    return fallback;
}

int PlistValue::asInt(int fallback) const {
    const float value = asFloat(static_cast<float>(fallback));
    // A file may hold any number: beyond the int range it is held at the nearest end, and NaN is
    // no number at all.
    return clampedCast<int>(value, fallback);
}

bool PlistValue::asBool(bool fallback) const {
    if (kind_ == Kind::Boolean) {
        return boolean_;
    }
    if (kind_ == Kind::Number) {
        return number_ != 0.0;
    }
    if (kind_ == Kind::String) {
        // A string decides by itself and ignores the fallback: "yes" is false even when the
        // fallback is true.
        return text_ == "true" || text_ == "1";
    }
    return fallback;
}

bool PlistValue::parse(const std::string& xml, PlistValue& root, std::string& error) {
    root = PlistValue();
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.c_str(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = document.ErrorStr() ? document.ErrorStr() : "malformed XML";
        return false;
    }
    const tinyxml2::XMLElement* top = document.RootElement();
    // The <plist> wrapper is optional. An empty one leaves top null, which the next check reports.
    if (top && std::strcmp(top->Name(), "plist") == 0) {
        top = top->FirstChildElement();
    }
    if (!top || (std::strcmp(top->Name(), "dict") != 0 && std::strcmp(top->Name(), "array") != 0)) {
        error = "no top-level <dict> or <array>";
        return false;
    }
    return PlistBuilder::build(top, root, error);
}

bool parsePlistPoint(const std::string& text, Vec2& point) {
    bool ok = false;
    const std::vector<float> n = bracedNumbers(text, ok);
    if (!ok || n.size() != 2) {
        return false;
    }
    point = {n[0], n[1]};
    return true;
}

bool parsePlistSize(const std::string& text, Size& size) {
    Vec2 p;
    if (!parsePlistPoint(text, p)) {
        return false;
    }
    size = {p.x, p.y};
    return true;
}

// The numbers are taken in the order x, y, w, h, and rect is left untouched on failure.
bool parsePlistRect(const std::string& text, Rect& rect) {
    bool ok = false;
    const std::vector<float> n = bracedNumbers(text, ok);
    if (!ok || n.size() != 4) {
        return false;
    }
    rect = {n[0], n[1], n[2], n[3]};
    return true;
}

}  // namespace engine
