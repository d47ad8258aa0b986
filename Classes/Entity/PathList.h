// The hall's walking paths: the dots of the path layout and the steps of "config/Path.json",
// read once on first use and kept for the whole process.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "Entity/Path.h"
#include "engine/base/Vec2.h"

class PathList : public vexo::Singleton<PathList, engine::Ref> {
  public:
    static constexpr const char* LAYOUT_FILE = "ui/UI_Hall_Path.csb";
    // The layout's dots are "Dot_1" to "Dot_20"; no other name is looked up.
    static constexpr int DOT_COUNT = 20;

    // The steps of path id in walking order (ascending index); empty for an id without steps.
    // The steps stay owned by the list.
    std::vector<Path*> getPathListByID(int id) const;
    // The dots found in the layout, by name.
    const std::map<std::string, engine::Vec2>& getDots() const { return dots_; }

    // True when the first step comes before the second.
    static bool mySort(const Path* first, const Path* second);
    static std::string dotName(int number);

  private:
    friend class vexo::Singleton<PathList, engine::Ref>;
    PathList();
    ~PathList() override = default;

    void readDots();

    std::map<std::string, engine::Vec2> dots_;
    std::vector<std::unique_ptr<Path>> steps_;
};
