// The loading picture.
#include "Scenes/LoadingLayout.h"

#include "Common/GTools.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

namespace {

constexpr int LAYOUT_Z = 1;
constexpr const char* LOADING_ANIMATION = "aniLoading";

}  // namespace

engine::ui::Widget* addLoadingLayout(engine::Node* screen, const std::string& file) {
    engine::ui::Widget* root = engine::ui::LayoutLoader::load(file);
    if (root == nullptr) {
        return nullptr;
    }
    screen->addChild(root, LAYOUT_Z);
    GTools::layoutScale(root->getChildByName("Img_Bg"));
    GTools::layoutCenter(root->getChildByName("Img_Center"));
    if (engine::ui::Timeline* timeline = engine::ui::LayoutLoader::loadTimeline(file)) {
        root->runAction(timeline);
        timeline->play(LOADING_ANIMATION, true);
    }
    return root;
}
