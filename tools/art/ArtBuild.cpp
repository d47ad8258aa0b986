// The art folder's walk, its sheet manifest, and the render-or-compare of each picture.
#include "ArtBuild.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "ArtPicture.h"
#include "SheetPacker.h"
#include "SvgRender.h"

namespace fs = std::filesystem;

namespace art {

namespace {

// Renders SVG drawings in memory and either brings the result folder up to date with them or
// reports where it differs. Both modes share one path through run(): the manifest is read, the
// folder is walked, then loose drawings and sheets are built. The manifest has to come first,
// because the walk takes a drawing as loose only when no sheet has claimed it in sheetOfDrawing_.
// Problems are gathered as text in problems_ and one bad drawing does not stop the others, so a
// single run can show several faults.
constexpr const char* STALE_HINT = " (render the art again: build the velunor_art target)";

std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

// A path inside its root: relative, no "..", no empty pieces.
bool isInsidePath(const std::string& path) {
    // A backslash is refused outright: where it is not a separator, the split below would see
    // "..\x" as one harmless piece.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) {
        return false;
    }
    for (const auto& piece : fs::path(path)) {
        // A trailing slash gives the empty piece. "." is refused because "ui/./a.svg" would be a
        // second spelling of "ui/a.svg", and drawings are matched by their text.
        if (piece == ".." || piece == "." || piece.empty()) {
            return false;
        }
    }
    return true;
}

// Frame names go into the property list as they stand, so they keep to plain characters.
bool isPlainName(const std::string& name) {
    // The ranges are spelled out so that the answer does not depend on the locale.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.';
    });
}

// Only the last extension is replaced, so "a.b.svg" becomes "a.b.png". The generic form keeps
// forward slashes, which lets results be compared with the paths the folder walks produce.
std::string withExtension(const std::string& path, const char* extension) {
    return fs::path(path).replace_extension(extension).generic_string();
}

// The picture a loose drawing makes: "ui/a.svg" makes "ui/a.png"; a drawing that names its
// picture whole, "imgs/home/bg.jpg.svg", makes that picture, "imgs/home/bg.jpg". The engine reads
// pictures by their contents, so every picture is written as PNG whatever its name.
std::string pictureOfDrawing(const std::string& drawing) {
    // Taking off ".svg" leaves "bg.jpg" from "bg.jpg.svg", and that is kept as the whole name.
    // Only ".jpg" is treated this way.
    const fs::path stem = fs::path(drawing).replace_extension();
    if (stem.extension() == ".jpg") {
        return stem.generic_string();
    }
    return withExtension(drawing, ".png");
}

// Has to cover each extension pictureOfDrawing() can give, or strays of that kind would go
// unnoticed in checkEveryPictureIsDrawn(). The match is case-sensitive.
bool isPicturePath(const fs::path& path) {
    return path.extension() == ".png" || path.extension() == ".jpg";
}

// Binary mode keeps line ends as they are on disk, since buildSheet() compares the text byte for
// byte. Nothing is returned when the file cannot be opened; an empty file gives an empty string.
std::optional<std::string> readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ArtBuild::ArtBuild(fs::path artRoot, fs::path resRoot)
    : artRoot_(std::move(artRoot)), resRoot_(std::move(resRoot)) {}

std::vector<std::string> ArtBuild::render() {
    return run(Mode::Render);
}

std::vector<std::string> ArtBuild::check() {
    return run(Mode::Check);
}

std::vector<std::string> ArtBuild::run(Mode mode) {
    // Whatever the last run gathered is dropped first, so render() followed by check() on one
    // object does not add up. After the run the sheets and the count stay, because sheetCount()
    // and drawingCount() read them.
    problems_.clear();
    sheets_.clear();
    sheetOfDrawing_.clear();
    looseDrawings_.clear();
    drawingCount_ = 0;
    readManifest();
    collectDrawings();
    for (const std::string& drawing : looseDrawings_) {
        buildDrawing(mode, drawing);
    }
    for (const SheetRecipe& recipe : sheets_) {
        buildSheet(mode, recipe);
    }
    // Only a check looks for strays; rendering neither reports nor deletes them.
    if (mode == Mode::Check) {
        checkEveryPictureIsDrawn();
    }
    return problems_;
}

// Collects the names that drawings and sheets should produce, then walks res/ for pictures outside
// that set. The set comes from names alone, so a drawing that failed to render still accounts for
// its picture and is not reported a second time here.
void ArtBuild::checkEveryPictureIsDrawn() {
    std::set<std::string> made;
    for (const std::string& drawing : looseDrawings_) {
        made.insert(pictureOfDrawing(drawing));
    }
    for (const SheetRecipe& recipe : sheets_) {
        made.insert(withExtension(recipe.sheet, ".png"));
    }
    std::vector<std::string> undrawn;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(resRoot_, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (error) {
            break;
        }
        if (it->is_regular_file() && isPicturePath(it->path())) {
            const std::string relative = fs::relative(it->path(), resRoot_).generic_string();
            if (!made.count(relative)) {
                undrawn.push_back(relative);
            }
        }
    }
    // A directory walk has no fixed order; sorting gives the same report each time.
    std::sort(undrawn.begin(), undrawn.end());
    for (const std::string& picture : undrawn) {
        report(picture, "no drawing under art/ makes it (every picture is drawn, see docs/art.md)");
    }
}

void ArtBuild::report(const std::string& file, const std::string& what) {
    problems_.push_back("art: " + inQuotes(file) + ": " + what);
}

// Fills sheets_ and sheetOfDrawing_ from the manifest. A fault in the document as a whole ends the
// reading, while a fault in one sheet or one drawing is reported and skipped so the rest are still
// read.
void ArtBuild::readManifest() {
    const std::optional<std::string> text = readText(artRoot_ / SHEET_MANIFEST);
    if (!text) {
        return;  // a folder without sheets
    }
    rapidjson::Document doc;
    doc.Parse(text->c_str());
    if (doc.HasParseError()) {
        report(SHEET_MANIFEST, std::string("malformed JSON at offset ") +
                                   std::to_string(doc.GetErrorOffset()) + " (" +
                                   rapidjson::GetParseError_En(doc.GetParseError()) + ")");
        return;
    }
    // The order of the tests matters: RapidJSON asserts when a missing member is indexed, so
    // HasMember() has to come before each lookup.
    if (!doc.IsObject() || !doc.HasMember("sheets") || !doc["sheets"].IsArray()) {
        report(SHEET_MANIFEST, "needs an object with a \"sheets\" array");
        return;
    }
    std::set<std::string> sheetNames;
    for (const auto& entry : doc["sheets"].GetArray()) {
        const auto index = std::to_string(sheets_.size() + 1);
        if (!entry.IsObject() || !entry.HasMember("sheet") || !entry["sheet"].IsString() ||
            !entry.HasMember("drawings") || !entry["drawings"].IsArray()) {
            report(SHEET_MANIFEST,
                   "sheet " + index + " needs a \"sheet\" text and a \"drawings\" array");
            continue;
        }
        SheetRecipe recipe{.sheet = entry["sheet"].GetString(), .drawings = {}};
        // The ".plist" ending is needed as well as the safe path: the texture's name is made by
        // swapping it for ".png", and a sheet already named ".png" would put list and texture in
        // the same file.
        if (!isInsidePath(recipe.sheet) || fs::path(recipe.sheet).extension() != ".plist") {
            report(SHEET_MANIFEST, "sheet " + inQuotes(recipe.sheet) +
                                       " must be a .plist path inside res/ (no \"..\")");
            continue;
        }
        if (!sheetNames.insert(recipe.sheet).second) {
            report(SHEET_MANIFEST, "sheet " + inQuotes(recipe.sheet) + " is listed twice");
            continue;
        }
        // Kept per sheet, because frames lose their folder: "a/x.svg" and "b/x.svg" both become
        // "x.png", which clashes in one sheet but is fine in two.
        std::set<std::string> frameNames;
        for (const auto& drawing : entry["drawings"].GetArray()) {
            // An entry that is not text becomes an empty name, which isInsidePath() refuses, so
            // the first branch reports both kinds of mistake.
            const std::string name = drawing.IsString() ? drawing.GetString() : "";
            const std::string frame = fs::path(name).stem().string() + ".png";
            if (!isInsidePath(name) || fs::path(name).extension() != ".svg") {
                report(SHEET_MANIFEST, "sheet " + inQuotes(recipe.sheet) + ": drawing " +
                                           inQuotes(name) + " must be an .svg path inside art/");
            } else if (!isPlainName(frame)) {
                report(name, "a frame name keeps to letters, digits, \"_\", \"-\" and \".\"");
            } else if (sheetOfDrawing_.count(name)) {
                report(name, "is in two sheets, " + inQuotes(sheetOfDrawing_[name]) + " and " +
                                 inQuotes(recipe.sheet));
            } else if (!frameNames.insert(frame).second) {
                report(name,
                       "frame " + inQuotes(frame) + " is twice in sheet " + inQuotes(recipe.sheet));
            } else {
                // The only place where a drawing is claimed. One refused above stays out of the
                // map, so unless another sheet holds it, collectDrawings() will take it as loose.
                sheetOfDrawing_[name] = recipe.sheet;
                recipe.drawings.push_back(name);
            }
        }
        sheets_.push_back(std::move(recipe));
    }
}

// Finds the SVGs that no sheet uses. Paths are made relative and generic so that they match the
// manifest's spelling as plain text.
void ArtBuild::collectDrawings() {
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(artRoot_, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (error) {
            break;
        }
        if (it->is_regular_file() && it->path().extension() == ".svg") {
            const std::string relative = fs::relative(it->path(), artRoot_).generic_string();
            if (!sheetOfDrawing_.count(relative)) {
                looseDrawings_.push_back(relative);
            }
        }
    }
    // A folder that could not be opened and a walk that broke off both leave their error here, so
    // either is reported once.
    if (error) {
        report(artRoot_.string(), "cannot be read (" + error.message() + ")");
    }
    // Sorted so that drawings are built, and their problems listed, in the same order on every
    // machine.
    std::sort(looseDrawings_.begin(), looseDrawings_.end());
}

void ArtBuild::buildDrawing(Mode mode, const std::string& drawing) {
    // Counted before rendering, so drawings that fail are in the total too.
    ++drawingCount_;
    std::string error;
    const std::optional<ArtPicture> picture = renderSvg((artRoot_ / drawing).string(), error);
    if (!picture) {
        report(drawing, error);
        return;
    }
    const std::string target = pictureOfDrawing(drawing);
    const std::string targetPath = (resRoot_ / target).string();
    std::string readError;
    // Read in both modes: a check compares against it, and a render uses it to decide whether
    // writing is needed.
    const std::optional<ArtPicture> committed = ArtPicture::readPng(targetPath, readError);
    if (mode == Mode::Check) {
        if (!committed) {
            report(target, readError + STALE_HINT);
        } else if (const std::string difference = committed->differenceFrom(*picture);
                   !difference.empty()) {
            report(target, difference + STALE_HINT);
        }
        return;
    }
    // Rendering asks for exact equality, where the check allows a tolerance, so a render may
    // rewrite a picture that the check would accept. Pixels are compared instead of file bytes, so
    // a different PNG compression alone causes no write. The size is tested as well, since 2x8 and
    // 4x4 pictures both hold 16 pixels.
    if (committed && committed->width() == picture->width() &&
        committed->height() == picture->height() && committed->pixels() == picture->pixels()) {
        return;
    }
    if (!picture->writePng(targetPath, error)) {
        report(target, error);
    }
}

void ArtBuild::buildSheet(Mode mode, const SheetRecipe& recipe) {
    std::vector<SheetFrame> frames;
    // Remembers a failure without leaving the loop, so each bad drawing of the sheet is reported
    // in one run.
    bool drawn = true;
    for (const std::string& drawing : recipe.drawings) {
        ++drawingCount_;
        std::string error;
        std::optional<ArtPicture> picture = renderSvg((artRoot_ / drawing).string(), error);
        if (!picture) {
            report(drawing, error);
            drawn = false;
            continue;
        }
        // The frame name is formed as in readManifest(), which checked that form for plain
        // characters and duplicates; the two have to change together.
        frames.push_back(
            {.name = fs::path(drawing).stem().string() + ".png", .picture = std::move(*picture)});
    }
    if (!drawn) {
        return;  // a sheet without one of its frames would only hide the fault
    }
    const std::string texture = withExtension(recipe.sheet, ".png");
    // The bare file name is enough because the list and its texture lie in the same folder.
    const PackedSheet packed =
        SheetPacker::pack(std::move(frames), fs::path(texture).filename().string());
    const fs::path listPath = resRoot_ / recipe.sheet;
    const fs::path texturePath = resRoot_ / texture;
    const std::optional<std::string> committedList = readText(listPath);
    std::string readError;
    const std::optional<ArtPicture> committed =
        ArtPicture::readPng(texturePath.string(), readError);
    // The list and the texture are judged apart, so either can be reported alone. The list must
    // match exactly, the texture only within the picture tolerance.
    if (mode == Mode::Check) {
        if (!committedList) {
            report(recipe.sheet, std::string("not found") + STALE_HINT);
        } else if (*committedList != packed.propertyList) {
            report(recipe.sheet, std::string("differs from its drawings") + STALE_HINT);
        }
        if (!committed) {
            report(texture, readError + STALE_HINT);
        } else if (const std::string difference = committed->differenceFrom(packed.texture);
                   !difference.empty()) {
            report(texture, difference + STALE_HINT);
        }
        return;
    }
    if (!committedList || *committedList != packed.propertyList) {
        std::error_code folderError;
        fs::create_directories(listPath.parent_path(), folderError);
        std::ofstream out(listPath, std::ios::binary);
        out << packed.propertyList;
        // Output is buffered, so a failed write may only show on flushing. A folder or file that
        // could not be made ends up here as well, which is why folderError is not looked at.
        if (!out.flush()) {
            report(recipe.sheet, "cannot be written");
        }
    }
    // Height needs no test of its own: with equal pixel counts and equal widths it follows, as 16
    // pixels at width 4 make 4 rows.
    if (!committed || committed->pixels() != packed.texture.pixels() ||
        committed->width() != packed.texture.width()) {
        std::string error;
        if (!packed.texture.writePng(texturePath.string(), error)) {
            report(texture, error);
        }
    }
}

}  // namespace art
