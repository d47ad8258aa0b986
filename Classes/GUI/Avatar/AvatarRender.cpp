// The avatar's layers, its saved outfit and its idle animation.
#include "GUI/Avatar/AvatarRender.h"

#include <cstdio>
#include <vector>

#include "Common/SaveManage.h"
#include "Entity/AvatarModel.h"
#include "Entity/ItemList.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"

namespace {

// These numbers are the suffixes of the "Img_Avatar_%d" widgets, so they must follow the layout.
// They are not the AvatarClass values: COAT is class 1 but layer 2.
constexpr int LAYER_BODY = 0;
constexpr int LAYER_SUIT = 1;
constexpr int LAYER_COAT = 2;
constexpr int LAYER_PANTS = 3;
constexpr int LAYER_HAT = 4;
constexpr int LAYER_ITEM = 5;

// The outfit is kept as plain integers (default 0): no default is written back for a missing one.
int readId(SAVE_ID id) {
    return engine::KeyValueStore::getInstance()->getIntegerForKey(SaveMapping::getSaveKey(id), 0);
}

void writeId(SAVE_ID id, int value) {
    engine::KeyValueStore::getInstance()->setIntegerForKey(SaveMapping::getSaveKey(id), value);
}

// Accepts null because a layer the layout lacks stays null in layers_.
void setShown(engine::ui::Widget* layer, bool shown) {
    if (layer != nullptr) {
        layer->setVisible(shown);
    }
}

}  // namespace

AvatarRender* AvatarRender::create() {
    return engine::initAndAutorelease(new AvatarRender());
}

bool AvatarRender::init() {
    if (!Sprite::init()) {
        return false;
    }
    createUI();
    return true;
}

// Each entry restarts the idle loop from its first wait; playActorStandAnimation clears what was
// running, so loops do not pile up.
void AvatarRender::onEnter() {
    Sprite::onEnter();
    playActorStandAnimation();
}

void AvatarRender::createUI() {
    root_ = engine::ui::LayoutLoader::load(LAYOUT);
    if (root_ == nullptr) {
        engine::logWarning("avatar", "avatar: \"%s\" does not load; the avatar draws nothing",
                           LAYOUT);
        return;
    }
    addChild(root_);
    playTimeline("ani_Stand", false);
    for (int i = 0; i < LAYERS; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Img_Avatar_%d", i);
        layers_[i] = engine::ui::findWidgetByName(root_, name);
        if (layers_[i] == nullptr) {
            engine::logWarning("avatar", "avatar: \"%s\" has no \"%s\"; that layer is left out",
                               LAYOUT, name);
        }
    }
    // Comes last because it draws into layers_, which the loop above has just filled.
    refreshAvatar();
}

engine::ui::Widget* AvatarRender::getLayer(int index) const {
    return index >= 0 && index < LAYERS ? layers_[index] : nullptr;
}

void AvatarRender::readAvatar() {
    suitID_ = readId(SAVE_ID_INT_AVATAR_SUITID);
    coatID_ = readId(SAVE_ID_INT_AVATAR_COATID);
    pantsID_ = readId(SAVE_ID_INT_AVATAR_PANTSID);
    catID_ = readId(SAVE_ID_INT_AVATAR_CATID);
    itemID_ = readId(SAVE_ID_INT_AVATAR_ITEMID);
}

void AvatarRender::saveAvatar() {
    writeId(SAVE_ID_INT_AVATAR_SUITID, suitID_);
    writeId(SAVE_ID_INT_AVATAR_COATID, coatID_);
    writeId(SAVE_ID_INT_AVATAR_PANTSID, pantsID_);
    writeId(SAVE_ID_INT_AVATAR_CATID, catID_);
    writeId(SAVE_ID_INT_AVATAR_ITEMID, itemID_);
}

// A null layer and a widget that is not an ImageView both fail the cast and are passed over
// quietly. An unknown id hides the layer and logs a warning.
void AvatarRender::showRecord(engine::ui::Widget* layer, int id) {
    auto* image = dynamic_cast<engine::ui::ImageView*>(layer);
    if (image == nullptr) {
        return;
    }
    AvatarModel* record = ItemList::getInstance()->getAvatarByID(id);
    if (record == nullptr) {
        engine::logWarning("avatar", "avatar: no avatar record %d; that layer is drawn empty", id);
        image->setVisible(false);
        return;
    }
    image->setVisible(true);
    image->loadTexture(record->getAniIcon());
}

// The store is read first, so the ids held in memory are overwritten; a change has to be saved
// before this call or it is lost.
void AvatarRender::refreshAvatar() {
    readAvatar();
    const bool dressed = suitID_ != 0 || coatID_ != 0 || pantsID_ != 0;
    // The plain body is shown only while suit, coat and pants are all 0; a hat or hand item alone
    // does not hide it.
    setShown(layers_[LAYER_BODY], !dressed);
    if (dressed) {
        // A suit takes precedence over coat and pants. With suit 7 the other two layers are
        // hidden; with suit 0 and coat 12 the suit layer is hidden and both others are shown.
        if (suitID_ > 0) {
            showRecord(layers_[LAYER_SUIT], suitID_);
            setShown(layers_[LAYER_COAT], false);
            setShown(layers_[LAYER_PANTS], false);
        } else {
            setShown(layers_[LAYER_SUIT], false);
            setShown(layers_[LAYER_COAT], true);
            setShown(layers_[LAYER_PANTS], true);
            // A layer whose id is 0 keeps the picture it had.
            if (coatID_ > 0) {
                showRecord(layers_[LAYER_COAT], coatID_);
            }
            if (pantsID_ > 0) {
                showRecord(layers_[LAYER_PANTS], pantsID_);
            }
        }
    } else {
        setShown(layers_[LAYER_SUIT], false);
        setShown(layers_[LAYER_COAT], false);
        setShown(layers_[LAYER_PANTS], false);
    }
    // A hat id of 0 falls back to DEFAULT_HAT, whereas a hand item id of 0 simply hides its layer.
    if (catID_ > 0) {
        showRecord(layers_[LAYER_HAT], catID_);
    } else if (auto* hat = dynamic_cast<engine::ui::ImageView*>(layers_[LAYER_HAT])) {
        hat->setVisible(true);
        hat->loadTexture(DEFAULT_HAT);
    }
    if (itemID_ > 0) {
        showRecord(layers_[LAYER_ITEM], itemID_);
    } else {
        setShown(layers_[LAYER_ITEM], false);
    }
    saveAvatar();
}

// "First" follows the order in which ItemList returns the records. The result 0 means "nothing
// worn" to the callers.
int AvatarRender::firstOfClass(int classId) {
    std::vector<AvatarModel*> records = ItemList::getInstance()->getAvatarByClass(classId);
    return records.empty() ? 0 : records.front()->getID();
}

// Keeps a suit and the coat and pants pair mutually exclusive. Choosing coat 12 while suit 7 is
// worn gives suit 0, coat 12 and the first pants record, since choosing the suit had set pants to
// 0; pants already worn are kept.
void AvatarRender::setAvatarItem(int classId, int id) {
    switch (classId) {
        case SUIT:
            suitID_ = id;
            coatID_ = 0;
            pantsID_ = 0;
            break;
        case COAT:
            suitID_ = 0;
            coatID_ = id;
            if (pantsID_ == 0) {
                pantsID_ = firstOfClass(PANTS);
            }
            break;
        case PANTS:
            suitID_ = 0;
            pantsID_ = id;
            if (coatID_ == 0) {
                coatID_ = firstOfClass(COAT);
            }
            break;
        case HAT:
            catID_ = id;
            break;
        case HAND_ITEM:
            itemID_ = id;
            break;
        default:
            // An unknown class leaves here, so nothing is saved or redrawn.
            return;
    }
    // The order matters: refreshAvatar begins by reading the store and would undo the new ids if
    // they were not yet written.
    saveAvatar();
    refreshAvatar();
}

void AvatarRender::playTimeline(const std::string& animation, bool loop) {
    if (root_ == nullptr) {
        return;
    }
    // A timeline is loaded for each call and run on root_, not on the avatar itself. Stopping the
    // animation therefore means stopping the actions of root_.
    if (engine::ui::Timeline* timeline = engine::ui::LayoutLoader::loadTimeline(LAYOUT)) {
        root_->runAction(timeline);
        timeline->play(animation, loop);
    }
}

// Two nodes are cleared because root_ carries the timelines and the avatar carries the timed
// sequence. Clearing the avatar also ends any other action running on it.
void AvatarRender::playActorStandAnimation() {
    if (root_ != nullptr) {
        root_->stopAllActions();
    }
    stopAllActions();
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(STAND_WAIT),
        engine::CallFunc::create([this] { playTimeline("ani_Stand", false); }),
        engine::DelayTime::create(SPEAK_WAIT),
        engine::CallFunc::create([this] { playTimeline("ani_Speak", false); }))));
}

// A call made while already speaking drops the pending return to idle and starts a new wait of
// SPEAK_WAIT. The looping timeline ends when playActorStandAnimation clears root_.
void AvatarRender::playActorSpeakAnimation() {
    if (root_ != nullptr) {
        root_->stopAllActions();
    }
    stopAllActions();
    playTimeline("ani_Speak", true);
    runAction(
        engine::Sequence::create(engine::DelayTime::create(SPEAK_WAIT),
                                 engine::CallFunc::create([this] { playActorStandAnimation(); })));
}
