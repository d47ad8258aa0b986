// velunor_validate_content: lists each fault of the layout files under a resource root, and each
// picture that a layout, table, skeleton atlas, sprite sheet or particle file names but is missing.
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

// Binary mode keeps the bytes as they are, which .csb files need, and leaves any carriage returns
// for the caller to deal with. A file that cannot be opened gives an empty string, so callers see
// it as empty content and not as an error.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

// Collects the files to check once, in the constructor, and then checks them kind by kind.
// validate takes one layout at a time, while checkTables, checkAtlases and checkPropertyLists each
// go through their whole list. Every fault passes through report, whose count decides the exit
// status. Layouts and sprite sheets that others refer to are loaded on demand and cached by name.
class Validator {
  public:
    explicit Validator(const fs::path& root) : searchPaths_{root, root / "Minigames"} {
        // The error_code overloads keep an unreadable folder from throwing; the walk then ends
        // early with the files found so far.
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(root, error);
             it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (error) {
                break;
            }
            if (it->is_regular_file()) {
                // Paths are kept relative to the root with forward slashes, so that they can be
                // passed to resolve again and read the same on each platform.
                const fs::path relative = fs::relative(it->path(), root);
                // The layout test comes first, so a .json directly in config that has a "layout"
                // member counts as a layout and not as a table. Tables are taken from that folder
                // alone: config/items.json is one, config/old/items.json is not.
                if (isLayoutFile(it->path())) {
                    layouts_.push_back(relative.generic_string());
                } else if (it->path().extension() == ".atlas") {
                    atlases_.push_back(relative.generic_string());
                } else if (it->path().extension() == ".plist") {
                    propertyLists_.push_back(relative.generic_string());
                } else if (it->path().extension() == ".json" &&
                           relative.parent_path() == "config") {
                    tables_.push_back(relative.generic_string());
                }
            }
        }
        // Directory iteration has no fixed order; sorting gives the same report order on each run.
        // The loop goes over pointers so that it sorts the members and not copies.
        for (auto* files : {&layouts_, &atlases_, &propertyLists_, &tables_}) {
            std::sort(files->begin(), files->end());
        }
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
        // The content decides, so each .json under the root is parsed once here. An unreadable one
        // yields empty text, which is a parse error, and is left out of the layouts.
        rapidjson::Document doc;
        doc.Parse(readFile(path).c_str());
        return !doc.HasParseError() && doc.IsObject() && doc.HasMember("layout");
    }

    // Prints one line to standard output and counts it. A fault printed any other way would not
    // reach the exit status. The module is only the prefix of the line, as in "config: ...".
    void report(const std::string& line, const char* module = "ui") {
        std::printf("%s: %s\n", module, line.c_str());
        ++problems_;
    }

    // The first search path holding `name`, as the engine resolves it; empty when none does.
    fs::path resolve(const std::string& name) const {
        // The order matters: a name present in both folders resolves to the one under the root. An
        // empty name leads to the folder itself, which is not a regular file, so it counts as not
        // found.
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
                // In a property list, keys and values are siblings in turn, so the value is the
                // next element after its key.
                const tinyxml2::XMLElement* value = key->NextSiblingElement();
                if (key->GetText() && std::string(key->GetText()) == "frames" && value &&
                    std::string(value->Name()) == "dict") {
                    frames.emplace();
                    // Only direct children are read: the keys inside each frame's own dictionary
                    // are not frame names.
                    for (const auto* name = value->FirstChildElement("key"); name;
                         name = name->NextSiblingElement("key")) {
                        frames->insert(name->GetText() ? name->GetText() : "");
                    }
                }
            }
        }
        // Stores the result, present or not, and tests the stored optional in one step.
        return (sheets_[sheet] = std::move(frames)) ? &*sheets_[sheet] : nullptr;
    }

    void checkImage(const std::string& where, const LayoutDescription& layout,
                    const ImageSource& image) {
        // A node without a picture is fine, so callers can pass all its image fields unchecked.
        if (image.empty()) {
            return;
        }
        if (!image.isSpriteFrame) {
            if (resolve(image.name).empty()) {
                report(where + ": image " + inQuotes(image.name) + " not found");
            }
            return;
        }
        // Only the sheets that this layout lists are searched. A frame that exists in some other
        // sheet is still reported. Unusable sheets are skipped here, because validate has already
        // reported them.
        for (const std::string& sheet : layout.spriteSheets) {
            const std::set<std::string>* frames = sheetFrames(sheet);
            if (frames && frames->count(image.name)) {
                return;
            }
        }
        report(where + ": sprite frame " + inQuotes(image.name) +
               " not found (in none of the file's sprite sheets)");
    }

    void checkFile(const std::string& where, const std::string& what, const std::string& name) {
        if (!name.empty() && resolve(name).empty()) {
            report(where + ": " + what + " " + inQuotes(name) + " not found");
        }
    }

    // Checks the node and then its whole subtree, so one call on the root covers a layout. Each
    // message starts with file, node index and, if there is one, node name, such as "shop.csb":
    // node 7 "buy".
    void checkNode(const LayoutDescription& layout, const NodeDescription& node) {
        std::string where = inQuotes(layout.file) + ": node " + std::to_string(node.index);
        if (!node.name.empty()) {
            where += " " + inQuotes(node.name);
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
                // parsed returns null for a missing file and for a malformed one, so the resolve
                // test has to come first to tell the two apart. Unlike a font, an empty file name
                // is reported here, since it resolves to nothing.
                const LayoutDescription* nested = parsed(node.file);
                std::set<std::string> visited;
                if (resolve(node.file).empty()) {
                    report(where + ": nested layout " + inQuotes(node.file) + " not found");
                } else if (!nested) {
                    // A layout that nests itself, directly or through others, would never finish
                    // building. If A nests B and B nests A, both are reported, each when it is
                    // validated. If A nests B while B and C nest each other, A is not reported,
                    // because the cycle does not return to it.
                    report(where + ": nested layout " + inQuotes(node.file) + " is malformed");
                } else if (node.file == layout.file || includes(*nested, layout.file, visited)) {
                    report(where + ": nested layout " + inQuotes(node.file) + " leads back to " +
                           inQuotes(layout.file));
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
        // A layout already in the set has been searched or is being searched now, so going into it
        // again could find nothing new and might not end.
        if (!visited.insert(layout.file).second) {
            return false;
        }
        bool found = false;
        forEachNode(layout.root, [&](const NodeDescription& node) {
            // forEachNode cannot be stopped early, so once a match is found the remaining nodes
            // are passed over; otherwise a later node would overwrite the result with false.
            if (found || node.kind != WidgetKind::Nested) {
                return;
            }
            const LayoutDescription* nested = parsed(node.file);
            found = node.file == file || (nested && includes(*nested, file, visited));
        });
        return found;
    }

    // Visits a node before its children, depth first.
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
    // Pictures not drawn yet, one content path a line ("#" starts a comment): a table may name
    // them while their screen waits for its art.
    void readPicturesToDraw(const fs::path& list) {
        std::istringstream lines(readFile(list));
        for (std::string line; std::getline(lines, line);) {
            // The file is read in binary, so a line with Windows endings still has its carriage
            // return. Left on, "ui/a.png\r" would match no table entry.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (!line.empty() && line.front() != '#') {
                toDraw_.insert(line);
            }
        }
        toDrawList_ = list.filename().string();
    }

    // Every picture path a table names exists, unless it is still to be drawn. Bare file names
    // are sheet frames or sit in a folder the row's screen chooses, so only paths are checked.
    void checkTables() {
        std::set<std::string> named;
        for (const std::string& table : tables_) {
            rapidjson::Document doc;
            doc.Parse(readFile(resolve(table)).c_str());
            if (doc.HasParseError()) {
                continue;  // the configuration check reports broken tables
            }
            // Kept per table: a missing picture named five times in one table gives one line, but
            // named in two tables it gives two.
            std::set<std::string> reported;
            forEachText(doc, [&](const std::string& text) {
                if (!isPicturePath(text)) {
                    return;
                }
                named.insert(text);
                // The insertion stands last so that it happens only for pictures about to be
                // reported.
                if (resolve(text).empty() && !toDraw_.count(text) && reported.insert(text).second) {
                    report(inQuotes(table) + ": picture " + inQuotes(text) + " not found",
                           "config");
                }
            });
        }
        // Keeps the list from going stale: an entry must still lack its file and be named by some
        // table. Without a list the set is empty and nothing happens here.
        for (const std::string& picture : toDraw_) {
            if (!resolve(picture).empty()) {
                report(inQuotes(toDrawList_) + ": " + inQuotes(picture) +
                           " is drawn now: take it off the list",
                       "art");
            } else if (!named.count(picture)) {
                report(inQuotes(toDrawList_) + ": " + inQuotes(picture) + " is named by no table",
                       "art");
            }
        }
    }

    // Every page of a skeleton's texture atlas exists beside it.
    void checkAtlases() {
        for (const std::string& atlas : atlases_) {
            std::istringstream lines(readFile(resolve(atlas)));
            const fs::path folder = fs::path(atlas).parent_path();
            for (std::string line; std::getline(lines, line);) {
                // Tests whether the line starts with "page "; the five characters are then cut
                // off. In hero/hero.atlas the line "page hero.png" becomes hero/hero.png, which is
                // resolved like any other name.
                if (line.rfind("page ", 0) == 0) {
                    const std::string page = (folder / line.substr(5)).generic_string();
                    if (resolve(page).empty()) {
                        report(inQuotes(atlas) + ": page " + inQuotes(page) + " not found",
                               "skeleton");
                    }
                }
            }
        }
    }

    // A sprite sheet's texture and a particle file's texture exist, where the engine looks.
    void checkPropertyLists() {
        for (const std::string& list : propertyLists_) {
            tinyxml2::XMLDocument doc;
            if (doc.LoadFile(resolve(list).string().c_str()) != tinyxml2::XML_SUCCESS) {
                report(inQuotes(list) + ": not a readable property list", "render");
                continue;
            }
            const tinyxml2::XMLElement* plist = doc.FirstChildElement("plist");
            const tinyxml2::XMLElement* root = plist ? plist->FirstChildElement("dict") : nullptr;
            const fs::path folder = fs::path(list).parent_path();
            // A "frames" entry marks a sprite sheet; a list without one is treated as a particle
            // file. A missing plist or dict element leaves root null, which dictValue and dictText
            // accept.
            if (dictValue(root, "frames")) {
                std::string texture = dictText(dictValue(root, "metadata"), "textureFileName");
                // Without a texture name in the metadata, the sheet's own name is used:
                // fx/sparks.plist looks for fx/sparks.png. With the name glow.png it looks for
                // fx/glow.png.
                texture = texture.empty()
                              ? fs::path(list).replace_extension(".png").generic_string()
                              : (folder / texture).generic_string();
                if (resolve(texture).empty()) {
                    report(inQuotes(list) + ": sheet texture " + inQuotes(texture) + " not found",
                           "render");
                }
            } else if (const std::string texture = dictText(root, "textureFileName");
                       !texture.empty() && dictText(root, "textureImageData").empty() &&
                       resolve((folder / texture).generic_string()).empty() &&
                       resolve(texture).empty()) {
                report(inQuotes(list) + ": particle texture " + inQuotes(texture) + " not found",
                       "particle");
            }
        }
    }

  private:
    // Needs a slash as well as the extension: "ui/coin.png" is checked, "coin.png" is not.
    static bool isPicturePath(const std::string& text) {
        const fs::path path(text);
        return text.find('/') != std::string::npos &&
               (path.extension() == ".png" || path.extension() == ".jpg");
    }

    // Visits each string at any depth of arrays and objects. Member names are not visited, so a
    // picture path used as a key goes unnoticed.
    template <class Visit>
    static void forEachText(const rapidjson::Value& value, const Visit& visit) {
        if (value.IsString()) {
            visit(std::string(value.GetString(), value.GetStringLength()));
        } else if (value.IsArray()) {
            for (const auto& item : value.GetArray()) {
                forEachText(item, visit);
            }
        } else if (value.IsObject()) {
            for (const auto& member : value.GetObject()) {
                forEachText(member.value, visit);
            }
        }
    }

    // The value element after `key` in a property-list dictionary, or null.
    static const tinyxml2::XMLElement* dictValue(const tinyxml2::XMLElement* dict,
                                                 const char* key) {
        for (const auto* k = dict ? dict->FirstChildElement("key") : nullptr; k;
             k = k->NextSiblingElement("key")) {
            if (k->GetText() && std::string(k->GetText()) == key) {
                return k->NextSiblingElement();
            }
        }
        return nullptr;
    }

    // Gives an empty string for a null dictionary, an absent key or a value without text, so
    // callers need only test for empty.
    static std::string dictText(const tinyxml2::XMLElement* dict, const char* key) {
        const tinyxml2::XMLElement* value = dictValue(dict, key);
        return value && value->GetText() ? value->GetText() : "";
    }

  public:
    // Parses the file afresh and does not go through parsed, because the faults are needed here
    // and the cache keeps only the layout. Faults are reported first; without a layout there is
    // nothing further to check.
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
        // Reports an unusable sheet once per layout, even if no node uses it. Frames expected from
        // that sheet are then reported one by one by checkImage.
        for (const std::string& sheet : layout.spriteSheets) {
            if (!sheetFrames(sheet)) {
                report(inQuotes(file) + ": sprite sheet " + inQuotes(sheet) +
                       " is missing or has no frames");
            }
        }
        checkNode(layout, layout.root);
        // Timeline keys can carry images of their own that appear in no node, so they are checked
        // separately, against the same sheets.
        for (const auto& track : layout.timeline.tracks) {
            for (const auto& key : track.keys) {
                checkImage(inQuotes(file) + ": timeline: track " + inQuotes(track.target), layout,
                           key.image);
            }
        }
    }

  private:
    // In order of precedence; set in the constructor and not changed afterwards.
    std::vector<fs::path> searchPaths_;
    std::vector<std::string> layouts_;
    std::vector<std::string> atlases_;
    std::vector<std::string> propertyLists_;
    std::vector<std::string> tables_;
    std::set<std::string> toDraw_;
    std::string toDrawList_;
    // An absent entry means not tried yet; an entry with an empty optional means tried and failed.
    // The same holds for sheets_.
    std::map<std::string, std::optional<LayoutDescription>> parsed_;
    std::map<std::string, std::optional<std::set<std::string>>> sheets_;
    int problems_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // The list is accepted only as the first argument with its file second, so the resource folder
    // is the last argument in both forms.
    const bool withList = argc == 4 && std::string(argv[1]) == "--to-draw";
    if (argc != 2 && !withList) {
        std::fprintf(stderr, "usage: velunor_validate_content [--to-draw LIST] RES_FOLDER\n");
        return 2;
    }
    const fs::path root = argv[argc - 1];
    std::error_code error;
    // Checked before the Validator is built, because its constructor would take a missing folder
    // for an empty one and the run would report no problems.
    if (!fs::is_directory(root, error)) {
        std::fprintf(stderr, "validate: %s is not a folder\n", argv[argc - 1]);
        return 2;
    }
    Validator validator(root);
    if (withList) {
        if (!fs::is_regular_file(argv[2], error)) {
            std::fprintf(stderr, "validate: %s is not a file\n", argv[2]);
            return 2;
        }
        validator.readPicturesToDraw(argv[2]);
    }
    // The layouts are independent of each other, so their order affects only the output and which
    // call fills the caches.
    for (const std::string& file : validator.layouts()) {
        validator.validate(file);
    }
    validator.checkTables();
    validator.checkAtlases();
    validator.checkPropertyLists();
    std::printf("validate: %zu layout files, %d problems\n", validator.layouts().size(),
                validator.problems());
    // 1 stands for content problems, 2 for a wrong call, so a build script can tell them apart.
    return validator.problems() == 0 ? 0 : 1;
}
