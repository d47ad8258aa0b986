// The game scene's forms. A screen class joins the game scene by naming its constructor in
// CLASSES: `&constructForm<MeasurementForm>` in place of `nullptr`.
#include "Scenes/GameSceneForms.h"

#include <map>
#include <utility>

#include "Common/SoundManage.h"
#include "GUI/Base/Form.h"
#include "GUI/Common/UIGuideForm.h"
#include "GUI/Form/CheckOutForm.h"
#include "GUI/Form/FittingRoomForm.h"
#include "GUI/Form/HallForm.h"
#include "GUI/Form/MatchGameForm.h"
#include "GUI/Form/MatchStartForm.h"
#include "GUI/Form/NavMenuForm.h"
#include "GUI/Form/ShowWindowForm.h"
#include "GUI/Form/TidyRoomForm.h"
#include "engine/base/Assert.h"

namespace {

using Constructor = Form* (*)();

template <class T>
Form* constructForm() {
    // T needs a default constructor and must derive from Form; each instance of the template has a
    // plain function address that the constant table can hold.
    return new T();
}

struct FormClass {
    WINDOW_ID id;
    // A string literal, so the pointer gameSceneFormClass hands out stays valid for the whole run.
    // It is filled in for rows without a constructor too.
    const char* name;
    // Null while the class is not in the game yet.
    Constructor construct;
};

// clang-format off
constexpr FormClass CLASSES[] = {
    {WINDOW_ID_GUIDE,        "UIGuideForm",     &constructForm<UIGuideForm>},
    {WINDOW_ID_NAV_MENU,     "NavMenuForm",     &constructForm<NavMenuForm>},
    {WINDOW_ID_HALL,         "HallForm",        &constructForm<HallForm>},
    {WINDOW_ID_MEASUREMENT,  "MeasurementForm", nullptr},
    {WINDOW_ID_LINE,         "LineForm",        nullptr},
    {WINDOW_ID_TAILOR,       "TailorForm",      nullptr},
    {WINDOW_ID_SEWING,       "SewingForm",      nullptr},
    {WINDOW_ID_BUTTON,       "ButtonForm",      nullptr},
    {WINDOW_ID_IRONING,      "IroningForm",     nullptr},
    {WINDOW_ID_DECORATION,   "DecorationForm",  nullptr},
    {WINDOW_ID_CHECK_OUT,    "CheckOutForm",    &constructForm<CheckOutForm>},
    {WINDOW_ID_ACTOR_AVATAR, "ActorAvatarForm", nullptr},
    {WINDOW_ID_SHOW_WINDOW,  "ShowWindowForm",  &constructForm<ShowWindowForm>},
    {WINDOW_ID_TIDY_ROOM,    "TidyRoomForm",    &constructForm<TidyRoomForm>},
    {WINDOW_ID_SHOWCASE,     "ShowcaseForm",    nullptr},
    {WINDOW_ID_GIFT_BOX,     "GiftBoxForm",     nullptr},
    {WINDOW_ID_PHOTO_SHOP,   "PhotoShopForm",   nullptr},
    {WINDOW_ID_FITTING_ROOM, "FittingRoomForm", &constructForm<FittingRoomForm>},
    {WINDOW_ID_MATCH_START,  "MatchStartForm",  &constructForm<MatchStartForm>},
    {WINDOW_ID_MATCH_GAME,   "MatchGameForm",   &constructForm<MatchGameForm>},
    {WINDOW_ID_EXPRESS_GAME, "ExpressGameForm", nullptr},
};

using enum WorkAdPanel;
// Works as a marker only while no track has the id 0, because the music field is a plain int
// without a separate flag.
constexpr int KEEP = 0;
constexpr int HALL = RES_SOUND_ID_MUSIC_HALL;
constexpr int WORK = RES_SOUND_ID_MUSIC_WORK;

// The values are positional and must follow the field order of WorkScreenRow; two swapped bools
// would still compile. Each id here is also in CLASSES, so a new work screen needs an entry in
// both tables. The guide and the navigation menu are in CLASSES alone: they can be built but have
// no row.
constexpr WorkScreenRow ROWS[] = {
    // id                     ad panel menu            coins  music banner hide ad panel again
    {WINDOW_ID_HALL,          Mode1,  WorkMenu::Hall, true,  HALL, true,  false},
    {WINDOW_ID_MEASUREMENT,   Mode1,  WorkMenu::Game, false, WORK, false, false},
    {WINDOW_ID_LINE,          Mode1,  WorkMenu::Game, false, WORK, false, false},
    {WINDOW_ID_TAILOR,        Mode1,  WorkMenu::Game, false, WORK, false, false},
    {WINDOW_ID_SEWING,        Mode0,  WorkMenu::Game, false, WORK, true,  false},
    {WINDOW_ID_BUTTON,        Mode0,  WorkMenu::Game, false, WORK, true,  false},
    {WINDOW_ID_IRONING,       Mode0,  WorkMenu::Game, false, WORK, true,  false},
    {WINDOW_ID_DECORATION,    Mode0,  WorkMenu::Game, false, WORK, false, false},
    {WINDOW_ID_CHECK_OUT,     Hidden, WorkMenu::Game, false, WORK, true,  false},
    {WINDOW_ID_ACTOR_AVATAR,  Hidden, WorkMenu::None, true,  KEEP, true,  false},
    {WINDOW_ID_SHOW_WINDOW,   Mode1,  WorkMenu::Game, false, WORK, true,  false},
    {WINDOW_ID_TIDY_ROOM,     Hidden, WorkMenu::Game, false, WORK, true,  false},
    {WINDOW_ID_SHOWCASE,      Hidden, WorkMenu::Game, false, WORK, true,  true},
    {WINDOW_ID_GIFT_BOX,      Hidden, WorkMenu::Game, false, WORK, true,  false},
    {WINDOW_ID_PHOTO_SHOP,    Mode0,  WorkMenu::Game, false, WORK, false, false},
    {WINDOW_ID_FITTING_ROOM,  Hidden, WorkMenu::Game, false, WORK, false, true},
    {WINDOW_ID_MATCH_START,   Hidden, WorkMenu::Game, false, WORK, true,  false},
    {WINDOW_ID_MATCH_GAME,    Hidden, WorkMenu::None, false, KEEP, false, false},
    {WINDOW_ID_EXPRESS_GAME,  Hidden, WorkMenu::None, false, KEEP, false, false},
};
// clang-format on

const FormClass* findClass(int id) {
    for (const FormClass& formClass : CLASSES) {
        // The loop variable is a reference, so the address returned is that of the table row and
        // not of a copy that dies with the loop.
        if (formClass.id == id) {
            return &formClass;
        }
    }
    return nullptr;
}

std::map<int, std::function<Form*()>>& standIns() {
    // Created on the first call, so it is ready even for a caller that runs during static
    // initialisation.
    static std::map<int, std::function<Form*()>> functions;
    return functions;
}

}  // namespace

const WorkScreenRow* findWorkScreenRow(int id) {
    for (const WorkScreenRow& row : ROWS) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

Form* constructGameSceneForm(WINDOW_ID id) {
    if (auto standIn = standIns().find(id); standIn != standIns().end()) {
        return standIn->second();
    }
    const FormClass* formClass = findClass(id);
    // Two cases end in null: an id without a row, and a row without a constructor such as
    // WINDOW_ID_LINE. gameSceneFormClass tells them apart, with "" for the first and "LineForm"
    // for the second.
    if (formClass == nullptr || formClass->construct == nullptr) {
        return nullptr;
    }
    return formClass->construct();
}

const char* gameSceneFormClass(WINDOW_ID id) {
    const FormClass* formClass = findClass(id);
    return formClass != nullptr ? formClass->name : "";
}

void setGameSceneFormStandIn(WINDOW_ID id, std::function<Form*()> construct) {
    engine::engineAssert(findClass(id) != nullptr,
                         "setGameSceneFormStandIn: the game scene builds no form of this id");
    if (construct) {
        standIns()[id] = std::move(construct);
    } else {
        standIns().erase(id);
    }
}

void resetGameSceneFormStandIns() {
    standIns().clear();
}
