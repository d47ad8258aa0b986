// Field access for the skeleton and armature readers: every problem is one warning that names
// the module, the file and the entry, and the caller gets a default.
#pragma once

#include <rapidjson/document.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/BoneSetup.h"
#include "engine/skeleton/NamedItems.h"

namespace engine {

class JsonContentReader {
  public:
    using Value = rapidjson::Value;

    JsonContentReader(const char* tag, const std::string& file) : tag_(tag), file_(file) {}

    const std::string& file() const { return file_; }
    void warn(const char* format, ...) const __attribute__((format(printf, 2, 3)));

    // The whole file's text; false after one line naming the file when it is not JSON.
    bool parse(std::string_view json, rapidjson::Document& document) const;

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

    // An entry of a timeline list ("bones", "slots") that names its item by `key` ("bone",
    // "slot"): the item's index in `items`, or -1 after one line when the name is missing or
    // unknown. `where` is the animation or movement the list belongs to.
    struct Reference {
        int index = -1;
        std::string name;
    };
    template <class T>
    Reference reference(const Value& entry, const char* key, const std::vector<T>& items,
                        const std::string& where) const {
        Reference found{.index = -1, .name = requiredName(entry, key, where + " " + key + "s")};
        if (found.name.empty()) {
            return found;
        }
        found.index = indexByName(items, found.name);
        if (found.index < 0) {
            warn("%s: unknown %s \"%s\"", where.c_str(), key, found.name.c_str());
        }
        return found;
    }

    // The fields every bone has, in skeletons and armatures alike: a name, a parent listed
    // before it (in `earlier`), a position (times `scale`), a rotation and a scale. `fields` are
    // all the fields this kind of bone may have. False, after one line, for a bone to skip.
    template <class Bone>
    bool readBoneSetup(const Value& entry, const std::string& where,
                       std::initializer_list<std::string_view> fields,
                       const std::vector<Bone>& earlier, float scale, BoneSetup& bone) const {
        bone.name = requiredName(entry, "name", where);
        if (bone.name.empty()) {
            return false;
        }
        checkFields(entry, fields, "bone \"" + bone.name + "\"");
        const std::string parent = text(entry, "parent", where);
        if (!parent.empty()) {
            bone.parent = indexByName(earlier, parent);
            if (bone.parent < 0) {
                warn("bone \"%s\": parent \"%s\" is not a bone listed before it", bone.name.c_str(),
                     parent.c_str());
                return false;
            }
        }
        bone.x = number(entry, "x", 0.0f, where) * scale;
        bone.y = number(entry, "y", 0.0f, where) * scale;
        bone.rotation = number(entry, "rotation", 0.0f, where);
        bone.scaleX = number(entry, "scaleX", 1.0f, where);
        bone.scaleY = number(entry, "scaleY", 1.0f, where);
        return true;
    }

  private:
    const char* tag_;
    const std::string& file_;
};

}  // namespace engine
