// The full-window touch cover.
#include "GUI/Form/CoverLayerForm.h"

#include "engine/ui/Layout.h"

// Builds a form around one layout that coverWindow stretches over the window, and switches the
// back key off for it.
CoverLayerForm::CoverLayerForm() : Form(WINDOW_ID_COVER_LAYER) {
    setBackKeyEnabled(false);
}

bool CoverLayerForm::init() {
    if (!Form::init()) {
        return false;
    }
    engine::ui::Layout* cover = engine::ui::Layout::create();
    coverWindow(cover);
    addChild(cover, 0);
    return true;
}
