// The forms the game scene builds, by window id: the hint overlay, the navigation menu and the
// work screens, with each work screen's row (the menu's mode and ad panel, music and banner).
#pragma once

#include <functional>

#include "GUI/Base/WindowID.h"

class Form;

// The navigation menu over a work screen.
enum class WorkMenu {
    None,  // no back button, no ad panel, no coin board
    Hall,  // the fold-out menu of the hall
    Game,  // the back button of the workshop and chore screens
};

// The ad panel over a work screen: shown in one of its two places, or hidden.
enum class WorkAdPanel {
    Mode0,  // showAdPanelWith(0): at its authored place
    Mode1,  // showAdPanelWith(1): at the right edge
    Hidden,
};

// What the game scene does for one window id when it builds its work screen.
struct WorkScreenRow {
    WINDOW_ID id;
    WorkAdPanel adPanel;
    WorkMenu menu;
    // The coin board is shown after the menu mode (the hall and the avatar screen).
    bool coinBoard;
    // The music started after the menu mode; 0 keeps the music that plays.
    int music;
    bool banner;
    // The ad panel is hidden once more after the game menu (the showcase and the fitting room).
    bool hideAdPanelAgain;
};

// The row of id; null for an id the game scene builds no work screen for (15, 16, 54 ...).
const WorkScreenRow* findWorkScreenRow(int id);

// A new form of the class the game scene uses for id (the hint overlay 5, the navigation menu 3,
// a work screen with a row): constructed, not yet set up, one reference for the caller. Null
// while that class is not in the game yet, and for any other id.
Form* constructGameSceneForm(WINDOW_ID id);
// The class of id's form, for log lines ("HallForm"); "" for an id without one.
const char* gameSceneFormClass(WINDOW_ID id);

// Tests: a stand-in in place of the class of id (an id constructGameSceneForm knows); an empty
// function restores the class. resetGameSceneFormStandIns restores every id.
void setGameSceneFormStandIn(WINDOW_ID id, std::function<Form*()> construct);
void resetGameSceneFormStandIns();
