// The message table: the rows of "config/Message.json" in file order, read on first use.
#pragma once

#include <memory>
#include <vector>

#include <rapidjson/document.h>

#include "Common/Message.h"
#include "Common/Singleton.h"

class MessageList : public vexo::Singleton<MessageList, engine::Ref> {
  public:
    // The first row with that id in file order; null when there is none.
    const Message* getMessageByID(int id) const;

  private:
    friend class vexo::Singleton<MessageList, engine::Ref>;
    MessageList();
    ~MessageList() override = default;

    void initMessageList(const rapidjson::Document* document);

    std::vector<std::unique_ptr<Message>> messages_;
};
