// The resource record: its keys, and "null" for no file.
#include <gtest/gtest.h>

#include "Entity/Resource.h"
#include "EntityTestSupport.h"

namespace {

// Parses two one-row JSON objects and reads them back through the getters. The second row also
// leaves out "Name", "Dir" and "Scene", and the missing "Scene" must read as 0 and not as an
// error.
TEST(ResourceRecord, ReadsItsKeysAndTakesNullAsNoFile) {
    const auto row = game::test::parseObject(
        R"({"ID": 4, "Name": "hall", "Dir": "ui/", "File": "UI_Hall.csb", "Scene": 2})");
    const Resource hall(*row);
    EXPECT_EQ(hall.getID(), 4);
    EXPECT_EQ(hall.getName(), "hall");
    EXPECT_EQ(hall.getDir(), "ui/");
    EXPECT_EQ(hall.getFile(), "UI_Hall.csb");
    EXPECT_EQ(hall.getScene(), 2);
    const auto empty = game::test::parseObject(R"({"ID": 5, "File": "null"})");
    const Resource none(*empty);
    EXPECT_EQ(none.getFile(), "");
    EXPECT_EQ(none.getScene(), 0);
}

}  // namespace
