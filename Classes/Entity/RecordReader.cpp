// The value notations of the configuration tables.
#include "Entity/RecordReader.h"

#include "Common/GTools.h"
#include "Common/JsonField.h"
#include "Common/VexoUtils.h"
#include "engine/base/Log.h"

// Decodes table values in two stages: the typed JSON lookup gives an optional value, then each
// notation parses it or falls back to its default. The "optional" reads pass through optionalText
// first, so "null" never reaches a parser. Rows are walked here too, with each object row handed
// to the callback, which usually builds a model from it.
void RecordReader::forEachRow(const rapidjson::Value* root, const char* table,
                              const std::function<void(const rapidjson::Value& row)>& read) {
    if (root == nullptr) {
        return;
    }
    if (!root->IsArray()) {
        engine::logWarning("config", "\"%s\": the root is not an array", table);
        return;
    }
    // Counts from 0 and includes skipped rows, so a warning's number is the row's place in the
    // file.
    rapidjson::SizeType index = 0;
    for (const rapidjson::Value& row : root->GetArray()) {
        if (row.IsObject()) {
            read(row);
        } else {
            engine::logWarning("config", "\"%s\": row %u is not an object", table, index);
        }
        ++index;
    }
}

int RecordReader::integer(const char* key) const {
    return JsonField::getInt(object_, key, table_).value_or(0);
}

// Absent and false look the same to the caller.
bool RecordReader::flag(const char* key) const {
    return JsonField::getFlag(object_, key, table_).value_or(false);
}

std::optional<std::string> RecordReader::text(const char* key) const {
    return JsonField::getText(object_, key, table_);
}

std::optional<std::string> RecordReader::optionalText(const char* key) const {
    std::optional<std::string> value = text(key);
    // Exact comparison: "NULL" or " null" is kept as ordinary text.
    if (value && *value == "null") {
        return std::nullopt;
    }
    return value;
}

float RecordReader::percentage(const char* key) const {
    const std::optional<int> value = JsonField::getInt(object_, key, table_);
    // Dividing by 100.0 avoids integer division, which would turn 25 into 0 instead of 0.25.
    return value ? static_cast<float>(*value / 100.0) : 0.0f;
}

engine::Vec2 RecordReader::point(const char* key) const {
    // A missing key skips the parser and gives the default point; size works the same way.
    const std::optional<std::string> value = text(key);
    return value ? vexo::VexoUtils::toPoint(*value) : engine::Vec2();
}

engine::Size RecordReader::size(const char* key) const {
    const std::optional<std::string> value = text(key);
    return value ? vexo::VexoUtils::toCCSize(*value) : engine::Size();
}

// Braced notation goes to the VexoUtils splitters, bracketed notation to bracketPieces; the two
// treat empty lists differently, so the reads are not interchangeable.
std::vector<int> RecordReader::bracedList(const char* key) const {
    const std::optional<std::string> value = text(key);
    return value ? vexo::VexoUtils::SplitStringToInt(*value, ",") : std::vector<int>();
}

std::vector<int> RecordReader::optionalBracedList(const char* key) const {
    // The text "null" ends here as an empty list.
    const std::optional<std::string> value = optionalText(key);
    return value ? vexo::VexoUtils::SplitStringToInt(*value, ",") : std::vector<int>();
}

std::vector<std::string> RecordReader::bracedTextList(const char* key) const {
    const std::optional<std::string> value = text(key);
    return value ? vexo::VexoUtils::SplitString(*value, ",") : std::vector<std::string>();
}

std::vector<std::string> RecordReader::optionalBracedTextList(const char* key) const {
    const std::optional<std::string> value = optionalText(key);
    return value ? vexo::VexoUtils::SplitString(*value, ",") : std::vector<std::string>();
}

std::vector<int> RecordReader::bracketList(const char* key) const {
    const std::optional<std::string> value = text(key);
    return value ? bracketIntegers(*value) : std::vector<int>();
}

// Here "null" gives no entries, while "[]" still gives a single 0.
std::vector<int> RecordReader::optionalBracketList(const char* key) const {
    const std::optional<std::string> value = optionalText(key);
    return value ? bracketIntegers(*value) : std::vector<int>();
}

std::vector<std::string> RecordReader::bracketTextPieces(const char* key) const {
    const std::optional<std::string> value = text(key);
    return value ? bracketPieces(*value) : std::vector<std::string>();
}

std::vector<std::string> RecordReader::bracketPieces(const std::string& text) {
    // Dropping two characters from a shorter text would run past its ends.
    if (text.size() < 2) {
        return {};
    }
    // For "[3,5]", five characters, this takes three from position 1, "3,5". For "[]" it takes
    // none, and splitting the empty text gives one empty piece.
    return GTools::split(text.substr(1, text.size() - 2), ",");
}

// Gives one integer per piece, in order, so positions in the text and the result match.
std::vector<int> RecordReader::bracketIntegers(const std::string& text) {
    std::vector<int> values;
    for (const std::string& piece : bracketPieces(text)) {
        values.push_back(vexo::VexoUtils::toInt(piece));
    }
    return values;
}
