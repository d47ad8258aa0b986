// The message table.
#include "Common/MessageList.h"

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"

// Fills the message table when the instance is constructed and answers lookups with a linear scan
// over it.
MessageList::MessageList() {
    initMessageList(ConfigDataCenter::getInstance()->message());
}

void MessageList::initMessageList(const rapidjson::Document* document) {
    // Clearing first makes a repeated load replace the rows instead of appending them, which also
    // invalidates message pointers handed out earlier.
    messages_.clear();
    RecordReader::forEachRow(document, ConfigDataCenter::MESSAGE_FILE,
                             [this](const rapidjson::Value& row) {
                                 messages_.push_back(std::make_unique<Message>(row));
                             });
}

const Message* MessageList::getMessageByID(int id) const {
    for (const auto& message : messages_) {
        if (message->getMessageID() == id) {
            return message.get();
        }
    }
    return nullptr;
}
