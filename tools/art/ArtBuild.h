// Turns the drawings under art/ into the pictures under res/: each SVG into the PNG at the same
// path, and the drawings a sheet manifest groups into sprite sheets; or checks that res/ is
// current.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace art {

struct SheetRecipe {
    std::string sheet;                  // the property list under res/, e.g. "ui/shop/tools.plist"
    std::vector<std::string> drawings;  // SVGs under art/, each a frame named after its file
};

class ArtBuild {
  public:
    // The file under the art folder that says which drawings go into which sheet.
    static constexpr const char* SHEET_MANIFEST = "sheets.json";

    ArtBuild(std::filesystem::path artRoot, std::filesystem::path resRoot);

    // Renders every drawing and sheet, writing only the files that change; one line per problem.
    std::vector<std::string> render();
    // Renders every drawing and sheet in memory and compares it with res/; one line per picture
    // that is missing, stale or wrong, per drawing that cannot be drawn, and per PNG under res/
    // that no drawing makes.
    std::vector<std::string> check();

    // Counts of the last run, for the summary line.
    size_t drawingCount() const { return drawingCount_; }
    size_t sheetCount() const { return sheets_.size(); }

  private:
    enum class Mode { Render, Check };

    std::vector<std::string> run(Mode mode);
    void readManifest();
    void collectDrawings();
    void buildDrawing(Mode mode, const std::string& drawing);
    void buildSheet(Mode mode, const SheetRecipe& recipe);
    void checkEveryPictureIsDrawn();
    void report(const std::string& file, const std::string& what);

    std::filesystem::path artRoot_;
    std::filesystem::path resRoot_;
    std::vector<SheetRecipe> sheets_;
    std::map<std::string, std::string> sheetOfDrawing_;
    std::vector<std::string> looseDrawings_;
    size_t drawingCount_ = 0;
    std::vector<std::string> problems_;
};

}  // namespace art
