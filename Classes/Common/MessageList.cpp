// The message table.
#include "Common/MessageList.h"

#include "Common/ConfigDataCenter.h"
#include "engine/base/Log.h"

namespace {
MessageList* instance = nullptr;
}

MessageList* MessageList::getInstance() {
    if (instance == nullptr) {
        instance = new MessageList();
    }
    return instance;
}

void MessageList::destroyInstanceForTests() {
    if (instance != nullptr) {
        instance->release();
        instance = nullptr;
    }
}

MessageList::MessageList() {
    initMessageList(ConfigDataCenter::getInstance()->message());
}

void MessageList::initMessageList(const rapidjson::Document* document) {
    messages_.clear();
    if (document == nullptr) {
        return;
    }
    if (!document->IsArray()) {
        engine::logWarning("config", "\"config/Message.json\": the root is not an array");
        return;
    }
    rapidjson::SizeType index = 0;
    for (const rapidjson::Value& row : document->GetArray()) {
        if (row.IsObject()) {
            messages_.push_back(std::make_unique<Message>(row));
        } else {
            engine::logWarning("config", "\"config/Message.json\": row %u is not an object", index);
        }
        ++index;
    }
}

const Message* MessageList::getMessageByID(int id) const {
    for (const auto& message : messages_) {
        if (message->getMessageID() == id) {
            return message.get();
        }
    }
    return nullptr;
}
