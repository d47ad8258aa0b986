// Layout file reader: JSON through RapidJSON, every member's type checked before it is read.
// Faults are collected rather than thrown, so one pass reports everything wrong with a file.
#include "engine/ui/LayoutParser.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <set>

namespace engine::ui {

namespace {

using rapidjson::Value;

// Turns the text of a layout file into a LayoutDescription or a list of faults. parseLayout hands
// the text to Parser, which lets RapidJSON build the document and then reads the sprite sheets,
// the node tree and the timeline in that order, because tracks are checked against the nodes
// already read. ObjectReader wraps one JSON object, and its read methods write to the caller's
// field only when the value passes. Both classes add to one shared fault list, and parseLayout
// gives out the description only if that list stays empty. The KINDS table supplies kind names,
// defaults and allowed fields.
constexpr int FORMAT_VERSION = 1;
// Deeper trees than this are refused, so a hostile file cannot exhaust the stack.
constexpr int MAX_DEPTH = 64;

// One row of the kind table. anchor and touchEnabled are the defaults for a node whose file leaves
// those fields out; fields lists the names the kind accepts beyond COMMON_FIELDS.
struct KindInfo {
    WidgetKind kind;
    const char* name;
    Vec2 anchor;
    bool touchEnabled;
    std::initializer_list<const char*> fields;
};

// The rows must stand in the order of WidgetKind, because kindInfo uses the enum value as the
// index: Button is 3 and finds its row at KINDS[3]. A new kind needs a row here at the same place,
// a larger array size, a case in readKindFields and one in the loader's createWidget.
const std::array<KindInfo, 12> KINDS = {{
    {WidgetKind::Node, "Node", Vec2::ANCHOR_BOTTOM_LEFT, false, {}},
    {WidgetKind::Layout,
     "Layout",
     Vec2::ANCHOR_BOTTOM_LEFT,
     false,
     {"background", "backgroundOpacity", "clipping"}},
    {WidgetKind::ImageView, "ImageView", Vec2::ANCHOR_MIDDLE, false, {"image"}},
    {WidgetKind::Button,
     "Button",
     Vec2::ANCHOR_MIDDLE,
     true,
     {"normal", "pressed", "disabled", "text", "font", "fontSize", "textColor"}},
    {WidgetKind::Text, "Text", Vec2::ANCHOR_MIDDLE, false, {"text", "font", "fontSize"}},
    {WidgetKind::TextBMFont, "TextBMFont", Vec2::ANCHOR_MIDDLE, false, {"text", "font"}},
    {WidgetKind::TextAtlas,
     "TextAtlas",
     Vec2::ANCHOR_MIDDLE,
     false,
     {"text", "image", "itemSize", "startChar"}},
    {WidgetKind::LoadingBar,
     "LoadingBar",
     Vec2::ANCHOR_MIDDLE,
     false,
     {"image", "percent", "direction"}},
    {WidgetKind::ListView,
     "ListView",
     Vec2::ANCHOR_BOTTOM_LEFT,
     true,
     {"direction", "itemMargin", "scrollBar", "clipping", "background", "backgroundOpacity"}},
    {WidgetKind::Scale9, "Scale9", Vec2::ANCHOR_MIDDLE, false, {"image", "capInsets"}},
    {WidgetKind::Particle, "Particle", Vec2::ANCHOR_MIDDLE, false, {"file"}},
    {WidgetKind::Nested, "Nested", Vec2::ANCHOR_BOTTOM_LEFT, false, {"file"}},
}};

// Accepted on every kind. A name must stand here as well as be read in readCommonFields, or
// checkMembers reports it as unknown; "kind" and "children" are read by readNode itself.
const std::initializer_list<const char*> COMMON_FIELDS = {
    "kind",  "name",           "tag",          "position", "anchor", "size",
    "scale", "rotation",       "visible",      "opacity",  "color",  "z",
    "touch", "cascadeOpacity", "cascadeColor", "children",
};

const KindInfo& kindInfo(WidgetKind kind) {
    return KINDS[static_cast<size_t>(kind)];
}

// Compares the characters, not the pointers, since name is a string_view.
bool contains(std::initializer_list<const char*> list, std::string_view name) {
    return std::any_of(list.begin(), list.end(), [&](const char* item) { return name == item; });
}

// Lets readNode tell a field put on the wrong kind from a misspelt one: "percent" on a Button is
// known here and gets the message that it does not apply.
bool isOwnFieldOfAnyKind(std::string_view name) {
    return std::any_of(KINDS.begin(), KINDS.end(),
                       [&](const KindInfo& info) { return contains(info.fields, name); });
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    out.append(text);
    out += '"';
    return out;
}

// Reads the members of one JSON object under a context ("node 3 \"Img_Door\""), adding a fault
// for every member that is present but wrong. Absent members keep the caller's default.
class ObjectReader {
  public:
    // Keeps references to the JSON object and the fault list, so both must outlive the reader. The
    // object may be of another JSON type as long as just context and fault are used, which lets a
    // caller build the reader first and report the wrong type through it.
    ObjectReader(const Value& object, std::string context, std::vector<std::string>& faults)
        : object_(object), context_(std::move(context)), faults_(faults) {}

    const std::string& context() const { return context_; }

    void fault(const std::string& what) const { faults_.push_back(context_ + ": " + what); }

    // Null means the member is absent. A member written as JSON null is found, and so fails the
    // type check of its reader instead of passing as a default.
    const Value* find(const char* key) const {
        auto it = object_.FindMember(key);
        return it == object_.MemberEnd() ? nullptr : &it->value;
    }

    bool has(const char* key) const { return find(key) != nullptr; }

    // Records the fault but does not stop the caller. The read methods stay silent on an absent
    // member, so a require followed by a read gives one fault, not two.
    void require(const char* key) const {
        if (!has(key)) {
            fault(quoted(key) + " is required");
        }
    }

    // True only when the text was present, valid and stored. False covers both an absent member
    // and a wrong one; the wrong one has left a fault.
    bool readString(const char* key, std::string& out, bool nonEmpty = false) const {
        const Value* v = find(key);
        if (!v) {
            return false;
        }
        if (!v->IsString() || (nonEmpty && v->GetStringLength() == 0)) {
            fault(quoted(key) + (nonEmpty ? " must be a non-empty text" : " must be a text"));
            return false;
        }
        // Copied by length, so a zero character inside the JSON text does not cut it short.
        out.assign(v->GetString(), v->GetStringLength());
        return true;
    }

    bool readBool(const char* key, bool& out) const {
        const Value* v = find(key);
        if (!v) {
            return false;
        }
        if (!v->IsBool()) {
            fault(quoted(key) + " must be true or false");
            return false;
        }
        out = v->GetBool();
        return true;
    }

    bool readInt(const char* key, int& out, int low = INT32_MIN, int high = INT32_MAX) const {
        const Value* v = find(key);
        if (!v) {
            return false;
        }
        // IsInt also refuses a number written with a fraction, such as 1.0, and one that does not
        // fit 32 bits, so GetInt is reached only with a value it can give exactly.
        if (!v->IsInt() || v->GetInt() < low || v->GetInt() > high) {
            fault(quoted(key) + " must be an integer" + rangeText(low, high));
            return false;
        }
        out = v->GetInt();
        return true;
    }

    // Goes through readInt with the range 0 to 255, so the narrowing cannot wrap: 300 is a fault
    // rather than 44.
    bool readByte(const char* key, uint8_t& out) const {
        int value = 0;
        if (!readInt(key, value, 0, 255)) {
            return false;
        }
        out = static_cast<uint8_t>(value);
        return true;
    }

    bool readNumber(const char* key, float& out, float low = -HUGE_VALF,
                    float high = HUGE_VALF) const {
        const Value* v = find(key);
        if (!v) {
            return false;
        }
        // The range is tested on the double, before the value is narrowed to float. Whole numbers
        // pass too.
        if (!isNumberIn(*v, low, high)) {
            fault(quoted(key) + " must be a number" + rangeText(low, high));
            return false;
        }
        out = static_cast<float>(v->GetDouble());
        return true;
    }

    // [x, y]; `nonNegative` for sizes.
    bool readPair(const char* key, float& x, float& y, bool nonNegative = false) const {
        const Value* v = find(key);
        if (!v) {
            return false;
        }
        return pairValue(*v, quoted(key), x, y, nonNegative);
    }

    // Shared by named members and by timeline keys; what is the already quoted name for the
    // message. The size is tested before the elements, which must exist to be indexed, and x and y
    // are written together or not at all.
    bool pairValue(const Value& v, const std::string& what, float& x, float& y,
                   bool nonNegative) const {
        const float low = nonNegative ? 0.0f : -HUGE_VALF;
        if (!v.IsArray() || v.Size() != 2 || !isNumberIn(v[0], low, HUGE_VALF) ||
            !isNumberIn(v[1], low, HUGE_VALF)) {
            fault(what + (nonNegative ? " must be an array of 2 numbers of 0 or more"
                                      : " must be an array of 2 numbers"));
            return false;
        }
        x = static_cast<float>(v[0].GetDouble());
        y = static_cast<float>(v[1].GetDouble());
        return true;
    }

    // A number (uniform) or [x, y].
    bool scaleValue(const Value& v, const std::string& what, float& x, float& y) const {
        // 2 gives x = 2 and y = 2, while [2, 0.5] sets them apart. There is no lower limit, so
        // negative factors pass.
        if (v.IsNumber()) {
            x = y = static_cast<float>(v.GetDouble());
            return true;
        }
        if (v.IsArray() && v.Size() == 2 && v[0].IsNumber() && v[1].IsNumber()) {
            x = static_cast<float>(v[0].GetDouble());
            y = static_cast<float>(v[1].GetDouble());
            return true;
        }
        fault(what + " must be a number or an array of 2 numbers");
        return false;
    }

    bool readColor(const char* key, Color3B& out) const {
        const Value* v = find(key);
        if (!v) {
            return false;
        }
        if (!v->IsString() || !colorValue(v->GetString(), v->GetStringLength(), out)) {
            fault(quoted(key) + " must be a colour \"#RRGGBB\"");
            return false;
        }
        return true;
    }

    bool readImage(const char* key, ImageSource& out, bool required = false) const {
        const Value* v = find(key);
        if (!v) {
            // Absence is a fault only for kinds that cannot do without the image, such as Scale9
            // and TextAtlas.
            if (required) {
                require(key);
            }
            return false;
        }
        return imageValue(*v, quoted(key), out);
    }

    bool imageValue(const Value& v, const std::string& what, ImageSource& out) const {
        // A plain text is a file name, stored with isSpriteFrame false; an empty text is refused.
        if (v.IsString() && v.GetStringLength() > 0) {
            out = {std::string(v.GetString(), v.GetStringLength()), false};
            return true;
        }
        // The object form must have "frame" as its sole member, so {"frame": "door", "x": 1} falls
        // through to the fault below.
        if (v.IsObject() && v.MemberCount() == 1) {
            auto frame = v.FindMember("frame");
            if (frame != v.MemberEnd() && frame->value.IsString() &&
                frame->value.GetStringLength() > 0) {
                out = {std::string(frame->value.GetString(), frame->value.GetStringLength()), true};
                return true;
            }
        }
        fault(what + " must be an image file name or {\"frame\": name}");
        return false;
    }

    // Every member must be one of `allowed`; others are reported through `describe`.
    void checkMembers(const std::function<bool(std::string_view)>& allowed,
                      const std::function<std::string(std::string_view)>& describe) const {
        // Goes over what the file holds, not over what is allowed, so that misspelt names are
        // reported instead of silently leaving a default in place.
        for (auto it = object_.MemberBegin(); it != object_.MemberEnd(); ++it) {
            std::string_view name(it->name.GetString(), it->name.GetStringLength());
            if (!allowed(name)) {
                fault(describe(name));
            }
        }
    }

    // The form for objects with one fixed list of names, such as the file itself, animations and
    // keys.
    void checkMembers(std::initializer_list<const char*> allowed) const {
        checkMembers([&](std::string_view name) { return contains(allowed, name); },
                     [](std::string_view name) { return "unknown field " + quoted(name); });
    }

    // IsNumber comes first because GetDouble may be called only on a number. Public and static, as
    // cap insets and rotation keys use it on values that are not named members.
    static bool isNumberIn(const Value& v, float low, float high) {
        return v.IsNumber() && std::isfinite(v.GetDouble()) && v.GetDouble() >= low &&
               v.GetDouble() <= high;
    }

  private:
    // Words the limits for a message and leaves out an end that is not a real limit, which the
    // infinities and the int extremes used as defaults are not. 0 and 255 give " from 0 to 255", 1
    // and infinity give " of 1 or more", and two open ends give nothing.
    static std::string rangeText(double low, double high) {
        const bool hasLow = std::isfinite(low) && low > INT32_MIN;
        const bool hasHigh = std::isfinite(high) && high < INT32_MAX;
        char text[64];
        if (hasLow && hasHigh) {
            std::snprintf(text, sizeof text, " from %g to %g", low, high);
        } else if (hasLow) {
            std::snprintf(text, sizeof text, " of %g or more", low);
        } else if (hasHigh) {
            std::snprintf(text, sizeof text, " of %g or less", high);
        } else {
            return "";
        }
        return text;
    }

    // Reads '#' and six hex digits in either case. Channel i has its digits at i * 2 + 1 and i * 2
    // + 2, so "#FF8000" gives 15 * 16 + 15 = 255, then 8 * 16 + 0 = 128, then 0. Two digits reach
    // 255 at most, so the cast to a byte loses nothing.
    static bool colorValue(const char* text, size_t length, Color3B& out) {
        if (length != 7 || text[0] != '#') {
            return false;
        }
        uint8_t channels[3];
        for (int i = 0; i < 3; ++i) {
            int value = 0;
            for (int j = 1; j <= 2; ++j) {
                const char c = text[i * 2 + j];
                int digit = 0;
                if (c >= '0' && c <= '9') {
                    digit = c - '0';
                } else if (c >= 'a' && c <= 'f') {
                    digit = c - 'a' + 10;
                } else if (c >= 'A' && c <= 'F') {
                    digit = c - 'A' + 10;
                } else {
                    return false;
                }
                value = value * 16 + digit;
            }
            channels[i] = static_cast<uint8_t>(value);
        }
        // Written after the last digit has passed, so a bad colour leaves the caller's default
        // whole.
        out = {channels[0], channels[1], channels[2]};
        return true;
    }

    const Value& object_;
    std::string context_;
    std::vector<std::string>& faults_;
};

// Walks one document and fills the description. Its methods go on after a fault wherever the rest
// can still be read, so out may be half filled when faults were added.
class Parser {
  public:
    Parser(const std::string& file, std::vector<std::string>& faults)
        : prefix_(quoted(file)), faults_(faults) {}

    void parse(std::string_view json, LayoutDescription& out) {
        rapidjson::Document document;
        // The iterative flag makes RapidJSON keep its nesting on a stack of its own instead of
        // recursing, so a deeply nested text does not use up the call stack before readNode can
        // apply MAX_DEPTH.
        document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
        // Without a document there is nothing to walk, so this is the one fault reported.
        if (document.HasParseError()) {
            char text[160];
            std::snprintf(text, sizeof text, ": not JSON: %s (at offset %zu)",
                          rapidjson::GetParseError_En(document.GetParseError()),
                          document.GetErrorOffset());
            faults_.push_back(prefix_ + text);
            return;
        }
        if (!document.IsObject()) {
            faults_.push_back(prefix_ + ": the file must hold one JSON object");
            return;
        }
        ObjectReader file(document, prefix_, faults_);
        file.checkMembers({"layout", "spriteSheets", "root", "timeline"});
        int version = 0;
        // Three cases: absent, of the wrong type (readInt has reported it) and a number other than
        // FORMAT_VERSION. With "layout": 2 the fault says version 2 is not supported, and the rest
        // of the file is still checked.
        if (!file.has("layout")) {
            file.fault("\"layout\" is required (the format version, 1)");
        } else if (file.readInt("layout", version) && version != FORMAT_VERSION) {
            file.fault("format version " + std::to_string(version) + " is not supported");
        }
        if (const Value* sheets = file.find("spriteSheets")) {
            readSpriteSheets(file, *sheets, out.spriteSheets);
        }
        const Value* root = file.find("root");
        if (!root) {
            file.fault("\"root\" is required");
        } else {
            // Handed down by reference, so the numbers run on through the whole tree instead of
            // starting again under a parent.
            int counter = 0;
            readNode(*root, out.root, counter, 0);
        }
        // Must follow readNode, since readTrack looks its targets up in out.root.
        if (const Value* timeline = file.find("timeline")) {
            readTimeline(*timeline, out.root, out.timeline);
        }
    }

  private:
    void readSpriteSheets(const ObjectReader& file, const Value& sheets,
                          std::vector<std::string>& out) {
        if (!sheets.IsArray()) {
            file.fault("\"spriteSheets\" must be an array of file names");
            return;
        }
        for (const Value& sheet : sheets.GetArray()) {
            // The first bad entry ends the list with a single fault, as the message speaks of the
            // array as a whole.
            if (!sheet.IsString() || sheet.GetStringLength() == 0) {
                file.fault("\"spriteSheets\" must be an array of file names");
                return;
            }
            out.emplace_back(sheet.GetString(), sheet.GetStringLength());
        }
    }

    // Reads one node and then its children. The kind has to be known before the fields can be
    // judged, so a node without a valid kind returns early, and its children are not looked at.
    void readNode(const Value& value, NodeDescription& node, int& counter, int depth) {
        // The number is taken before the checks, so a node that is refused still has one for its
        // message.
        node.index = counter++;
        std::string context = prefix_ + ": node " + std::to_string(node.index);
        if (!value.IsObject()) {
            faults_.push_back(context + ": a node must be a JSON object");
            return;
        }
        // The name is looked up ahead of the normal reading so that later faults can show it. A
        // name of the wrong type is passed over here and reported by readCommonFields.
        if (auto name = value.FindMember("name");
            name != value.MemberEnd() && name->value.IsString()) {
            node.name.assign(name->value.GetString(), name->value.GetStringLength());
            context += " " + quoted(node.name);
        }
        ObjectReader reader(value, context, faults_);
        // The root has depth 0, so depths 0 to 63 are accepted, which is 64 levels; a node at
        // depth 64 is refused and the recursion ends there.
        if (depth >= MAX_DEPTH) {
            reader.fault("nodes are nested deeper than " + std::to_string(MAX_DEPTH));
            return;
        }

        std::string kindName;
        if (!reader.has("kind")) {
            reader.fault("\"kind\" is required");
            return;
        }
        if (!reader.readString("kind", kindName)) {
            return;
        }
        std::optional<WidgetKind> kind = widgetKindFromName(kindName);
        if (!kind) {
            reader.fault("unknown kind " + quoted(kindName));
            return;
        }
        node.kind = *kind;
        const KindInfo& info = kindInfo(node.kind);
        // The kind's defaults go in before the fields are read, so that the file can override
        // them: a Button without "touch" takes touches, one with "touch": false does not.
        node.anchor = info.anchor;
        node.touchEnabled = info.touchEnabled;

        reader.checkMembers(
            [&](std::string_view field) {
                return contains(COMMON_FIELDS, field) || contains(info.fields, field);
            },
            [&](std::string_view field) {
                if (isOwnFieldOfAnyKind(field)) {
                    return quoted(field) + " does not apply to kind " + quoted(info.name);
                }
                return "unknown field " + quoted(field);
            });

        readCommonFields(reader, node);
        readKindFields(reader, node);

        if (const Value* children = reader.find("children")) {
            if (!children->IsArray()) {
                reader.fault("\"children\" must be an array of nodes");
                return;
            }
            // Sized before the loop, so the vector does not grow while a reference to one of its
            // elements is in use further down.
            node.children.resize(children->Size());
            for (rapidjson::SizeType i = 0; i < children->Size(); ++i) {
                readNode((*children)[i], node.children[i], counter, depth + 1);
            }
        }
    }

    void readCommonFields(const ObjectReader& reader, NodeDescription& node) {
        reader.readString("name", node.name);
        reader.readInt("tag", node.tag);
        reader.readPair("position", node.position.x, node.position.y);
        reader.readPair("anchor", node.anchor.x, node.anchor.y);
        // Read into a local first, so node.size stays unset when the field is absent or wrong. The
        // loader treats unset differently from a size of zero: image and text kinds then keep
        // their own size.
        Size size;
        if (reader.readPair("size", size.width, size.height, true)) {
            node.size = size;
        }
        if (const Value* scale = reader.find("scale")) {
            // Starts from the description's 1 x 1, which stays when the field is absent or
            // refused.
            reader.scaleValue(*scale, "\"scale\"", node.scaleX, node.scaleY);
        }
        reader.readNumber("rotation", node.rotation);
        reader.readBool("visible", node.visible);
        reader.readByte("opacity", node.opacity);
        reader.readColor("color", node.color);
        reader.readInt("z", node.zOrder);
        reader.readBool("touch", node.touchEnabled);
        reader.readBool("cascadeOpacity", node.cascadeOpacity);
        reader.readBool("cascadeColor", node.cascadeColor);
    }

    // Reads the fields a kind has beyond the common ones. A name read here must also stand in that
    // kind's row of KINDS, or the file that uses it gets an unknown-field fault.
    void readKindFields(const ObjectReader& reader, NodeDescription& node) {
        switch (node.kind) {
            case WidgetKind::Node:
                break;
            case WidgetKind::Layout:
                readBackground(reader, node);
                reader.readBool("clipping", node.clipping);
                break;
            case WidgetKind::ImageView:
                reader.readImage("image", node.image);
                break;
            case WidgetKind::Button:
                // The normal picture goes into node.image, the same member the other image kinds
                // use.
                reader.readImage("normal", node.image);
                reader.readImage("pressed", node.pressedImage);
                reader.readImage("disabled", node.disabledImage);
                reader.readString("text", node.text);
                // An empty font is refused in the file; the system font is chosen by leaving the
                // field out, which keeps node.font empty.
                reader.readString("font", node.font, true);
                // The low limit is 1, so 0.5 faults with " of 1 or more".
                reader.readNumber("fontSize", node.fontSize, 1.0f);
                reader.readColor("textColor", node.textColor);
                break;
            case WidgetKind::Text:
                reader.readString("text", node.text);
                reader.readString("font", node.font, true);
                reader.readNumber("fontSize", node.fontSize, 1.0f);
                break;
            case WidgetKind::TextBMFont:
                reader.readString("text", node.text);
                // An absent font is reported by require and an empty or wrong one by readString,
                // so there is one fault in either case.
                reader.require("font");
                reader.readString("font", node.font, true);
                break;
            case WidgetKind::TextAtlas:
                readTextAtlas(reader, node);
                break;
            case WidgetKind::LoadingBar:
                reader.readImage("image", node.image);
                reader.readNumber("percent", node.percent, 0.0f, 100.0f);
                // The index given to the callback is the position in this list, so the order of
                // the names and the test i == 0 belong together.
                readDirection(reader, "direction", {"left", "right"}, [&](int i) {
                    node.barDirection =
                        i == 0 ? LoadingBarDirection::Left : LoadingBarDirection::Right;
                });
                break;
            case WidgetKind::ListView:
                readBackground(reader, node);
                // A list clips by default, unlike a Layout. Set before the read, so "clipping":
                // false in the file still wins.
                node.clipping = true;
                reader.readBool("clipping", node.clipping);
                reader.readBool("scrollBar", node.scrollBar);
                reader.readNumber("itemMargin", node.itemMargin, 0.0f);
                readDirection(reader, "direction", {"vertical", "horizontal"}, [&](int i) {
                    node.direction = i == 0 ? ListDirection::Vertical : ListDirection::Horizontal;
                });
                break;
            case WidgetKind::Scale9:
                readScale9(reader, node);
                break;
            case WidgetKind::Particle:
            case WidgetKind::Nested:
                reader.require("file");
                reader.readString("file", node.file, true);
                break;
        }
    }

    // Shared by Layout and ListView. The colour stays unset unless a good one is given, and unset
    // means the loader leaves the background colour alone.
    void readBackground(const ObjectReader& reader, NodeDescription& node) {
        Color3B color;
        if (reader.readColor("background", color)) {
            node.backgroundColor = color;
        }
        reader.readByte("backgroundOpacity", node.backgroundOpacity);
    }

    void readTextAtlas(const ObjectReader& reader, NodeDescription& node) {
        reader.readString("text", node.text);
        // The second test runs only on an image that was read, so an absent image gives the one
        // fault that it is required.
        if (reader.readImage("image", node.image, true) && node.image.isSpriteFrame) {
            reader.fault("\"image\" of a TextAtlas must be an image file");
        }
        if (!reader.has("itemSize")) {
            reader.require("itemSize");
        } else if (reader.readPair("itemSize", node.itemSize.width, node.itemSize.height, true) &&
                   (node.itemSize.width < 1.0f || node.itemSize.height < 1.0f)) {
            reader.fault("\"itemSize\" must be at least 1 x 1");
        }
        std::string start;
        if (reader.readString("startChar", start)) {
            // size counts bytes, so a letter that takes two bytes in UTF-8 fails the first test.
            // The cast matters where char is signed: there a byte of 128 or more would otherwise
            // compare as negative.
            if (start.size() != 1 || static_cast<unsigned char>(start[0]) >= 128) {
                reader.fault("\"startChar\" must be one ASCII character");
            } else {
                node.startChar = start[0];
            }
        }
    }

    void readScale9(const ObjectReader& reader, NodeDescription& node) {
        reader.readImage("image", node.image, true);
        const Value* insets = reader.find("capInsets");
        if (!insets) {
            return;
        }
        // good stops the loop at the first bad number, and it also keeps a value that is no array
        // of four from being indexed.
        bool good = insets->IsArray() && insets->Size() == 4;
        for (rapidjson::SizeType i = 0; good && i < 4; ++i) {
            good = ObjectReader::isNumberIn((*insets)[i], 0.0f, HUGE_VALF);
        }
        if (!good) {
            reader.fault("\"capInsets\" must be an array of 4 numbers of 0 or more [x, y, w, h]");
            return;
        }
        auto at = [&](rapidjson::SizeType i) {
            return static_cast<float>((*insets)[i].GetDouble());
        };
        node.capInsets = Rect(at(0), at(1), at(2), at(3));
    }

    // Matches a text against a fixed list and passes the position of the match to apply, which
    // does not run when the field is absent or unknown. The fault lists the choices, as in "left"
    // or "right".
    void readDirection(const ObjectReader& reader, const char* key,
                       std::initializer_list<const char*> names,
                       const std::function<void(int)>& apply) {
        std::string text;
        if (!reader.readString(key, text)) {
            return;
        }
        int index = 0;
        for (const char* name : names) {
            if (text == name) {
                apply(index);
                return;
            }
            ++index;
        }
        std::string choices;
        for (const char* name : names) {
            choices += (choices.empty() ? "" : " or ") + quoted(name);
        }
        reader.fault(quoted(key) + " must be " + choices);
    }

    // ---- timeline

    void readTimeline(const Value& value, const NodeDescription& root, TimelineDescription& out) {
        // Made before the type check so that the check can report through it; members are looked
        // up only once value is known to be an object.
        ObjectReader timeline(value, prefix_ + ": timeline", faults_);
        if (!value.IsObject()) {
            timeline.fault("must be a JSON object");
            return;
        }
        timeline.checkMembers({"fps", "animations", "tracks", "events"});
        // The low limit keeps the frame rate above zero.
        timeline.readNumber("fps", out.fps, 0.001f, 1000.0f);

        forEachObject(timeline, "animations", [&](const ObjectReader& reader) {
            reader.checkMembers({"name", "from", "to"});
            TimelineAnimation animation;
            reader.require("name");
            reader.require("from");
            reader.require("to");
            bool good = reader.readString("name", animation.name, true);
            // The read stands before && good on purpose: the other way round, a failed name would
            // skip this read and its faults would go unreported.
            good = reader.readInt("from", animation.from, 0) && good;
            good = reader.readInt("to", animation.to, 0) && good;
            if (!good) {
                return;
            }
            // Equal ends are accepted, so an animation may cover a single frame.
            if (animation.from > animation.to) {
                reader.fault("\"from\" " + std::to_string(animation.from) + " is after \"to\" " +
                             std::to_string(animation.to));
                return;
            }
            // Compares with the animations accepted so far, so of two with one name the first is
            // kept and the second reported. It has to run before the push_back, or an animation
            // would find itself.
            if (out.findAnimation(animation.name)) {
                reader.fault("animation " + quoted(animation.name) + " is defined twice");
                return;
            }
            out.animations.push_back(std::move(animation));
        });

        forEachObject(timeline, "tracks", [&](const ObjectReader& reader) {
            TimelineTrack track;
            if (readTrack(reader, root, track)) {
                out.tracks.push_back(std::move(track));
            }
        });

        forEachObject(timeline, "events", [&](const ObjectReader& reader) {
            reader.checkMembers({"frame", "name"});
            TimelineEventDescription event;
            reader.require("frame");
            reader.require("name");
            bool good = reader.readInt("frame", event.frame, 0);
            good = reader.readString("name", event.name, true) && good;
            if (good) {
                out.events.push_back(std::move(event));
            }
        });
        // Orders events by frame whatever their order in the file. The sort is stable, so events
        // on the same frame keep the order in which they were written.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const auto& a, const auto& b) { return a.frame < b.frame; });
    }

    // Calls `read` with a reader for each object of the array `key`; contexts name the entry.
    void forEachObject(const ObjectReader& parent, const char* key,
                       const std::function<void(const ObjectReader&)>& read) {
        const Value* list = parent.find(key);
        if (!list) {
            return;
        }
        if (!list->IsArray()) {
            parent.fault(quoted(key) + " must be an array");
            return;
        }
        // Drops the final s for the message, so key must be a plural: "tracks" becomes "track".
        std::string singular(key, std::strlen(key) - 1);
        for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
            const Value& item = (*list)[i];
            std::string context = parent.context() + ": " + singular + " " + std::to_string(i);
            if (item.IsObject()) {
                // Adds the texts that tell one entry from another, so a track's context ends like
                // track 2 "Door" "position". These are labels for messages; their types are
                // checked when read is called.
                for (const char* label : {"name", "target"}) {
                    auto it = item.FindMember(label);
                    if (it != item.MemberEnd() && it->value.IsString()) {
                        context += " " + quoted(it->value.GetString());
                    }
                }
                if (auto it = item.FindMember("property");
                    it != item.MemberEnd() && it->value.IsString()) {
                    context += " " + quoted(it->value.GetString());
                }
            }
            ObjectReader reader(item, context, faults_);
            if (!item.IsObject()) {
                reader.fault("must be a JSON object");
                // A bad entry does not end the loop, so the entries after it are still checked.
                continue;
            }
            read(reader);
        }
    }

    // Fills one track and answers whether it may be kept. It returns early where the later checks
    // would lack what they need, namely a target, a known property and a list of keys. Otherwise
    // it goes on, to report more faults in one pass.
    bool readTrack(const ObjectReader& reader, const NodeDescription& root, TimelineTrack& track) {
        reader.checkMembers({"target", "property", "keys"});
        reader.require("target");
        reader.require("property");
        reader.require("keys");
        std::string property;
        bool good = reader.readString("target", track.target, true);
        good = reader.readString("property", property) && good;
        if (!good) {
            return false;
        }
        if (!targetExists(root, track.target)) {
            reader.fault("target " + quoted(track.target) + " names no node of the layout");
            // Does not return: the keys can be checked without a valid target.
            good = false;
        }
        static const std::array<TrackProperty, 6> PROPERTIES = {
            TrackProperty::Position, TrackProperty::Scale,   TrackProperty::Rotation,
            TrackProperty::Opacity,  TrackProperty::Visible, TrackProperty::Image};
        // Compares with trackPropertyName, so the spelling in files is set in one place. A new
        // property must be added to the list above too, or it is reported as unknown.
        auto known = std::find_if(PROPERTIES.begin(), PROPERTIES.end(), [&](TrackProperty p) {
            return property == trackPropertyName(p);
        });
        if (known == PROPERTIES.end()) {
            reader.fault("unknown property " + quoted(property));
            return false;
        }
        track.property = *known;

        const Value* keys = reader.find("keys");
        if (!keys) {
            return false;
        }
        if (!keys->IsArray() || keys->Empty()) {
            reader.fault("\"keys\" must be an array of at least one key");
            return false;
        }
        for (rapidjson::SizeType i = 0; i < keys->Size(); ++i) {
            ObjectReader keyReader((*keys)[i], reader.context() + ": key " + std::to_string(i),
                                   faults_);
            TimelineKey key;
            if (!readKey(keyReader, (*keys)[i], track.property, key)) {
                good = false;
                continue;
            }
            // Frames must rise strictly: with frames 0, 10, 10 the third key is refused. Refused
            // keys are not stored, so the comparison is with the last key that was accepted.
            if (!track.keys.empty() && key.frame <= track.keys.back().frame) {
                reader.fault("key " + std::to_string(i) + ": frame " + std::to_string(key.frame) +
                             " is not after frame " + std::to_string(track.keys.back().frame) +
                             " of the key before");
                good = false;
                continue;
            }
            track.keys.push_back(std::move(key));
        }
        return good;
    }

    // Reads one key. Which member of key receives the value depends on the property: key.value for
    // position, scale, rotation and opacity, key.visible for visible, and key.image for image.
    bool readKey(const ObjectReader& reader, const Value& value, TrackProperty property,
                 TimelineKey& key) {
        if (!value.IsObject()) {
            reader.fault("must be a JSON object");
            return false;
        }
        reader.checkMembers({"frame", "value", "tween"});
        reader.require("frame");
        reader.require("value");
        bool good = reader.readInt("frame", key.frame, 0);
        reader.readBool("tween", key.tween);
        const Value* v = reader.find("value");
        // require has already reported the absence, so this just leaves.
        if (!v) {
            return false;
        }
        switch (property) {
            case TrackProperty::Position:
                good = reader.pairValue(*v, "\"value\"", key.value.x, key.value.y, false) && good;
                break;
            case TrackProperty::Scale:
                good = reader.scaleValue(*v, "\"value\"", key.value.x, key.value.y) && good;
                break;
            case TrackProperty::Rotation:
                if (!ObjectReader::isNumberIn(*v, -HUGE_VALF, HUGE_VALF)) {
                    reader.fault("\"value\" must be a number");
                    return false;
                }
                key.value.x = static_cast<float>(v->GetDouble());
                break;
            case TrackProperty::Opacity:
                if (!v->IsInt() || v->GetInt() < 0 || v->GetInt() > 255) {
                    reader.fault("\"value\" must be an integer from 0 to 255");
                    return false;
                }
                // Kept as a float in value.x, which holds the whole numbers from 0 to 255 exactly.
                key.value.x = static_cast<float>(v->GetInt());
                break;
            case TrackProperty::Visible:
                if (!v->IsBool()) {
                    reader.fault("\"value\" must be true or false");
                    return false;
                }
                key.visible = v->GetBool();
                break;
            case TrackProperty::Image:
                good = reader.imageValue(*v, "\"value\"", key.image) && good;
                break;
        }
        return good;
    }

    // Searches depth first, a node before its children, and gives the first match, so of two nodes
    // with one name the earlier in the file wins. includeSelf covers just the starting node; the
    // nodes below it are tested in either case.
    static const NodeDescription* findByName(const NodeDescription& node, const std::string& name,
                                             bool includeSelf) {
        if (includeSelf && node.name == name) {
            return &node;
        }
        for (const NodeDescription& child : node.children) {
            if (const NodeDescription* found = findByName(child, name, true)) {
                return found;
            }
        }
        return nullptr;
    }

    // Follows a path such as "Panel/Door": Panel may be the root itself or a node at any depth
    // below it, and Door is then sought at any depth below that Panel but not as the Panel itself.
    // The first match for a name is kept, without going back to try a later one of the same name.
    static bool targetExists(const NodeDescription& root, const std::string& path) {
        const NodeDescription* node = &root;
        size_t start = 0;
        bool first = true;
        // The comparison includes the end of the path, so that an empty last part is seen: for
        // "Panel/" start reaches 6, the size, the name is empty and the path is refused. An empty
        // path fails the same way in the first round.
        while (start <= path.size()) {
            size_t end = path.find('/', start);
            if (end == std::string::npos) {
                end = path.size();
            }
            const std::string name = path.substr(start, end - start);
            if (name.empty()) {
                return false;
            }
            node = findByName(*node, name, first);
            if (!node) {
                return false;
            }
            first = false;
            start = end + 1;
        }
        return true;
    }

    std::string prefix_;
    std::vector<std::string>& faults_;
};

}  // namespace

const char* widgetKindName(WidgetKind kind) {
    return kindInfo(kind).name;
}

// Matches the full name with its case, so "button" is no kind and gives nullopt.
std::optional<WidgetKind> widgetKindFromName(const std::string& name) {
    for (const KindInfo& info : KINDS) {
        if (name == info.name) {
            return info.kind;
        }
    }
    return std::nullopt;
}

// These are the spellings readTrack accepts in files, so changing one changes the format.
const char* trackPropertyName(TrackProperty property) {
    switch (property) {
        case TrackProperty::Position:
            return "position";
        case TrackProperty::Scale:
            return "scale";
        case TrackProperty::Rotation:
            return "rotation";
        case TrackProperty::Opacity:
            return "opacity";
        case TrackProperty::Visible:
            return "visible";
        case TrackProperty::Image:
            return "image";
    }
    return "?";
}

// The pointer leads into the animations vector and is good only until that vector changes; null
// means there is no such name.
const TimelineAnimation* TimelineDescription::findAnimation(const std::string& name) const {
    for (const TimelineAnimation& animation : animations) {
        if (animation.name == name) {
            return &animation;
        }
    }
    return nullptr;
}

// Sets layout only when there is no fault, so a caller sees either a complete description or at
// least one fault. readLayout in the loader depends on this when it takes the first fault.
LayoutParseResult parseLayout(std::string_view json, const std::string& file) {
    LayoutParseResult result;
    LayoutDescription layout;
    layout.file = file;
    Parser(file, result.faults).parse(json, layout);
    if (result.faults.empty()) {
        result.layout = std::move(layout);
    }
    return result;
}

}  // namespace engine::ui
