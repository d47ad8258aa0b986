// Reading one animation row.
#include "Entity/Ani.h"

#include "Common/JsonField.h"

namespace {
constexpr const char* TABLE = "config/Ani.json";
}

Ani::Ani(const rapidjson::Value& object) {
    setID(JsonField::getInt(object, "ID", TABLE).value_or(0));
    if (auto text = JsonField::getText(object, "FilePath", TABLE)) {
        setFilePath(*text);
    }
    if (auto text = JsonField::getText(object, "FileName", TABLE)) {
        setFileName(*text);
    }
}
