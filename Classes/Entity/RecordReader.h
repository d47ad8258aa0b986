// Reads one key of a table record in one of the tables' value notations; every read gives the
// notation's default when the key is absent, "null" (where optional) or of the wrong type.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

// A key is found by its exact name, the first occurrence counting. A value of the wrong type
// logs one warning naming the table and the key, and the read answers the default.
class RecordReader {
  public:
    // table names the file in warnings, for example "config/Cloth.json".
    RecordReader(const rapidjson::Value& object, const char* table)
        : object_(object), table_(table) {}

    // Calls read with each row of a table, in file order. A null root (the JSON reader has
    // logged the missing or broken file) calls nothing; a root that is not an array, or a row
    // that is not an object, logs one warning and is skipped, and reading goes on.
    static void forEachRow(const rapidjson::Value* root, const char* table,
                           const std::function<void(const rapidjson::Value& row)>& read);

    // A JSON integer; 0 when absent.
    int integer(const char* key) const;
    // A JSON integer, true when greater than 0 (true and false are not flags); false when absent.
    bool flag(const char* key) const;
    // A JSON string copied unchanged; nothing when absent. Records pass value_or(""): every text
    // field starts empty and no two keys fill the same field.
    std::optional<std::string> text(const char* key) const;
    // As text, but the exact text "null" also means absent.
    std::optional<std::string> optionalText(const char* key) const;
    // A JSON integer divided by 100 (25 gives 0.25); 0 when absent.
    float percentage(const char* key) const;
    // "{x,y}" read as by "{%g,%g}"; a component the text does not reach stays 0.
    engine::Vec2 point(const char* key) const;
    engine::Size size(const char* key) const;
    // "{a,b,...}": the pieces between the braces, as integers (like atoi) or as texts. An empty
    // inner text, or a text that does not start with "{", gives an empty list.
    std::vector<int> bracedList(const char* key) const;
    std::vector<int> optionalBracedList(const char* key) const;
    std::vector<std::string> bracedTextList(const char* key) const;
    std::vector<std::string> optionalBracedTextList(const char* key) const;
    // "[a,b,...]" as integers: see bracketPieces.
    std::vector<int> bracketList(const char* key) const;
    std::vector<int> optionalBracketList(const char* key) const;
    // The pieces of a bracket list kept as texts; an absent key gives none.
    std::vector<std::string> bracketTextPieces(const char* key) const;

    // The first and the last character are dropped whatever they are, and the rest is split at
    // every "," by GTools::split: "[3,5]" gives 3 and 5, "[]" one empty piece (0 as an integer).
    // A text of fewer than two characters gives no pieces. The integers are VexoUtils::toInt's.
    static std::vector<std::string> bracketPieces(const std::string& text);
    static std::vector<int> bracketIntegers(const std::string& text);

  private:
    const rapidjson::Value& object_;
    const char* table_;
};
