// The texts inside table cells: points, sizes, rects, braced and bracket lists, and splitting by
// separators of any length. The first byte picks how many of the next bytes are the separator.
#include <cstdint>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "Common/GTools.h"
#include "Common/VexoUtils.h"
#include "Entity/RecordReader.h"
#include "fuzz/FuzzSupport.h"

// Cuts the input into a separator and a text, then runs the text through the string converters and
// through a RecordReader over a JSON row with one field. Results are dropped, so an input counts
// as a finding only when a call faults or lets an exception out.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velunor::fuzz::silenceLog();
    if (size == 0) {
        return 0;
    }
    // The first byte gives 0 to 3, capped by the bytes that remain. With 3 bytes and a first byte
    // of 7, min(3, 2) is 2, so the text is empty.
    const size_t separatorLength = std::min<size_t>(data[0] % 4, size - 1);
    const std::string separator(reinterpret_cast<const char*>(data) + 1, separatorLength);
    const std::string text(reinterpret_cast<const char*>(data) + 1 + separatorLength,
                           size - 1 - separatorLength);

    vexo::VexoUtils::toPoint(text);
    vexo::VexoUtils::toSize(text);
    vexo::VexoUtils::toCCSize(text);
    vexo::VexoUtils::toRect(text);
    vexo::VexoUtils::toInt(text);
    vexo::VexoUtils::SplitString(text, separator);
    vexo::VexoUtils::SplitStringToInt(text, separator);
    vexo::VexoUtils::SplitStringToFloat(text, separator);
    GTools::split(text, separator);
    // The last argument runs from -1 to 3, so a negative one is tried too.
    GTools::getStrInPatternString(text, separator, static_cast<int>(size % 5) - 1);
    RecordReader::bracketPieces(text);
    RecordReader::bracketIntegers(text);

    rapidjson::Document row(rapidjson::kObjectType);
    // The explicit length keeps NUL bytes inside the text.
    row.AddMember("k",
                  rapidjson::Value(text.data(), static_cast<rapidjson::SizeType>(text.size()),
                                   row.GetAllocator()),
                  row.GetAllocator());
    const RecordReader reader(row, "config/Fuzz.json");
    reader.text("k");
    reader.optionalText("k");
    reader.point("k");
    reader.size("k");
    reader.bracedList("k");
    reader.optionalBracedList("k");
    reader.bracedTextList("k");
    reader.optionalBracedTextList("k");
    reader.bracketList("k");
    reader.optionalBracketList("k");
    reader.bracketTextPieces("k");
    return 0;
}
