// The form registry.
#include "GUI/Base/UIManager.h"

#include "engine/base/Log.h"

// Maps window ids to form pointers in a fixed array. Each public operation passes hasSlot before
// indexing, because the cast to size_t would turn a negative id into a huge index.
bool UIManager::hasSlot(WINDOW_ID id, const char* operation) {
    if (id >= 0 && id < WINDOW_ID_COUNT) {
        return true;
    }
    if (id != WINDOW_ID_NONE) {
        engine::logError("form", "UIManager::%s: window id %d is outside 0..%d: ignored", operation,
                         static_cast<int>(id), WINDOW_ID_COUNT - 1);
    }
    return false;
}

Form* UIManager::createForm(WINDOW_ID id, Form* form) {
    if (!hasSlot(id, "createForm")) {
        return nullptr;
    }
    forms_[static_cast<size_t>(id)] = form;
    return form;
}

Form* UIManager::findForm(WINDOW_ID id) const {
    if (!hasSlot(id, "findForm")) {
        return nullptr;
    }
    return forms_[static_cast<size_t>(id)];
}

void UIManager::releaseForm(WINDOW_ID id, const Form* form) {
    if (!hasSlot(id, "releaseForm")) {
        return;
    }
    // A reference, so the assignment below clears the array element and not a local copy.
    Form*& slot = forms_[static_cast<size_t>(id)];
    if (slot == form) {
        slot = nullptr;
    }
}
