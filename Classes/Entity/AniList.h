// The animation list: animation ids of "config/Ani.json" mapped to UI editor animation files,
// and the nodes, timelines and armatures built from them on request.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "Common/Singleton.h"
#include "Entity/Ani.h"

namespace engine {
class Armature;
class Node;
namespace ui {
class Timeline;
}  // namespace ui
}  // namespace engine

class AniList : public vexo::Singleton<AniList, engine::Ref> {
  public:
    // The record of id; null when there is none.
    Ani* getAniByID(int id) const;
    // A new node loaded from the record's file (autoreleased, the caller's); null without a
    // record or when the file does not load.
    engine::Node* getAnimationByID(int id) const;
    // A new timeline of the record's file, paused at frame 0; with play and a name it plays that
    // animation (looping when loop is set). Run it on the node of getAnimationByID(id).
    engine::ui::Timeline* getActionTimeByID(int id, const std::string& name, bool play,
                                            bool loop) const;
    // Adds the record's file to the armature data and creates the armature named by the
    // record's file name; null (with a log line) without a record or armature.
    engine::Armature* getAnimationArmature(int id) const;

    // Rebuilds the map from a parsed document; the first record of an id wins.
    void initAniList(const rapidjson::Value* root);
    void releaseItemList();

  private:
    friend class vexo::Singleton<AniList, engine::Ref>;
    AniList();
    ~AniList() override = default;

    std::map<int, std::unique_ptr<Ani>> animations_;
};
