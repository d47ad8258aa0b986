// Reading one message row.
#include "Common/Message.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

// Fills one message from a table row through RecordReader, with an empty string where a text read
// gives nothing.
Message::Message(const rapidjson::Value& object) {
    const RecordReader read(object, ConfigDataCenter::MESSAGE_FILE);
    id_ = read.integer("MessageID");
    englishText_ = read.text("MessageName").value_or("");
    chineseText_ = read.text("MessageNameCn").value_or("");
}
