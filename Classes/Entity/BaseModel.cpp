// Orderings over catalogue records.
#include "Entity/BaseModel.h"

bool mySortByID(const BaseModel* a, const BaseModel* b) {
    return a->getID() < b->getID();
}

bool mySortByIndex(const BaseModel* a, const BaseModel* b) {
    return a->getIndex() < b->getIndex();
}

bool mySortByLeve(const BaseModel* a, const BaseModel* b) {
    return a->getUnlockLevel() < b->getUnlockLevel();
}
