// velunor_imagegen: draws the game's placeholder images from manifests (tools/images/*.json) into
// PNG files under res/, or with --check confirms that every listed PNG exists at its size.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The defaults make a pixel fully transparent, so a new Canvas starts empty. writePng hands rows
// of this struct straight to libpng as bytes, so it must stay four bytes in the order r, g, b, a.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Frame draws its border and leaves the middle transparent. CharMap skips drawShape altogether:
// main draws one glyph per cell instead.
enum class Shape { Rect, RoundRect, Ellipse, Frame, CharMap };

// One manifest entry after readManifest has checked it. A member the entry leaves out keeps the
// default given here. The manifest path is kept so that main can name both sources of a duplicate.
struct ImageRecipe {
    std::string manifest;
    std::string file;
    int width = 0;
    int height = 0;
    Shape shape = Shape::Rect;
    Rgba color{200, 200, 200, 255};
    // Transparent by default, so an entry that sets only "borderWidth" gets a smaller fill with
    // nothing visible around it.
    Rgba border{0, 0, 0, 0};
    float borderWidth = 0.0f;
    // Used by roundRect alone. Zero, whether written or left out, makes drawShape pick a radius
    // from the image size.
    float radius = 0.0f;
    std::string label;
    Rgba labelColor{255, 255, 255, 255};
    // CharMap: one cell per character, left to right, each itemWidth x height.
    std::string chars;
    int itemWidth = 0;
};

// Straight (not premultiplied) RGBA, top row first, as PNG stores it.
struct Canvas {
    int width;
    int height;
    std::vector<Rgba> pixels;

    // The width is widened before the multiplication, so the product is worked out as size_t and
    // not as int.
    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}

    // Source-over with coverage 0..1.
    void blend(int x, int y, Rgba c, float coverage) {
        // Glyphs can reach past the canvas, so clipping happens here and callers may pass any
        // coordinates. The limit is the canvas, not the cell or box being drawn.
        if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0.0f) {
            return;
        }
        Rgba& d = pixels[static_cast<size_t>(y) * width + x];
        const float sa = c.a / 255.0f * std::min(coverage, 1.0f);
        const float da = d.a / 255.0f;
        // The colours are not premultiplied, so the mixed sum is divided by the resulting alpha.
        // Opaque white at coverage 0.5 over an empty pixel gives oa = 0.5: each channel is 255 *
        // 0.5 / 0.5 = 255 and alpha rounds to 128, with no darkening from the empty pixel.
        const float oa = sa + da * (1.0f - sa);
        // Both source and destination are transparent here, and the division in mix would be by
        // zero.
        if (oa <= 0.0f) {
            return;
        }
        auto mix = [&](uint8_t s, uint8_t dst) {
            return static_cast<uint8_t>(std::lround((s * sa + dst * da * (1.0f - sa)) / oa));
        };
        d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b),
             static_cast<uint8_t>(std::lround(oa * 255.0f))};
    }
};

// Returning false lets callers report and fail in one expression, as "return fail(...)" or "good =
// fail(...)".
bool fail(const std::string& message) {
    std::fprintf(stderr, "imagegen: %s\n", message.c_str());
    return false;
}

// Leaves `out` untouched when it returns false. "#FF8000" runs the loop three times and gives 255,
// 128, 0 with the preset alpha 255; a nine-character text adds a fourth pair that replaces the
// alpha.
bool parseColor(const rapidjson::Value& v, Rgba& out) {
    if (!v.IsString()) {
        return false;
    }
    const std::string text = v.GetString();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    unsigned values[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const std::string pair = text.substr(1 + i * 2, 2);
        // std::stoul alone would let a sign or leading space through and would throw on a pair
        // with no digits, so both characters are tested first.
        if (!std::isxdigit(static_cast<unsigned char>(pair[0])) ||
            !std::isxdigit(static_cast<unsigned char>(pair[1]))) {
            return false;
        }
        values[i] = static_cast<unsigned>(std::stoul(pair, nullptr, 16));
    }
    out = {static_cast<uint8_t>(values[0]), static_cast<uint8_t>(values[1]),
           static_cast<uint8_t>(values[2]), static_cast<uint8_t>(values[3])};
    return true;
}

// Appends to `recipes` and keeps going after a bad entry, so one run lists the problems of the
// whole manifest. The result is false if anything was reported. A file that cannot be read yields
// no text and is reported as not JSON.
bool readManifest(const fs::path& path, std::vector<ImageRecipe>& recipes) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    const std::string where = path.string();
    if (doc.HasParseError()) {
        return fail(where + ": not JSON: " + rapidjson::GetParseError_En(doc.GetParseError()));
    }
    if (!doc.IsObject() || !doc.HasMember("images") || !doc["images"].IsArray()) {
        return fail(where + ": expected {\"images\": [...]}");
    }
    bool good = true;
    int index = 0;
    for (const auto& item : doc["images"].GetArray()) {
        const std::string at = where + ": image " + std::to_string(index++);
        if (!item.IsObject()) {
            good = fail(at + ": must be an object");
            continue;
        }
        ImageRecipe recipe;
        recipe.manifest = where;
        // An unknown field is an error, so a misspelt optional member is not silently replaced by
        // its default. The list serves all shapes together: a known field that the chosen shape
        // ignores, such as "radius" on an ellipse, passes.
        static const char* const FIELDS[] = {"file",       "size",        "shape",   "color",
                                             "border",     "borderWidth", "radius",  "label",
                                             "labelColor", "chars",       "itemSize"};
        for (auto m = item.MemberBegin(); m != item.MemberEnd(); ++m) {
            if (std::none_of(std::begin(FIELDS), std::end(FIELDS),
                             [&](const char* f) { return m->name == f; })) {
                good = fail(at + ": unknown field \"" + m->name.GetString() + "\"");
            }
        }
        auto member = [&](const char* key) -> const rapidjson::Value* {
            auto it = item.FindMember(key);
            return it == item.MemberEnd() ? nullptr : &it->value;
        };
        const rapidjson::Value* file = member("file");
        // main joins this path to the resource folder, and joining an absolute path would discard
        // that folder. The ".." test looks at the plain text, so it also refuses a name that
        // merely contains two dots in a row. The extension must be lower case.
        if (!file || !file->IsString() || file->GetStringLength() == 0 ||
            fs::path(file->GetString()).is_absolute() ||
            std::string(file->GetString()).find("..") != std::string::npos ||
            fs::path(file->GetString()).extension() != ".png") {
            good = fail(at + ": \"file\" must be a relative .png path inside res/");
            continue;
        }
        recipe.file = file->GetString();
        const std::string named = where + ": \"" + recipe.file + "\"";

        // An entry without "shape" is a plain rectangle.
        std::string shape = "rect";
        if (const auto* v = member("shape")) {
            shape = v->IsString() ? v->GetString() : "";
        }
        if (shape == "rect") {
            recipe.shape = Shape::Rect;
        } else if (shape == "roundRect") {
            recipe.shape = Shape::RoundRect;
        } else if (shape == "ellipse") {
            recipe.shape = Shape::Ellipse;
        } else if (shape == "frame") {
            recipe.shape = Shape::Frame;
        } else if (shape == "charMap") {
            recipe.shape = Shape::CharMap;
        } else {
            good = fail(named + ": \"shape\" must be rect, roundRect, ellipse, frame or charMap");
            continue;
        }

        // Writes `a` and `b` only when both numbers are valid. A missing member returns false
        // silently and leaves the message to the caller; a malformed one is reported here as well.
        auto readPair = [&](const char* key, int& a, int& b) {
            const auto* v = member(key);
            if (!v) {
                return false;
            }
            if (!v->IsArray() || v->Size() != 2 || !(*v)[0].IsInt() || !(*v)[1].IsInt() ||
                (*v)[0].GetInt() < 1 || (*v)[1].GetInt() < 1 || (*v)[0].GetInt() > 4096 ||
                (*v)[1].GetInt() > 4096) {
                good = fail(named + ": \"" + key + "\" must be [w, h], integers from 1 to 4096");
                return false;
            }
            a = (*v)[0].GetInt();
            b = (*v)[1].GetInt();
            return true;
        };
        if (recipe.shape == Shape::CharMap) {
            const auto* chars = member("chars");
            if (!chars || !chars->IsString() || chars->GetStringLength() == 0) {
                good = fail(named + ": a charMap needs \"chars\"");
                continue;
            }
            recipe.chars = chars->GetString();
            int h = 0;
            if (!readPair("itemSize", recipe.itemWidth, h)) {
                good = fail(named + ": a charMap needs \"itemSize\"");
                continue;
            }
            // The size follows from the text: "0123456789" with an "itemSize" of [20, 30] gives an
            // image of 200 x 30. The 4096 limit applies to one cell, not to this product.
            recipe.width = recipe.itemWidth * static_cast<int>(recipe.chars.size());
            recipe.height = h;
            recipe.color = {0, 0, 0, 0};
            if (member("size")) {
                good = fail(named + ": a charMap takes its size from \"chars\" and \"itemSize\"");
            }
        } else if (!readPair("size", recipe.width, recipe.height)) {
            good = fail(named + ": \"size\" is required");
            continue;
        }
        // Each key is paired with the field it fills, whose default stays when the key is absent.
        for (auto [key, target] : {std::pair{"color", &recipe.color},
                                   {"border", &recipe.border},
                                   {"labelColor", &recipe.labelColor}}) {
            if (const auto* v = member(key); v && !parseColor(*v, *target)) {
                good = fail(named + ": \"" + key + "\" must be \"#RRGGBB\" or \"#RRGGBBAA\"");
            }
        }
        for (auto [key, target] :
             {std::pair{"borderWidth", &recipe.borderWidth}, {"radius", &recipe.radius}}) {
            if (const auto* v = member(key)) {
                if (!v->IsNumber() || v->GetDouble() < 0.0) {
                    good = fail(named + ": \"" + key + "\" must be a number of 0 or more");
                } else {
                    *target = static_cast<float>(v->GetDouble());
                }
            }
        }
        // A border colour alone gets a width of 2 pixels. An explicit "borderWidth" of 0 is kept
        // and turns the border off.
        if (member("border") && !member("borderWidth")) {
            recipe.borderWidth = 2.0f;
        }
        if (const auto* v = member("label")) {
            if (!v->IsString()) {
                good = fail(named + ": \"label\" must be a text");
            } else {
                recipe.label = v->GetString();
            }
        }
        // Reached even after some of the faults above, so a recipe in the list may be incomplete.
        // That is why main must stop on a false result before it uses the list.
        recipes.push_back(recipe);
    }
    return good;
}

// Signed distance-like test by 4 x 4 supersampling: the share of a pixel inside `inside`.
template <class Inside>
float coverage(int x, int y, Inside inside) {
    // The sample points sit at 0.125, 0.375, 0.625 and 0.875 of the pixel on each axis. A straight
    // vertical edge through the middle of a pixel catches 8 of the 16 and gives 0.5.
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            hits += inside(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f) ? 1 : 0;
        }
    }
    return hits / 16.0f;
}

// Inside a rounded rectangle inset by `inset` from the canvas edge.
bool insideRoundRect(float px, float py, float w, float h, float radius, float inset) {
    const float left = inset, top = inset, right = w - inset, bottom = h - inset;
    if (px < left || px > right || py < top || py > bottom) {
        return false;
    }
    // The radius shrinks with the inset so that the inner and outer corners share a centre: radius
    // 10 with inset 4 leaves 6, and both arcs centre 10 pixels from the edge. Capping it at half
    // the shorter side also keeps the lower bound of each clamp below from passing the upper one.
    const float r =
        std::max(0.0f, std::min(radius - inset, std::min(right - left, bottom - top) / 2));
    // (cx, cy) is the nearest point of the rectangle that remains after taking r off each side, so
    // only points near a corner are offset on both axes. With r = 0 the point is its own nearest
    // one and the test passes, which gives square corners.
    const float cx = std::clamp(px, left + r, right - r);
    const float cy = std::clamp(py, top + r, bottom - r);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
}

bool insideEllipse(float px, float py, float w, float h, float inset) {
    const float rx = w / 2 - inset, ry = h / 2 - inset;
    // The inset has used up the whole ellipse, so nothing is inside and the border takes it all.
    // This also keeps the divisions below away from zero.
    if (rx <= 0 || ry <= 0) {
        return false;
    }
    const float dx = (px - w / 2) / rx, dy = (py - h / 2) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// Samples each pixel against the outer outline and the outline inset by the border width. The fill
// is blended with the inner share and the border with the rest: outer 1.0 and inner 0.25 give the
// fill 0.25 and the border 0.75.
void drawShape(Canvas& canvas, const ImageRecipe& recipe) {
    const float w = static_cast<float>(recipe.width), h = static_cast<float>(recipe.height);
    // A roundRect without a radius takes a fifth of its shorter side, so 100 x 60 gets 12. Rect
    // and Frame pass 0 and keep square corners.
    const float radius = recipe.shape == Shape::RoundRect
                             ? (recipe.radius > 0 ? recipe.radius : std::min(w, h) / 5)
                             : 0.0f;
    auto outer = [&](float px, float py) {
        return recipe.shape == Shape::Ellipse ? insideEllipse(px, py, w, h, 0)
                                              : insideRoundRect(px, py, w, h, radius, 0);
    };
    auto inner = [&](float px, float py) {
        return recipe.shape == Shape::Ellipse
                   ? insideEllipse(px, py, w, h, recipe.borderWidth)
                   : insideRoundRect(px, py, w, h, radius, recipe.borderWidth);
    };
    for (int y = 0; y < recipe.height; ++y) {
        for (int x = 0; x < recipe.width; ++x) {
            const float all = coverage(x, y, outer);
            const float fill = recipe.borderWidth > 0 ? coverage(x, y, inner) : all;
            if (recipe.shape != Shape::Frame) {
                canvas.blend(x, y, recipe.color, fill);
            }
            if (recipe.borderWidth > 0) {
                canvas.blend(x, y, recipe.border, all - fill);
            }
        }
    }
}

// Owns the FreeType library and one face, so it must not be copied. The constructor reports
// failure through ok(), which has to be checked before draw, because draw uses the face without
// testing it.
class TextPainter {
  public:
    explicit TextPainter(const std::string& fontPath) {
        ok_ = FT_Init_FreeType(&library_) == 0 &&
              FT_New_Face(library_, fontPath.c_str(), 0, &face_) == 0;
    }
    ~TextPainter() {
        // The face goes first: closing the library also destroys the faces opened from it, and the
        // handle would then be dead.
        if (face_) {
            FT_Done_Face(face_);
        }
        if (library_) {
            FT_Done_FreeType(library_);
        }
    }
    bool ok() const { return ok_; }

    // Draws `text` centred in the box, at the largest size up to 40 % of its height that fits.
    void draw(Canvas& canvas, const std::string& text, int boxX, int boxWidth, int boxHeight,
              Rgba color) {
        if (text.empty()) {
            return;
        }
        // A box 100 pixels high starts at size 40 and steps down until the text leaves 4 pixels of
        // width free. Size 6 is the floor: text still too wide there is drawn anyway and runs over
        // the box.
        int pixelSize = std::max(6, static_cast<int>(boxHeight * 0.4f));
        int width = 0;
        for (; pixelSize > 6; --pixelSize) {
            width = measure(text, pixelSize);
            if (width <= boxWidth - 4) {
                break;
            }
        }
        // The loop can end at size 6 without having measured it, or not run at all, so the width
        // is taken again for the final size.
        width = measure(text, pixelSize);
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
        // FreeType gives these in 1/64 pixel, hence the shift. The descender is negative below the
        // baseline, so adding both centres the line: height 100, ascender 38 and descender -10 put
        // the baseline at 64, and the text spans 26 to 74.
        const int ascender = static_cast<int>(face_->size->metrics.ascender >> 6);
        const int descender = static_cast<int>(face_->size->metrics.descender >> 6);
        const int baseline = (boxHeight + ascender + descender) / 2;
        int penX = boxX + (boxWidth - width) / 2;
        for (unsigned char c : text) {
            if (FT_Load_Char(face_, c, FT_LOAD_RENDER) != 0) {
                continue;
            }
            const FT_GlyphSlot glyph = face_->glyph;
            for (unsigned row = 0; row < glyph->bitmap.rows; ++row) {
                for (unsigned col = 0; col < glyph->bitmap.width; ++col) {
                    // The rendered bitmap holds one grey byte per pixel, which serves as coverage.
                    // Rows are `pitch` bytes apart, which need not equal the width.
                    const uint8_t value = glyph->bitmap.buffer[row * glyph->bitmap.pitch + col];
                    canvas.blend(penX + glyph->bitmap_left + static_cast<int>(col),
                                 baseline - glyph->bitmap_top + static_cast<int>(row), color,
                                 value / 255.0f);
                }
            }
            penX += static_cast<int>(glyph->advance.x >> 6);
        }
    }

  private:
    // Must add up advances just as draw moves its pen, with the same rounding and the same
    // skipping of characters that fail to load, or the text would be off centre. It leaves the
    // face set to `pixelSize`.
    int measure(const std::string& text, int pixelSize) {
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
        int width = 0;
        for (unsigned char c : text) {
            if (FT_Load_Char(face_, c, FT_LOAD_DEFAULT) == 0) {
                width += static_cast<int>(face_->glyph->advance.x >> 6);
            }
        }
        return width;
    }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    bool ok_ = false;
};

// Replaces any existing file. The parent folder must already exist, which main sees to. After a
// failure a partly written file can remain.
bool writePng(const fs::path& path, const Canvas& canvas) {
    FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file) {
        return fail(path.string() + ": cannot write");
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, which then returns non-zero and runs
    // the cleanup. It therefore has to come before the other write calls. Testing `info` first
    // keeps png_jmpbuf away from a null `png`.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return fail(path.string() + ": PNG write failed");
    }
    png_init_io(png, file);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width),
                 static_cast<png_uint_32>(canvas.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < canvas.height; ++y) {
        png_write_row(png, reinterpret_cast<png_const_bytep>(
                               &canvas.pixels[static_cast<size_t>(y) * canvas.width]));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only at fclose, so its result decides whether the write
    // succeeded.
    return std::fclose(file) == 0 || fail(path.string() + ": cannot write");
}

// Width and height from the PNG header; false when the file is missing or not a PNG.
bool readPngSize(const fs::path& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    // Eight signature bytes, the four-byte length and four-byte name of the first chunk, then
    // width at offset 16 and height at 20. A shorter file fails the read.
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) ||
        png_sig_cmp(header, 0, 8) != 0) {
        return false;
    }
    // PNG stores integers with the high byte first: the bytes 00 00 01 2C give 300.
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    width = be32(16);
    height = be32(20);
    return true;
}

// Looks at the folder itself, not at subfolders, and answers an empty list when it cannot be
// opened. Directory order is unspecified, so sorting keeps the order of messages stable.
std::vector<fs::path> manifestFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Exit code 2 marks a wrong command line, apart from the 1 that main returns for problems with
// manifests, images or the font.
int usage() {
    std::fprintf(stderr,
                 "usage: velunor_imagegen [--check] [--font FILE] MANIFEST_FOLDER RES_FOLDER\n");
    return 2;
}

}  // namespace

// Reads and checks all manifests before it touches an image, then either compares the existing PNG
// files with the recipes or draws them anew.
int main(int argc, char** argv) {
    bool check = false;
    std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if (arg == "--font" && i + 1 < argc) {
            font = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return usage();
        } else {
            folders.push_back(arg);
        }
    }
    if (folders.size() != 2) {
        return usage();
    }
    const fs::path manifests = folders[0];
    const fs::path res = folders[1];

    std::vector<ImageRecipe> recipes;
    bool good = true;
    for (const fs::path& manifest : manifestFiles(manifests)) {
        // readManifest stands left of the && so that it still runs after an earlier manifest has
        // failed.
        good = readManifest(manifest, recipes) && good;
    }
    // Sorting brings equal names together, so the duplicate check need only compare neighbours. It
    // also fixes the order in which images are checked and written.
    std::sort(recipes.begin(), recipes.end(),
              [](const ImageRecipe& a, const ImageRecipe& b) { return a.file < b.file; });
    for (size_t i = 1; i < recipes.size(); ++i) {
        if (recipes[i].file == recipes[i - 1].file) {
            good = fail("\"" + recipes[i].file + "\" is listed twice (" + recipes[i - 1].manifest +
                        ", " + recipes[i].manifest + ")");
        }
    }
    if (!good) {
        return 1;
    }

    // Runs before the font is opened, so checking does not need one. Only presence and size are
    // compared; an image whose colours or label have changed in the manifest still passes.
    if (check) {
        int problems = 0;
        for (const ImageRecipe& recipe : recipes) {
            int w = 0, h = 0;
            if (!readPngSize(res / recipe.file, w, h)) {
                fail("\"" + recipe.file +
                     "\" is missing or not a PNG (run the velunor_images target)");
                ++problems;
            } else if (w != recipe.width || h != recipe.height) {
                fail("\"" + recipe.file + "\" is " + std::to_string(w) + " x " + std::to_string(h) +
                     ", the manifest says " + std::to_string(recipe.width) + " x " +
                     std::to_string(recipe.height) + " (run the velunor_images target)");
                ++problems;
            }
        }
        std::printf("imagegen: %zu images checked, %d problems\n", recipes.size(), problems);
        return problems == 0 ? 0 : 1;
    }

    // Opened even when no recipe has a label, so a missing font stops the run before any image is
    // written.
    TextPainter text(font);
    if (!text.ok()) {
        fail("cannot open the label font " + font);
        return 1;
    }
    for (const ImageRecipe& recipe : recipes) {
        Canvas canvas(recipe.width, recipe.height);
        if (recipe.shape == Shape::CharMap) {
            // Each character is fitted and centred in its own cell, so a wide glyph can come out
            // at a smaller size than its neighbours.
            for (size_t i = 0; i < recipe.chars.size(); ++i) {
                text.draw(canvas, std::string(1, recipe.chars[i]),
                          static_cast<int>(i) * recipe.itemWidth, recipe.itemWidth, recipe.height,
                          recipe.labelColor);
            }
        } else {
            // The shape comes first because the label is blended over it.
            drawShape(canvas, recipe);
            text.draw(canvas, recipe.label, 0, recipe.width, recipe.height, recipe.labelColor);
        }
        const fs::path out = res / recipe.file;
        std::error_code error;
        // The error is not examined here: if the folder could not be made, writePng fails to open
        // the file and reports that.
        fs::create_directories(out.parent_path(), error);
        // The first failed write ends the run, and images already written stay in place.
        if (!writePng(out, canvas)) {
            return 1;
        }
    }
    std::printf("imagegen: %zu images written under %s\n", recipes.size(), res.string().c_str());
    return 0;
}
