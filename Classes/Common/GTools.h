// The game's toolbox: layout against the 960 x 640 authoring space, world geometry of nodes,
// localised texts and images, clock texts, text splitting, random picks and pop-up ad pacing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {
class Image;
class Node;
class Scene;
namespace ui {
class ImageView;
}  // namespace ui
}  // namespace engine

// Every operation is static; the one instance (created on first use) only keeps the pacing of
// pop-up ads.
class GTools {
  public:
    static GTools* getInstance();

    // Layout against the window (the design size after start-up). A null node is ignored.
    static void layoutTop(engine::Node* node);
    static void layoutBottom(engine::Node* node);
    static void layoutLeft(engine::Node* node);
    static void layoutRight(engine::Node* node);
    static void layoutCenter(engine::Node* node);
    static void layoutScale(engine::Node* node);
    static void layoutScaleX(engine::Node* node);
    static void layoutScaleY(engine::Node* node);
    static void nodeReLayout(engine::Node* node);
    static void adjustLayoutPostion(engine::Node* node);
    // Applies layout codes 1 to 16 from left to right, stopping at the first code of 0 or less;
    // codes above 16 are skipped. Callers may keep a trailing 0: autoLayoutNode(node, 1, 4, 0).
    static void autoLayoutNode(engine::Node* node, std::initializer_list<int> codes);
    template <class... Codes>
    static void autoLayoutNode(engine::Node* node, Codes... codes) {
        autoLayoutNode(node, {static_cast<int>(codes)...});
    }

    // The node's position in world space through its parent; its own position without a parent.
    static engine::Vec2 toWorldPoint(engine::Node* node);
    // The reverse of toWorldPoint: puts the node where its world point is world (a finger's
    // point, for a dragged tool); a null node is left alone.
    static void placeAtWorldPoint(engine::Node* node, const engine::Vec2& world);
    // The node's bounding box in world space; the zero rectangle for a null node.
    static engine::Rect toWorldRect(engine::Node* node);
    // Sets the local z-order of the first node named name in root's tree (root included).
    static void setWidgetZOrder(engine::Node* root, const std::string& name, int z);
    // One pixel of a decoded RGBA image at (truncated x - 1, truncated y - 1), each 0 below 2 and
    // clamped to the image; a null or empty image answers transparent black.
    static engine::Color4B getSpriteColor4BByPixel(const engine::Image* image,
                                                   const engine::Vec2& point);

    // Localisation by the device language: the Chinese column on a Chinese device, else English.
    // The language is the application's, or the device's before an application exists.
    static bool isChineseDevice();
    static void setLocalText(engine::Node* widget, const std::string& key);
    static void setLocalImage(engine::ui::ImageView* imageView, const std::string& key);
    static std::string getLocalInfo(const std::string& key);

    // Whole seconds since the epoch.
    static int64_t currentMachineTime();
    // The local clock time as "%02d/%02d", hour first: 09/05.
    static std::string currentTime();
    // Minutes within the hour, ":", two-digit seconds: 125 gives 2:05.
    static std::string intToTime(int seconds);

    // The pieces between separators; the empty text gives one empty piece.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    // Piece index of split(text, separator); the empty text when there is none.
    static std::string getStrInPatternString(const std::string& text, const std::string& separator,
                                             int index);

    // count distinct values below size, in the order drawn with rand(); empty unless
    // 0 < count < size.
    static std::vector<int> randomIndexFromList(int size, int count);
    // The same over the positions of list.
    static std::vector<int> randomIndexFromList(const std::vector<int>& list, int count);
    // Position of the first element equal to value, or -1.
    static int findValueInList(const std::vector<int>& list, int value);

    // Pop-up ads: allowed when more than 60 s passed since the last one shown, or from the
    // third request on after it.
    static bool canShowRandomPopAd();
    static void endRandomPopAd();

    // Frames "%s%02d.png" numbered 1 to count from the sprite-frame cache (stopping at the first
    // missing one), cached as a 0.1 s per frame animation under name; false when none was found.
    static bool addAnimation(const std::string& prefix, const std::string& name, int count);
    static void removeAnimation(const std::string& name);

    // A white full-window flash over the running scene that fades out in 0.5 s.
    static void screenSplash();
    // Where popups go: the running scene, or during a fade the scene that runs after it (one
    // added to the fade itself would go with it, unseen). Null while no scene runs.
    static engine::Scene* getPopupScene();

  private:
    GTools() = default;

    int64_t lastPopAdTime_ = 0;
    int32_t _popAdTimes = 0;
};
