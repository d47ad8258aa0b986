// The current job and its pay rule.
#include "Common/Player.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Entity/ClothModel.h"
#include "Entity/ItemList.h"

namespace {

// A garment id that names no record (an order the hall could not fill) counts as bonus 0.
int bonusOfCloth(int clothId) {
    const ClothModel* cloth = ItemList::getInstance()->getClothByID(clothId);
    return cloth != nullptr ? cloth->getBonus() : 0;
}

// 1 when left is below right, 2 when equal, 3 when above.
int compareStars(int left, int right) {
    if (left < right) {
        return 1;
    }
    return left == right ? 2 : 3;
}

int clampToInt(double value) {
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);  // truncates toward zero
}

}  // namespace

Player::~Player() {
    for (ItemData* item : items_) {
        item->release();
    }
}

void Player::setItems(const std::vector<ItemData*>& items) {
    std::vector<ItemData*> adopted;
    adopted.reserve(items.size());
    for (ItemData* item : items) {
        if (item != nullptr && std::find(adopted.begin(), adopted.end(), item) == adopted.end()) {
            adopted.push_back(item);
        }
    }
    std::vector<ItemData*> dropped;
    for (ItemData* old : items_) {
        if (std::find(adopted.begin(), adopted.end(), old) == adopted.end()) {
            dropped.push_back(old);
        }
    }
    items_ = std::move(adopted);
    // Released once the new list is in place: an item's destructor never sees a freed item.
    for (ItemData* item : dropped) {
        item->release();
    }
}

void Player::reset() {
    currentRole_ = nullptr;
    customClothID_ = 1;
    customMaterialID_ = 1;
    clothID_ = 1;
    materialID_ = 1;
    isFinishAllTask_ = false;
    gameMode_ = GAME_MODE_TAILOR;
    setItems({});
    rateStar_ = 0;
    bonusCoin_ = 0;
}

void Player::finishJob() {
    if (gameMode_ != GAME_MODE_TAILOR) {
        rateStar_ = 6;
        bonusCoin_ = 30 + std::rand() % 40;
        return;
    }
    // Both fabric ids are looked up in the garment table, and the fabric half compares the
    // ordered side first: the shop's pay has always been worked out this way.
    const int ordered = bonusOfCloth(customClothID_);
    const int made = bonusOfCloth(clothID_);
    const int orderedFabric = bonusOfCloth(customMaterialID_);
    const int madeFabric = bonusOfCloth(materialID_);

    const int stars = compareStars(made, ordered) + compareStars(orderedFabric, madeFabric);
    const double bonus = made;
    int pay = 0;
    switch (stars) {
        case 2:
        case 3:
            pay = clampToInt(bonus * 0.8);
            break;
        case 4:
            pay = made;
            break;
        case 5:
            pay = clampToInt(bonus * 1.5);
            break;
        default:
            pay = clampToInt(bonus * 2.0);
            break;
    }
    rateStar_ = stars;
    bonusCoin_ = pay;
}
