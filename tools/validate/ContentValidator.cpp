// velunor_validate_content: reads every layout file under a resource root and lists each fault,
// each image, font or particle file it names that does not exist, and each broken nested layout.
#include <rapidjson/document.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/LayoutParser.h"

namespace fs = std::filesystem;
using engine::ui::ImageSource;
using engine::ui::LayoutDescription;
using engine::ui::NodeDescription;
using engine::ui::WidgetKind;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

class Validator {
  public:
    explicit Validator(const fs::path& root) : searchPaths_{root, root / "Minigames"} {
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(root, error);
             it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (error) {
                break;
            }
            if (it->is_regular_file()) {
                const fs::path relative = fs::relative(it->path(), root);
                if (isLayoutFile(it->path())) {
                    layouts_.push_back(relative.generic_string());
                }
            }
        }
        std::sort(layouts_.begin(), layouts_.end());
    }

    const std::vector<std::string>& layouts() const { return layouts_; }

    int problems() const { return problems_; }

  private:
    // A .csb is always a layout; a .json is one when its object has "layout" (other JSON under
    // res/ are tables and skeletons).
    static bool isLayoutFile(const fs::path& path) {
        if (path.extension() == ".csb") {
            return true;
        }
        if (path.extension() != ".json") {
            return false;
        }
        rapidjson::Document doc;
        doc.Parse(readFile(path).c_str());
        return !doc.HasParseError() && doc.IsObject() && doc.HasMember("layout");
    }

    void report(const std::string& line) {
        std::printf("ui: %s\n", line.c_str());
        ++problems_;
    }

    // The first search path holding `name`, as the engine resolves it; empty when none does.
    fs::path resolve(const std::string& name) const {
        for (const fs::path& base : searchPaths_) {
            std::error_code error;
            if (fs::is_regular_file(base / name, error)) {
                return base / name;
            }
        }
        return {};
    }

    // Frame names of a property-list sprite sheet (the keys of its "frames" dictionary).
    const std::set<std::string>* sheetFrames(const std::string& sheet) {
        auto cached = sheets_.find(sheet);
        if (cached != sheets_.end()) {
            return cached->second ? &*cached->second : nullptr;
        }
        std::optional<std::set<std::string>> frames;
        const fs::path path = resolve(sheet);
        tinyxml2::XMLDocument doc;
        if (!path.empty() && doc.LoadFile(path.string().c_str()) == tinyxml2::XML_SUCCESS) {
            const tinyxml2::XMLElement* dict =
                doc.FirstChildElement("plist")
                    ? doc.FirstChildElement("plist")->FirstChildElement("dict")
                    : nullptr;
            for (const tinyxml2::XMLElement* key = dict ? dict->FirstChildElement("key") : nullptr;
                 key; key = key->NextSiblingElement("key")) {
                const tinyxml2::XMLElement* value = key->NextSiblingElement();
                if (key->GetText() && std::string(key->GetText()) == "frames" && value &&
                    std::string(value->Name()) == "dict") {
                    frames.emplace();
                    for (const auto* name = value->FirstChildElement("key"); name;
                         name = name->NextSiblingElement("key")) {
                        frames->insert(name->GetText() ? name->GetText() : "");
                    }
                }
            }
        }
        return (sheets_[sheet] = std::move(frames)) ? &*sheets_[sheet] : nullptr;
    }

    void checkImage(const std::string& where, const LayoutDescription& layout,
                    const ImageSource& image) {
        if (image.empty()) {
            return;
        }
        if (!image.isSpriteFrame) {
            if (resolve(image.name).empty()) {
                report(where + ": image " + quoted(image.name) + " not found");
            }
            return;
        }
        for (const std::string& sheet : layout.spriteSheets) {
            const std::set<std::string>* frames = sheetFrames(sheet);
            if (frames && frames->count(image.name)) {
                return;
            }
        }
        report(where + ": sprite frame " + quoted(image.name) +
               " not found (in none of the file's sprite sheets)");
    }

    void checkFile(const std::string& where, const std::string& what, const std::string& name) {
        if (!name.empty() && resolve(name).empty()) {
            report(where + ": " + what + " " + quoted(name) + " not found");
        }
    }

    void checkNode(const LayoutDescription& layout, const NodeDescription& node) {
        std::string where = quoted(layout.file) + ": node " + std::to_string(node.index);
        if (!node.name.empty()) {
            where += " " + quoted(node.name);
        }
        checkImage(where, layout, node.image);
        checkImage(where, layout, node.pressedImage);
        checkImage(where, layout, node.disabledImage);
        switch (node.kind) {
            case WidgetKind::Text:
            case WidgetKind::Button:
                checkFile(where, "font", node.font);
                break;
            case WidgetKind::TextBMFont:
                checkFile(where, "bitmap font", node.font);
                break;
            case WidgetKind::Particle:
                checkFile(where, "particle file", node.file);
                break;
            case WidgetKind::Nested: {
                const LayoutDescription* nested = parsed(node.file);
                std::set<std::string> visited;
                if (resolve(node.file).empty()) {
                    report(where + ": nested layout " + quoted(node.file) + " not found");
                } else if (!nested) {
                    report(where + ": nested layout " + quoted(node.file) + " is malformed");
                } else if (node.file == layout.file || includes(*nested, layout.file, visited)) {
                    report(where + ": nested layout " + quoted(node.file) + " leads back to " +
                           quoted(layout.file));
                }
                break;
            }
            default:
                break;
        }
        for (const NodeDescription& child : node.children) {
            checkNode(layout, child);
        }
    }

    // Whether `layout` reaches `file` through its nested layouts; `visited` ends other cycles.
    bool includes(const LayoutDescription& layout, const std::string& file,
                  std::set<std::string>& visited) {
        if (!visited.insert(layout.file).second) {
            return false;
        }
        bool found = false;
        forEachNode(layout.root, [&](const NodeDescription& node) {
            if (found || node.kind != WidgetKind::Nested) {
                return;
            }
            const LayoutDescription* nested = parsed(node.file);
            found = node.file == file || (nested && includes(*nested, file, visited));
        });
        return found;
    }

    template <class Visit>
    static void forEachNode(const NodeDescription& node, const Visit& visit) {
        visit(node);
        for (const NodeDescription& child : node.children) {
            forEachNode(child, visit);
        }
    }

    // The parsed file, or null when missing or faulty; each file is read once.
    const LayoutDescription* parsed(const std::string& file) {
        auto it = parsed_.find(file);
        if (it == parsed_.end()) {
            std::optional<LayoutDescription> layout;
            if (const fs::path path = resolve(file); !path.empty()) {
                layout = engine::ui::parseLayout(readFile(path), file).layout;
            }
            it = parsed_.emplace(file, std::move(layout)).first;
        }
        return it->second ? &*it->second : nullptr;
    }

  public:
    void validate(const std::string& file) {
        const fs::path path = resolve(file);
        engine::ui::LayoutParseResult result = engine::ui::parseLayout(readFile(path), file);
        for (const std::string& fault : result.faults) {
            report(fault);
        }
        if (!result.layout) {
            return;
        }
        const LayoutDescription& layout = *result.layout;
        for (const std::string& sheet : layout.spriteSheets) {
            if (!sheetFrames(sheet)) {
                report(quoted(file) + ": sprite sheet " + quoted(sheet) +
                       " is missing or has no frames");
            }
        }
        checkNode(layout, layout.root);
        for (const auto& track : layout.timeline.tracks) {
            for (const auto& key : track.keys) {
                checkImage(quoted(file) + ": timeline: track " + quoted(track.target), layout,
                           key.image);
            }
        }
    }

  private:
    std::vector<fs::path> searchPaths_;
    std::vector<std::string> layouts_;
    std::map<std::string, std::optional<LayoutDescription>> parsed_;
    std::map<std::string, std::optional<std::set<std::string>>> sheets_;
    int problems_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velunor_validate_content RES_FOLDER\n");
        return 2;
    }
    const fs::path root = argv[1];
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        std::fprintf(stderr, "validate: %s is not a folder\n", argv[1]);
        return 2;
    }
    Validator validator(root);
    for (const std::string& file : validator.layouts()) {
        validator.validate(file);
    }
    std::printf("validate: %zu layout files, %d problems\n", validator.layouts().size(),
                validator.problems());
    return validator.problems() == 0 ? 0 : 1;
}
