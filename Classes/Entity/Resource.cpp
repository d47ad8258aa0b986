// Reading one resource record.
#include "Entity/Resource.h"

#include "Common/JsonField.h"

namespace {
constexpr const char* TABLE = "resource record";
}

Resource::Resource(const rapidjson::Value& object) {
    id_ = JsonField::getInt(object, "ID", TABLE).value_or(0);
    if (auto text = JsonField::getText(object, "Name", TABLE)) {
        name_ = std::move(*text);
    }
    if (auto text = JsonField::getText(object, "Dir", TABLE)) {
        dir_ = std::move(*text);
    }
    if (auto text = JsonField::getText(object, "File", TABLE); text && *text != "null") {
        file_ = std::move(*text);
    }
    scene_ = JsonField::getInt(object, "Scene", TABLE).value_or(0);
}
