// The message table: both language columns, first row of an id, and bad tables.
#include <gtest/gtest.h>

#include "Common/MessageList.h"
#include "GameTestFixture.h"

namespace {

using MessageListTest = game::test::GameTestFixture;

// Checks that MessageList turns the rows of its table into messages that are found by id, and that
// a damaged table costs only the rows or fields that cannot be read. Each test writes the table
// before it asks the list for a message, and bad input is judged by both the lookup result and the
// number of warnings logged.
TEST_F(MessageListTest, RowsGiveEnglishAndChineseTextsByIdAndTheFirstRowWins) {
    // The first row spells its Chinese text with JSON escapes and the second in plain UTF-8; both
    // must come out as UTF-8. The third row repeats id 1 and must not replace the first.
    writeContent("config/Message.json", R"([
      {"MessageID": 1, "MessageName": "Leave this step?", "MessageNameCn": "\u786e\u5b9a\u79bb\u5f00\u5417\uff1f"},
      {"MessageID": 3, "MessageName": "Not enough coins!", "MessageNameCn": "金币不足！"},
      {"MessageID": 1, "MessageName": "second row", "MessageNameCn": "second"}
    ])");
    MessageList* list = MessageList::getInstance();
    const Message* leave = list->getMessageByID(ALERT_MSG_LEAVE_STEP);
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(leave->getMessageName(), "Leave this step?");
    EXPECT_EQ(leave->getMessageNameCn(), "确定离开吗？");
    const Message* coins = list->getMessageByID(ALERT_MSG_NOT_ENOUGH_COINS);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->getMessageNameCn(), "金币不足！");
    // An id without a row gives null, so callers have to check before they use the message.
    EXPECT_EQ(list->getMessageByID(ALERT_MSG_MATCH_UNLOCK), nullptr);
}

TEST_F(MessageListTest, BadTablesAndRowsGiveSafeDefaults) {
    struct Case {
        const char* text;
        size_t warnings;
        bool hasMessageOne;
    };
    // A text that is not JSON and a table that is not an array cost one warning each. In the third
    // case the number 7 is skipped with one warning, and the mistyped name costs a second but
    // keeps its row with an empty name. A row whose id is a string is dropped.
    const Case cases[] = {
        {"not json", 1, false},
        {R"({"MessageID": 1})", 1, false},
        {R"([7, {"MessageID": 1, "MessageName": 5}])", 2, true},
        {R"([{"MessageID": "1"}])", 1, false},
    };
    for (const Case& c : cases) {
        // Without the reset the list and the cached document of the previous round would answer
        // for this one.
        resetGameServices();
        log_.clear();
        writeContent("config/Message.json", c.text);
        const Message* message = MessageList::getInstance()->getMessageByID(1);
        EXPECT_EQ(message != nullptr, c.hasMessageOne) << c.text;
        if (message != nullptr) {
            EXPECT_EQ(message->getMessageName(), "") << c.text;
        }
        EXPECT_EQ(log_.problemCount(), c.warnings) << c.text;
    }
    // Removes the warnings of the last round, which were already counted above.
    log_.clear();
}

TEST_F(MessageListTest, MissingTableIsEmpty) {
    EXPECT_EQ(MessageList::getInstance()->getMessageByID(1), nullptr);
    expectedProblems_ = 1;  // the missing file
}

}  // namespace
