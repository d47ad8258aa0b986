// The message table: the rows of "config/Message.json" in file order, read on first use.
#pragma once

#include <memory>
#include <vector>

#include <rapidjson/document.h>

#include "Common/Message.h"
#include "engine/base/Ref.h"

class MessageList : public engine::Ref {
  public:
    static MessageList* getInstance();
    // Tests only: the next getInstance reads the table again.
    static void destroyInstanceForTests();

    // The first row with that id in file order; null when there is none.
    const Message* getMessageByID(int id) const;

  private:
    MessageList();
    ~MessageList() override = default;

    void initMessageList(const rapidjson::Document* document);

    std::vector<std::unique_ptr<Message>> messages_;
};
