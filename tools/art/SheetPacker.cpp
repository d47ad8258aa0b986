// Shelf packing: rows of frames left to right, each row as tall as its first (tallest) frame.
#include "SheetPacker.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace art {

namespace {

// Lays frames out in rows on one texture and writes the property list that says where they lie.
// The frames are sorted, a target width is derived from their area, and a first pass assigns
// positions while measuring the extent in use. A texture of that extent is then created, and a
// second pass in name order pastes the pictures and writes their entries. Placements point into
// the sorted vector, so it must not change once placing has begun.
struct Placement {
    const SheetFrame* frame;
    int x;
    int y;
};

std::string size(int width, int height) {
    return "{" + std::to_string(width) + "," + std::to_string(height) + "}";
}

std::string rect(int x, int y, int width, int height) {
    return "{" + size(x, y) + "," + size(width, height) + "}";
}

}  // namespace

PackedSheet SheetPacker::pack(std::vector<SheetFrame> frames, const std::string& textureFileName) {
    std::sort(frames.begin(), frames.end(), [](const SheetFrame& a, const SheetFrame& b) {
        if (a.picture.height() != b.picture.height()) {
            return a.picture.height() > b.picture.height();
        }
        return a.name < b.name;
    });
    // Aim for a roughly square sheet: the side of the frames' total area, at least the widest.
    double area = 0.0;
    int widest = 1;
    for (const SheetFrame& frame : frames) {
        area += static_cast<double>(frame.picture.width() + PADDING) *
                (frame.picture.height() + PADDING);
        widest = std::max(widest, frame.picture.width() + 2 * PADDING);
    }
    // Ten frames of 98 x 98 count 10 * 100 * 100 = 100000, whose root rounds up to 317; the widest
    // counts 102, so the target is 317. The MAX_WIDTH cap is applied last and wins over the widest
    // frame.
    const int targetWidth =
        std::min(MAX_WIDTH, std::max(widest, static_cast<int>(std::ceil(std::sqrt(area)))));

    std::vector<Placement> placements;
    int x = PADDING;
    int y = PADDING;
    int rowHeight = 0;
    int usedWidth = 1;
    for (const SheetFrame& frame : frames) {
        // The first frame of a row is placed whatever its width, so an overwide one leaves no
        // empty row above it. With a target of 317 and frames 98 wide, x runs 2, 102, 202; the
        // fourth would need 302 + 98 + 2 = 402 and wraps.
        if (x > PADDING && x + frame.picture.width() + PADDING > targetWidth) {
            x = PADDING;
            y += rowHeight + PADDING;
            rowHeight = 0;
        }
        placements.push_back({&frame, x, y});
        x += frame.picture.width() + PADDING;
        // x already counts the padding to the right of the frame, so the texture needs no further
        // margin there.
        usedWidth = std::max(usedWidth, x);
        rowHeight = std::max(rowHeight, frame.picture.height());
    }

    PackedSheet sheet;
    sheet.texture = ArtPicture(usedWidth, std::max(1, y + rowHeight + PADDING));
    std::ostringstream list;
    list << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         << "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    std::vector<Placement> byName = placements;
    std::sort(byName.begin(), byName.end(),
              [](const Placement& a, const Placement& b) { return a.frame->name < b.frame->name; });
    for (const Placement& placed : byName) {
        const int w = placed.frame->picture.width();
        const int h = placed.frame->picture.height();
        sheet.texture.paste(placed.frame->picture, placed.x, placed.y);
        list << "    <key>" << placed.frame->name << "</key>\n    <dict>\n"
             << "      <key>frame</key><string>" << rect(placed.x, placed.y, w, h) << "</string>\n"
             << "      <key>offset</key><string>{0,0}</string>\n"
             << "      <key>rotated</key><false/>\n"
             << "      <key>sourceColorRect</key><string>" << rect(0, 0, w, h) << "</string>\n"
             << "      <key>sourceSize</key><string>" << size(w, h) << "</string>\n"
             << "    </dict>\n";
    }
    list << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
         << "    <key>format</key><integer>2</integer>\n"
         << "    <key>size</key><string>" << size(sheet.texture.width(), sheet.texture.height())
         << "</string>\n"
         << "    <key>textureFileName</key><string>" << textureFileName << "</string>\n"
         << "  </dict>\n</dict>\n</plist>\n";
    sheet.propertyList = list.str();
    return sheet;
}

}  // namespace art
