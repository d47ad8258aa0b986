// The hall's paths: steps read from the path table with the dots of the path layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Entity/PathList.h"
#include "GameTestFixture.h"

namespace game::test {
namespace {

// Dot_21 lies in the layout but is past the twenty names looked up.
const char* const DOTS_LAYOUT = R"({
  "layout": 1,
  "root": { "kind": "Layout", "name": "Panel_Path", "size": [960, 640], "children": [
    { "kind": "Node", "name": "Dot_1", "position": [100, 120] },
    { "kind": "Node", "name": "Group", "position": [50, 50], "children": [
      { "kind": "Node", "name": "Dot_2", "position": [300, 140] } ] },
    { "kind": "Node", "name": "Dot_20", "position": [-90, 40] },
    { "kind": "Node", "name": "Dot_21", "position": [999, 999] }
  ] }
})";

// Path 7's steps are listed out of order; path 8 names dots that are not read.
const char* const STEPS = R"([
  {"PathID": 7, "Index": 3, "Action": 5, "Dot": "Dot_2", "Zorder": 4, "ScaleX": -1, "Delay": 0},
  {"PathID": 7, "Index": 1, "Action": 0, "Dot": "Dot_1", "Zorder": 2, "ScaleX": 1, "Delay": 15,
   "IsBack": 1},
  {"PathID": 8, "Index": 1, "Action": 1, "Dot": "Dot_21"},
  {"PathID": 7, "Index": 2, "Action": 1, "Dot": "Dot_2", "Zorder": 3, "ScaleX": 1, "Delay": 10},
  {"PathID": 8, "Index": 2, "Action": 2, "Dot": "Dot_99"},
  {"PathID": 8, "Index": 3},
  {"PathID": 7, "Index": 4, "Action": 3, "Dot": "Dot_20", "Zorder": 6, "ScaleX": -1}
])";

struct StepRow {
    int index;
    int action;
    std::string dot;
    float x, y;
    int zOrder;
    int scaleX;
    float delay;
    int isBack;
};

void expectSteps(const std::vector<Path*>& steps, const std::vector<StepRow>& rows) {
    ASSERT_EQ(steps.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const Path& step = *steps[i];
        const StepRow& row = rows[i];
        EXPECT_EQ(step.getIndexID(), row.index);
        EXPECT_EQ(step.getAction(), row.action);
        EXPECT_EQ(step.getDotName(), row.dot);
        EXPECT_FLOAT_EQ(step.getPosition().x, row.x);
        EXPECT_FLOAT_EQ(step.getPosition().y, row.y);
        EXPECT_EQ(step.getPositionZOrder(), row.zOrder);
        EXPECT_EQ(step.getScaleX(), row.scaleX);
        EXPECT_FLOAT_EQ(step.getDelay(), row.delay);
        EXPECT_EQ(step.getIsBack(), row.isBack);
    }
}

class PathListTest : public GameTestFixture {};

TEST_F(PathListTest, StepsComeSortedByIndexWithTheirDotsPositions) {
    writeContent("ui/UI_Hall_Path.csb", DOTS_LAYOUT);
    writeContent("config/Path.json", STEPS);
    const PathList* paths = PathList::getInstance();

    // A dot's position is in its parent's space, wherever it sits in the layout.
    expectSteps(paths->getPathListByID(7), {
                                               {1, 0, "Dot_1", 100, 120, 2, 1, 1.5f, 1},
                                               {2, 1, "Dot_2", 300, 140, 3, 1, 1.0f, 0},
                                               {3, 5, "Dot_2", 300, 140, 4, -1, 0.0f, 0},
                                               {4, 3, "Dot_20", -90, 40, 6, -1, 0.0f, 0},
                                           });
    // A dot past the twentieth, a name that is no dot and an absent name all stay at (0, 0).
    expectSteps(paths->getPathListByID(8), {
                                               {1, 1, "Dot_21", 0, 0, 0, 0, 0.0f, 0},
                                               {2, 2, "Dot_99", 0, 0, 0, 0, 0.0f, 0},
                                               {3, 0, "", 0, 0, 0, 0, 0.0f, 0},
                                           });
    EXPECT_TRUE(paths->getPathListByID(-1).empty());
    EXPECT_TRUE(paths->getPathListByID(9).empty());
    EXPECT_EQ(paths->getDots().size(), 3u);
    // The same records every time: customers keep pointers to them.
    EXPECT_EQ(paths->getPathListByID(7)[0], paths->getPathListByID(7)[0]);
}

TEST_F(PathListTest, WithoutTheLayoutEveryStepStaysAtTheOrigin) {
    writeContent("config/Path.json", STEPS);
    expectedProblems_ = 1;  // the layout loader names the missing file

    const std::vector<Path*> steps = PathList::getInstance()->getPathListByID(7);
    ASSERT_EQ(steps.size(), 4u);
    for (const Path* step : steps) {
        EXPECT_EQ(step->getPosition(), engine::Vec2(0, 0)) << step->getDotName();
    }
}

TEST_F(PathListTest, WithoutTheTableThereAreNoSteps) {
    writeContent("ui/UI_Hall_Path.csb", DOTS_LAYOUT);
    expectedProblems_ = 1;  // the JSON reader names the missing table

    EXPECT_TRUE(PathList::getInstance()->getPathListByID(1).empty());
}

}  // namespace
}  // namespace game::test
