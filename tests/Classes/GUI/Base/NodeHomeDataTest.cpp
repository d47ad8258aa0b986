// Node home data: the home position text both ways, the integers, and nodes that never had any.
#include <gtest/gtest.h>

#include "GUI/Base/NodeHomeData.h"
#include "engine/base/Ref.h"
#include "engine/base/ReleasePool.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Vec2;

// Nodes are held by RefPtr; the pool that also holds them drains after each test.
class NodeHomeDataTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::ReleasePool::current().drain(); }
};

TEST_F(NodeHomeDataTest, AFreshNodeHasNoHomeAndReadsTheOrigin) {
    RefPtr<Node> node(Node::create());
    EXPECT_EQ(NodeHomeData::find(node.get()), nullptr);
    EXPECT_EQ(NodeHomeData::getHomePositionText(node.get()), "");
    EXPECT_EQ(NodeHomeData::getHomePosition(node.get()), Vec2(0, 0));
    EXPECT_EQ(NodeHomeData::getNodeCounter(node.get()), 0);
    EXPECT_EQ(NodeHomeData::getNodeIndex(node.get()), 0);
    EXPECT_EQ(NodeHomeData::getNodeKind(node.get()), 0);
    // Checked last, after the six reads above have each had the chance to create a record.
    EXPECT_FALSE(node->getGameData().has_value()) << "reading creates nothing";
}

TEST_F(NodeHomeDataTest, TheHomeIsTheCurrentPositionWrittenWithSixDecimals) {
    RefPtr<Node> node(Node::create());
    node->setPosition(123.5f, 40.0f);
    NodeHomeData::setHomePosition(node.get());
    EXPECT_EQ(NodeHomeData::getHomePositionText(node.get()), "{123.500000,40.000000}");
    node->setPosition(300.0f, 300.0f);
    // The node has moved to (300, 300) in the meantime, so the home is a snapshot taken by
    // setHomePosition and does not follow the node.
    EXPECT_EQ(NodeHomeData::getHomePosition(node.get()), Vec2(123.5f, 40.0f));

    // A negative value and a small fraction. Both are exact in binary and need at most three
    // decimals, so nothing is lost in the text and the point read back can be compared exactly.
    node->setPosition(-7.25f, 0.125f);
    NodeHomeData::setHomePosition(node.get());
    EXPECT_EQ(NodeHomeData::getHomePositionText(node.get()), "{-7.250000,0.125000}");
    EXPECT_EQ(NodeHomeData::getHomePosition(node.get()), Vec2(-7.25f, 0.125f));
}

TEST_F(NodeHomeDataTest, TextsReadAsPointsPartByPart) {
    struct Case {
        const char* text;
        Vec2 point;
    };
    // A missing second part reads as 0, so {3} gives (3, 0). An unreadable first part drops the
    // second one too: {x,4} gives (0, 0) and not (0, 4). Text without braces and empty text both
    // give the origin.
    for (const Case& c :
         {Case{"{1.5,2}", Vec2(1.5f, 2)}, Case{"{3}", Vec2(3, 0)}, Case{"{x,4}", Vec2(0, 0)},
          Case{"junk", Vec2(0, 0)}, Case{"", Vec2(0, 0)}}) {
        RefPtr<Node> node(Node::create());
        // Writes the text straight into the record, because setHomePosition would only produce
        // well-formed text. Unlike find, of gives a record to write to even on a fresh node.
        NodeHomeData::of(node.get()).homePosition = c.text;
        EXPECT_EQ(NodeHomeData::getHomePosition(node.get()), c.point) << c.text;
    }
}

TEST_F(NodeHomeDataTest, TheIntegersAreKeptApart) {
    RefPtr<Node> node(Node::create());
    // Three different values, one of them negative, so that a setter writing to the wrong field
    // would show.
    NodeHomeData::setNodeCounter(node.get(), 3);
    NodeHomeData::setNodeIndex(node.get(), -4);
    NodeHomeData::setNodeKind(node.get(), 12);
    EXPECT_EQ(NodeHomeData::getNodeCounter(node.get()), 3);
    EXPECT_EQ(NodeHomeData::getNodeIndex(node.get()), -4);
    EXPECT_EQ(NodeHomeData::getNodeKind(node.get()), 12);
    EXPECT_EQ(NodeHomeData::getHomePositionText(node.get()), "") << "the home stays unwritten";
}

TEST_F(NodeHomeDataTest, WidgetClonesCarryTheirData) {
    RefPtr<engine::ui::Widget> widget(engine::ui::Widget::create());
    widget->setPosition(10, 20);
    NodeHomeData::setHomePosition(widget.get());
    NodeHomeData::setNodeKind(widget.get(), 2);
    // The copy is asked for a text field and an integer field, so the whole record has to come
    // along and not just the node's position.
    RefPtr<engine::ui::Widget> copy(widget->clone());
    EXPECT_EQ(NodeHomeData::getHomePosition(copy.get()), Vec2(10, 20));
    EXPECT_EQ(NodeHomeData::getNodeKind(copy.get()), 2);
    // Written after cloning: with a shared record the original would now read 5 as well.
    NodeHomeData::setNodeKind(copy.get(), 5);
    EXPECT_EQ(NodeHomeData::getNodeKind(widget.get()), 2) << "a copy, not shared";
}

}  // namespace
