// Reading one message row.
#include "Common/Message.h"

#include "Common/JsonField.h"

namespace {
constexpr const char* TABLE = "config/Message.json";
}

Message::Message(const rapidjson::Value& object) {
    id_ = JsonField::getInt(object, "MessageID", TABLE).value_or(0);
    if (auto text = JsonField::getText(object, "MessageName", TABLE)) {
        englishText_ = std::move(*text);
    }
    if (auto text = JsonField::getText(object, "MessageNameCn", TABLE)) {
        chineseText_ = std::move(*text);
    }
}
