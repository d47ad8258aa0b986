// The form registry: one slot per window id holding the live form of that kind, so any code can
// reach it without keeping a pointer of its own.
#pragma once

#include <array>

#include "Common/Singleton.h"
#include "GUI/Base/WindowID.h"

class Form;

// Slots hold plain pointers: a form is owned by the node tree it is added to, never by the
// registry. Only Form's constructor and destructor register and release; everyone else finds.
// WINDOW_ID_NONE is silently ignored; any other id outside 0..53 is ignored with an error line,
// so nothing outside the slots is ever touched.
class UIManager : public vexo::Singleton<UIManager, engine::Ref> {
  public:
    UIManager() = default;

    // Stores form in the slot of id (a later form of the same id overwrites it) and returns it;
    // null and no change for an id without a slot.
    Form* createForm(WINDOW_ID id, Form* form);
    // The form in the slot of id; null when the slot is empty or id has no slot.
    Form* findForm(WINDOW_ID id) const;
    // Empties the slot of id when it still holds form: a newer form of the same id (screens of
    // two overlapping game scenes) keeps its slot when the older one goes.
    void releaseForm(WINDOW_ID id, const Form* form);

  protected:
    ~UIManager() override = default;

  private:
    // Whether id has a slot; logs one error line for ids other than WINDOW_ID_NONE that do not.
    static bool hasSlot(WINDOW_ID id, const char* operation);

    std::array<Form*, WINDOW_ID_COUNT> forms_{};
};
