// One row of "config/Message.json": a message box text by message id, in English and Chinese.
#pragma once

#include <string>

#include <rapidjson/document.h>

// Message ids the shop shows (their buttons are chosen by the message box).
enum ALERT_MSG_ID : int {
    ALERT_MSG_LEAVE_STEP = 1,
    ALERT_MSG_NOT_ENOUGH_COINS = 3,
    ALERT_MSG_PHOTO_SAVED = 4,
    ALERT_MSG_NO_VIDEO = 5,
    ALERT_MSG_WATCH_VIDEO = 8,
    ALERT_MSG_RATE = 9,
    ALERT_MSG_EXIT_TO_HOME = 10,
    ALERT_MSG_DENY_ORDER = 11,
    ALERT_MSG_MATCH_UNLOCK = 15,
};

class Message {
  public:
    Message() = default;
    // Reads "MessageID", "MessageName" and "MessageNameCn"; absent or mistyped keys keep 0 or "".
    explicit Message(const rapidjson::Value& object);

    int getMessageID() const { return id_; }
    // The English text, shown when the device language is not Chinese.
    const std::string& getMessageName() const { return englishText_; }
    const std::string& getMessageNameCn() const { return chineseText_; }

  private:
    int id_ = 0;
    std::string englishText_;
    std::string chineseText_;
};
