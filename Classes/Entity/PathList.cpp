// Building the hall's paths from the path layout and the path table.
#include "Entity/PathList.h"

#include <algorithm>

#include "Common/ConfigDataCenter.h"
#include "Entity/RecordReader.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Widget.h"

// Loads every path once and then answers queries from memory. The dots are read before the rows
// because each step copies its dot's position while it is built; in the other order all steps
// would stay at (0, 0).
PathList::PathList() {
    readDots();
    RecordReader::forEachRow(ConfigDataCenter::getInstance()->path(), ConfigDataCenter::PATH_FILE,
                             [this](const rapidjson::Value& row) {
                                 // Held by pointer, so the step addresses handed out do not depend
                                 // on where the vector keeps its elements.
                                 steps_.push_back(std::make_unique<Path>(row, dots_));
                             });
}

std::string PathList::dotName(int number) {
    return "Dot_" + std::to_string(number);
}

void PathList::readDots() {
    // The layout is only read for its dots, never shown; the loader logs a missing file.
    engine::RefPtr<engine::ui::Widget> layout(engine::ui::LayoutLoader::load(LAYOUT_FILE));
    // Without a layout the steps are still built, only without positions.
    if (layout == nullptr) {
        return;
    }
    for (int number = 1; number <= DOT_COUNT; ++number) {
        const std::string name = dotName(number);
        if (const engine::ui::Widget* dot = engine::ui::findWidgetByName(layout.get(), name)) {
            // A number missing from the layout is skipped and the search goes on.
            dots_.emplace(name, dot->getPosition());
        }
    }
}

bool PathList::mySort(const Path* first, const Path* second) {
    return first->getIndexID() < second->getIndexID();
}

std::vector<Path*> PathList::getPathListByID(int id) const {
    std::vector<Path*> steps;
    for (const auto& step : steps_) {
        if (step->getPathID() == id) {
            steps.push_back(step.get());
        }
    }
    // Stable, so steps sharing an index keep their file order.
    std::stable_sort(steps.begin(), steps.end(), &PathList::mySort);
    return steps;
}
