// Layout loading: reads a file through FileUtils, checks it with the parser, and builds the
// widgets kind by kind; nested layouts are built in place, loops refused.
#include "engine/ui/LayoutLoader.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/ClampedCast.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutParser.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ParticleNode.h"
#include "engine/ui/Scale9.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/WidgetImage.h"

namespace engine::ui {

namespace {

// Turns a layout file into a widget tree or a timeline. load reads and checks the file, then build
// walks the description with a Builder, which creates a widget by kind, applies the fields common
// to the kinds and then adds the children depth first. A nested layout is read and built through
// the same path, with the Builder's list of open files stopping loops. A structural fault ends the
// build with null and one message, while a picture, font or particle file that cannot be found
// costs a warning and the tree goes on.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Gives the place a message points at, such as "ui/hall.json": node 3 "Door"; the name is left out
// when empty.
std::string nodeContext(const std::string& file, const NodeDescription& node) {
    std::string context = quoted(file) + ": node " + std::to_string(node.index);
    if (!node.name.empty()) {
        context += " " + quoted(node.name);
    }
    return context;
}

Widget::TextureResType resType(const ImageSource& image) {
    return image.isSpriteFrame ? Widget::TextureResType::Plist : Widget::TextureResType::Local;
}

// Reads and checks a layout file; on failure `fault` names the file and the first fault.
bool readLayout(const std::string& file, LayoutDescription& out, std::string& fault) {
    FileUtils* files = FileUtils::getInstance();
    // Checked first so that a missing file is reported as such, not as text that fails to parse.
    if (files->fullPathForFilename(file).empty()) {
        fault = quoted(file) + ": file not found";
        return false;
    }
    LayoutParseResult result = parseLayout(files->getStringFromFile(file), file);
    if (!result.layout) {
        // faults has an entry here because parseLayout leaves layout unset only when it recorded a
        // fault. With three faults the message is the first one followed by (and 2 more).
        fault = result.faults.front();
        if (result.faults.size() > 1) {
            fault += " (and " + std::to_string(result.faults.size() - 1) + " more)";
        }
        return false;
    }
    out = std::move(*result.layout);
    return true;
}

// Kinds that size themselves from their picture or text unless the file gives a size; applyCommon
// gives the others size zero when the file has none.
bool takesImageSize(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::ImageView:
        case WidgetKind::Button:
        case WidgetKind::LoadingBar:
        case WidgetKind::Scale9:
        case WidgetKind::Text:
        case WidgetKind::TextBMFont:
        case WidgetKind::TextAtlas:
            return true;
        default:
            return false;
    }
}

// Builds one tree, nested layouts included. files_ holds the chain of files open at the moment and
// fault_ the reason for a null result, so one Builder must serve the whole build.
class Builder {
  public:
    // Null on failure, with `fault` set.
    Widget* buildLayout(const LayoutDescription& layout) {
        // Pushed before the nodes are built, so that a nested layout naming this file is caught,
        // and popped on failure too. The same file may therefore be used twice side by side, just
        // not inside itself.
        files_.push_back(layout.file);
        // The sheets go into the cache before the nodes are built, since those look up their
        // sprite frames.
        for (const std::string& sheet : layout.spriteSheets) {
            // A missing sheet gets the cache's own line; its frames then report as missing.
            SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
        Widget* root = buildNode(layout, layout.root);
        files_.pop_back();
        return root;
    }

    const std::string& fault() const { return fault_; }

  private:
    // Builds the widget, then its children, and passes a null from below straight up; fault_ was
    // set where it arose.
    Widget* buildNode(const LayoutDescription& layout, const NodeDescription& node) {
        Widget* widget = createWidget(layout, node);
        if (!widget) {
            return nullptr;
        }
        // Comes after createWidget, whose picture loads may set the widget's size, so a size in
        // the file wins.
        applyCommon(node, widget);
        for (const NodeDescription& childNode : node.children) {
            Widget* child = buildNode(layout, childNode);
            if (!child) {
                return nullptr;
            }
            // A list takes its children as items in file order, so zOrder is not passed along
            // here.
            if (auto* list = dynamic_cast<ListView*>(widget)) {
                list->pushBackCustomItem(child);
            } else {
                widget->addChild(child, childNode.zOrder);
            }
        }
        return widget;
    }

    // Loads a picture, or warns with the node's place when it cannot be found.
    template <class Load>
    void loadImage(const LayoutDescription& layout, const NodeDescription& node,
                   const ImageSource& image, Load load) {
        if (image.empty()) {
            return;
        }
        // Looked up first because the warning here can name the file and node; the load, which
        // could not tell that place, is then skipped.
        if (!WidgetImage::exists(image.name, resType(image))) {
            logWarning("ui", "%s: %s %s not found", nodeContext(layout.file, node).c_str(),
                       image.isSpriteFrame ? "sprite frame" : "image", quoted(image.name).c_str());
            return;
        }
        load(image.name, resType(image));
    }

    static void applyBackground(const NodeDescription& node, Layout* layout) {
        if (node.backgroundColor) {
            layout->setBackGroundColorType(Layout::BackGroundColorType::Solid);
            layout->setBackGroundColor(*node.backgroundColor);
        }
        layout->setBackGroundColorOpacity(node.backgroundOpacity);
        layout->setClippingEnabled(node.clipping);
    }

    Widget* createWidget(const LayoutDescription& layout, const NodeDescription& node) {
        switch (node.kind) {
            case WidgetKind::Layout: {
                Layout* panel = Layout::create();
                applyBackground(node, panel);
                return panel;
            }
            case WidgetKind::ListView: {
                ListView* list = ListView::create();
                applyBackground(node, list);
                list->setDirection(node.direction == ListDirection::Vertical
                                       ? ListView::Direction::Vertical
                                       : ListView::Direction::Horizontal);
                list->setItemsMargin(node.itemMargin);
                list->setScrollBarEnabled(node.scrollBar);
                return list;
            }
            case WidgetKind::ImageView: {
                ImageView* view = ImageView::create();
                loadImage(layout, node, node.image,
                          [&](const std::string& name, Widget::TextureResType type) {
                              view->loadTexture(name, type);
                          });
                return view;
            }
            case WidgetKind::Button: {
                Button* button = Button::create();
                loadImage(layout, node, node.image,
                          [&](const std::string& n, auto t) { button->loadTextureNormal(n, t); });
                loadImage(layout, node, node.pressedImage,
                          [&](const std::string& n, auto t) { button->loadTexturePressed(n, t); });
                loadImage(layout, node, node.disabledImage,
                          [&](const std::string& n, auto t) { button->loadTextureDisabled(n, t); });
                button->setTitleFontName(node.font);
                button->setTitleFontSize(node.fontSize);
                button->setTitleColor(node.textColor);
                button->setTitleText(node.text);
                return button;
            }
            case WidgetKind::LoadingBar: {
                LoadingBar* bar = LoadingBar::create();
                loadImage(layout, node, node.image,
                          [&](const std::string& n, auto t) { bar->loadTexture(n, t); });
                bar->setDirection(node.barDirection == LoadingBarDirection::Left
                                      ? LoadingBar::Direction::Left
                                      : LoadingBar::Direction::Right);
                bar->setPercent(node.percent);
                return bar;
            }
            case WidgetKind::Scale9: {
                Scale9* frame = Scale9::create();
                // An unset value is passed as Rect::ZERO; the description defines unset as the
                // middle third of the image.
                frame->setCapInsets(node.capInsets.value_or(Rect::ZERO));
                loadImage(layout, node, node.image,
                          [&](const std::string& n, auto t) { frame->loadTexture(n, t); });
                return frame;
            }
            case WidgetKind::Particle: {
                ParticleNode* effect = ParticleNode::create();
                if (!FileUtils::getInstance()->isFileExist(node.file)) {
                    logWarning("ui", "%s: particle file %s not found",
                               nodeContext(layout.file, node).c_str(), quoted(node.file).c_str());
                } else {
                    effect->loadParticle(node.file);
                }
                return effect;
            }
            case WidgetKind::Text: {
                std::string font = node.font;
                if (!font.empty() && !FileUtils::getInstance()->isFileExist(font)) {
                    logWarning("ui", "%s: font %s not found, the system font stands in",
                               nodeContext(layout.file, node).c_str(), quoted(font).c_str());
                    font.clear();
                }
                return Text::create(node.text, font, node.fontSize);
            }
            case WidgetKind::TextBMFont: {
                if (!FileUtils::getInstance()->isFileExist(node.font)) {
                    logWarning("ui", "%s: bitmap font %s not found",
                               nodeContext(layout.file, node).c_str(), quoted(node.font).c_str());
                    return TextBMFont::create(node.text, "");
                }
                return TextBMFont::create(node.text, node.font);
            }
            case WidgetKind::TextAtlas: {
                TextAtlas* atlas = TextAtlas::create();
                const std::string start(1, node.startChar);
                const int width = clampedCast<int>(node.itemSize.width);
                const int height = clampedCast<int>(node.itemSize.height);
                // Text, cell size and first character are handed over together with the picture,
                // so without the picture none of them is set.
                loadImage(layout, node, node.image, [&](const std::string& n, auto) {
                    atlas->setProperty(node.text, n, width, height, start);
                });
                return atlas;
            }
            case WidgetKind::Nested:
                return buildNested(layout, node);
            case WidgetKind::Node:
            default:
                return Widget::create();
        }
    }

    // Reads the other file and builds it in place under a new holder widget. The node's own
    // position, scale and other common fields go to the holder, through applyCommon in buildNode,
    // so the nested root keeps those from its own file.
    Widget* buildNested(const LayoutDescription& layout, const NodeDescription& node) {
        const std::string context = nodeContext(layout.file, node);
        // With a.json holding b.json and b.json holding a.json, files_ is a, b when the inner
        // a.json is met, so it is refused here before it is read.
        if (std::find(files_.begin(), files_.end(), node.file) != files_.end()) {
            fault_ = context + ": nested layout " + quoted(node.file) +
                     " is already being loaded (a loop)";
            return nullptr;
        }
        LayoutDescription nested;
        std::string nestedFault;
        if (!readLayout(node.file, nested, nestedFault)) {
            // Puts the outer node in front of the inner message, so the log shows both where the
            // layout is used and what is wrong in it.
            fault_ = context + ": in the nested layout: " + nestedFault;
            return nullptr;
        }
        Widget* root = buildLayout(nested);
        // fault_ already holds the reason from the deeper call and is kept.
        if (!root) {
            return nullptr;
        }
        Widget* holder = Widget::create();
        // Passes the z order that applyCommon gave the nested root, so adding it to the holder
        // keeps it.
        holder->addChild(root, root->getLocalZOrder());
        return holder;
    }

    static void applyCommon(const NodeDescription& node, Widget* widget) {
        widget->setName(node.name);
        widget->setTag(node.tag);
        widget->setAnchorPoint(node.anchor);
        widget->setPosition(node.position);
        widget->setScale(node.scaleX, node.scaleY);
        widget->setRotation(node.rotation);
        widget->setVisible(node.visible);
        widget->setOpacity(node.opacity);
        widget->setColor(node.color);
        widget->setCascadeOpacityEnabled(node.cascadeOpacity);
        widget->setCascadeColorEnabled(node.cascadeColor);
        widget->setLocalZOrder(node.zOrder);
        widget->setTouchEnabled(node.touchEnabled);
        if (takesImageSize(node.kind)) {
            if (node.size) {
                // Automatic sizing is switched off first, so that the size given next stays as the
                // custom size.
                widget->ignoreContentAdaptWithSize(false);
                widget->setContentSize(*node.size);
            }
        } else {
            widget->setContentSize(node.size.value_or(Size::ZERO));
        }
    }

    // The files being built, outermost first; a nested layout already here is a loop.
    std::vector<std::string> files_;
    std::string fault_;
};

}  // namespace

// Logs the build's fault itself, while load logs just the faults of readLayout, so one failure
// gives one error line.
Widget* LayoutLoader::build(const LayoutDescription& layout) {
    Builder builder;
    Widget* root = builder.buildLayout(layout);
    if (!root) {
        logError("ui", "%s", builder.fault().c_str());
    }
    return root;
}

Widget* LayoutLoader::load(const std::string& file) {
    LayoutDescription layout;
    std::string fault;
    if (!readLayout(file, layout, fault)) {
        logError("ui", "%s", fault.c_str());
        return nullptr;
    }
    return build(layout);
}

// Reads and checks the whole file again, node tree included, since tracks are checked against its
// node names, and then keeps the timeline alone. Sprite sheets are not added here; buildLayout
// does that.
Timeline* LayoutLoader::loadTimeline(const std::string& file) {
    LayoutDescription layout;
    std::string fault;
    if (!readLayout(file, layout, fault)) {
        logError("ui", "%s", fault.c_str());
        return nullptr;
    }
    return Timeline::create(std::make_shared<TimelineDescription>(std::move(layout.timeline)),
                            file);
}

}  // namespace engine::ui
