// The checks of the configuration tables.
#include "ContentCheck.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>

#include "Common/ConfigDataCenter.h"
#include "Common/MessageList.h"
#include "Common/SaveManage.h"
#include "Common/TaskTips.h"
#include "Entity/AniList.h"
#include "Entity/ItemList.h"
#include "Entity/PathList.h"
#include "Entity/RecordReader.h"
#include "Entity/SoundList.h"
#include "GUI/Common/RoleArmature.h"
#include "GUI/Common/UnlockItemForm.h"
#include "GUI/Form/CheckOutForm.h"
#include "GUI/Form/FittingRoomForm.h"
#include "GUI/Form/HomeForm.h"
#include "GUI/Form/MatchGameForm.h"
#include "GUI/Form/MatchStartForm.h"
#include "GUI/Form/NavMenuForm.h"
#include "GUI/Form/PhotoForm.h"
#include "GUI/Form/ShowWindowForm.h"
#include "GUI/Form/TidyRoomForm.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TextureAtlas.h"
#include "engine/ui/LayoutParser.h"

namespace content {
namespace {

// Ids and keys that screens name in code, so their rows must exist.
constexpr int HALL_CLOTH_IDS = 24;   // customers order cloths 1 to 24
constexpr int HALL_FABRIC_IDS = 12;  // and fabrics 1 to 12
constexpr int BUTTON_TRAY_IDS = 6;   // the button step's tray holds fasteners 1 to 6
constexpr int STUDIO_BACKDROPS = 5;  // the photo studio's backdrops 1 to 5
constexpr int TAILOR_ROLES = 4;      // roles 0 to 3 order garments, 4 and 5 bring parcels
// Role ids start at 0, unlike the other id ranges here, which start at 1. The loops over roles
// therefore run to ROLES - 1.
constexpr int ROLES = 6;
constexpr int PLANNED_DAYS = 5;  // day 5 plans every later day
constexpr int LOGIN_DAYS = 7;
constexpr int HALL_SEATS = 4;  // four roles, four ways in, four day records
constexpr int MEASURES = 5;    // shoulder, waist, hips, top and bottom length
constexpr int PATH_IDS = 10;
constexpr int PATH_DOTS = 20;  // "Dot_1" to "Dot_20" of the hall's path layout
// Compared with the action of a path's last step in checkPaths; a path whose highest step has this
// action is reported.
constexpr int PATH_ACTION_WALK = 1;

// An id that the hint overlay starts to use in code has to be added here too, or nothing asks for
// its row.
const int ANIMATION_IDS[] = {1, 2, 30};
// What a customer plays on its skeleton, in the hall, the home screen and at the cash register.
const char* const CUSTOMER_ANIMATIONS[] = {
    RoleArmature::ANI_WAIT,
    RoleArmature::ANI_TALK,
    RoleArmature::ANI_HAPPY,
    RoleArmature::ANI_SAD,
    RoleArmature::ANI_STAND_1,
    RoleArmature::ANI_STAND_2,
    RoleArmature::ANI_WALK_HAPPY,
    RoleArmature::ANI_WALK_UNHAPPY,
    RoleArmature::ANI_WALK_LEAVING_PAID,
    RoleArmature::ANI_PAY,
};
// A widget a screen looks up in its layout, with the kind it needs and the widget it must sit
// inside (empty: anywhere).
struct RequiredWidget {
    const char* name;
    engine::ui::WidgetKind kind;
    // Looked up from the root first; the widget is then sought in its subtree. That lets one name
    // be required in several containers, as "Img_Shadow" is in three tools of the show window. It
    // must be an empty string rather than null when there is no container, because checkWidgets
    // reads its first character.
    const char* inside;
};
// The widgets of the order bubble a customer looks up.
const RequiredWidget BUBBLE_WIDGETS[] = {
    {"Panel_Role", engine::ui::WidgetKind::Layout, ""},
    {"Image_Dialog", engine::ui::WidgetKind::ImageView, ""},
    {"Image_Cloth", engine::ui::WidgetKind::ImageView, "Image_Dialog"},
};
// The widgets the cash register looks up.
const RequiredWidget REGISTER_WIDGETS[] = {
    {"Img_Bg", engine::ui::WidgetKind::ImageView, ""},
    {"Img_Bag", engine::ui::WidgetKind::ImageView, ""},
    {"Img_Ticket", engine::ui::WidgetKind::ImageView, ""},
    {"Text_Price", engine::ui::WidgetKind::TextAtlas, ""},
    {"Img_Desk", engine::ui::WidgetKind::ImageView, ""},
    {"Image_Flower_R", engine::ui::WidgetKind::ImageView, ""},
    {"Img_NextStep", engine::ui::WidgetKind::ImageView, ""},
    {"Img_HeroStand", engine::ui::WidgetKind::ImageView, ""},
    {"Panel_Hero_Block", engine::ui::WidgetKind::Layout, "Img_HeroStand"},
    {"Img_Checker", engine::ui::WidgetKind::ImageView, ""},
    {"Panel_Box", engine::ui::WidgetKind::Layout, ""},
    {"Panel_Paper", engine::ui::WidgetKind::Layout, "Panel_Box"},
    {"Panel_Coin", engine::ui::WidgetKind::Layout, "Panel_Box"},
};
// The widgets the tidy room looks up.
const RequiredWidget TIDY_ROOM_WIDGETS[] = {
    {"Panel_Content", engine::ui::WidgetKind::Layout, ""},
    {"Panel_Tools", engine::ui::WidgetKind::Layout, ""},
    {"Img_Board", engine::ui::WidgetKind::ImageView, ""},
    {"Img_Next", engine::ui::WidgetKind::ImageView, "Panel_Tools"},
    {"Panel_Cloth", engine::ui::WidgetKind::Layout, "Panel_Tools"},
    {"Panel_Hat", engine::ui::WidgetKind::Layout, "Panel_Tools"},
    {"Img_Tray_Head", engine::ui::WidgetKind::ImageView, "Panel_Content"},
    {"Img_HoldPace", engine::ui::WidgetKind::ImageView, "Img_Tray_Head"},
    {"Img_Tray_Wall", engine::ui::WidgetKind::ImageView, "Panel_Content"},
};
// The least records of each tidy-room class: one more than a visit draws (every record of the
// wall's hats is on the tray, so that class needs only one).
const std::pair<int, int> TIDY_ROOM_MIN_RECORDS[] = {
    {TidyRoomForm::TIDY_CLASS_STAND_CLOTHES, TidyRoomForm::STAND_CLOTHES_PER_VISIT + 1},
    {TidyRoomForm::TIDY_CLASS_CLOTHES, TidyRoomForm::CLOTHES_PER_VISIT + 1},
    {TidyRoomForm::TIDY_CLASS_HEAD_HAT, TidyRoomForm::HEAD_HATS_PER_VISIT + 1},
    {TidyRoomForm::TIDY_CLASS_WALL_HAT, 1},
};
// The widgets the navigation menu looks up.
const RequiredWidget NAV_MENU_WIDGETS[] = {
    {"Panel_GameMenu", engine::ui::WidgetKind::Layout, ""},
    {"Btn_Back", engine::ui::WidgetKind::Button, "Panel_GameMenu"},
    {"Panel_HallMenu", engine::ui::WidgetKind::Layout, ""},
    {"Btn_Open", engine::ui::WidgetKind::Button, "Panel_HallMenu"},
    {"Btn_Close", engine::ui::WidgetKind::Button, "Panel_HallMenu"},
    {"Btn_Skin", engine::ui::WidgetKind::Button, "Panel_HallMenu"},
    {"Btn_Home", engine::ui::WidgetKind::Button, "Panel_HallMenu"},
    {"Btn_Capture", engine::ui::WidgetKind::Button, "Panel_HallMenu"},
    {"Btn_Shop", engine::ui::WidgetKind::Button, "Panel_HallMenu"},
    {"Btn_SoundOn", engine::ui::WidgetKind::Button, "Panel_HallMenu"},
    {"Btn_SoundOff", engine::ui::WidgetKind::Button, "Panel_HallMenu"},
    {"Img_Coin_Bg", engine::ui::WidgetKind::ImageView, ""},
    {"Label_Coin", engine::ui::WidgetKind::Text, "Img_Coin_Bg"},
    {"Img_Calendar", engine::ui::WidgetKind::ImageView, ""},
    {"Label_Day", engine::ui::WidgetKind::Text, "Img_Calendar"},
    {"Panel_AdLayout", engine::ui::WidgetKind::Layout, ""},
    {"Panel_AdBlock", engine::ui::WidgetKind::Layout, "Panel_AdLayout"},
    {"Img_MiniGame", engine::ui::WidgetKind::ImageView, "Panel_AdLayout"},
    {"Img_MoreGame", engine::ui::WidgetKind::ImageView, "Panel_AdLayout"},
    {"Img_Giftbox", engine::ui::WidgetKind::ImageView, "Panel_AdLayout"},
    {"Img_AdPos2", engine::ui::WidgetKind::ImageView, ""},
    {"Img_VideoReward", engine::ui::WidgetKind::ImageView, ""},
};
// The widgets the screenshot screen looks up.
const RequiredWidget CAPTURE_WIDGETS[] = {
    {"Panel_Game", engine::ui::WidgetKind::Layout, ""},
    {"Img_Capture", engine::ui::WidgetKind::ImageView, ""},
    {"Panel_Capture", engine::ui::WidgetKind::Layout, "Img_Capture"},
    {"Img_Frame", engine::ui::WidgetKind::ImageView, ""},
    {"Btn_Share", engine::ui::WidgetKind::Button, ""},
    {"Btn_Email", engine::ui::WidgetKind::Button, ""},
    {"Btn_Photos", engine::ui::WidgetKind::Button, ""},
    {"Btn_Close", engine::ui::WidgetKind::Button, ""},
};
// The widgets the coin unlock popup looks up.
const RequiredWidget UNLOCK_WIDGETS[] = {
    {"Img_Center", engine::ui::WidgetKind::ImageView, ""},
    {"Image_Title", engine::ui::WidgetKind::ImageView, "Img_Center"},
    {"Img_Icon", engine::ui::WidgetKind::ImageView, "Img_Center"},
    {"Txt_ItemName", engine::ui::WidgetKind::Text, "Img_Center"},
    {"Txt_Coins", engine::ui::WidgetKind::Text, "Img_Center"},
    {"Img_Item_Buy", engine::ui::WidgetKind::ImageView, "Img_Center"},
    {"Img_GetMore", engine::ui::WidgetKind::ImageView, "Img_Center"},
    {"Btn_Close", engine::ui::WidgetKind::Button, "Img_Center"},
};
// The widgets the match lobby looks up (the rivals' places are checked by number).
const RequiredWidget MATCH_LOBBY_WIDGETS[] = {
    {"Img_Bg", engine::ui::WidgetKind::ImageView, ""},
    {"Img_Desk", engine::ui::WidgetKind::ImageView, ""},
    {"Img_Dialog_Start", engine::ui::WidgetKind::ImageView, ""},
    {"Img_StartGame", engine::ui::WidgetKind::ImageView, "Img_Dialog_Start"},
    {"Img_Welcome", engine::ui::WidgetKind::ImageView, ""},
};
// The widgets of the match's entry dialog.
const RequiredWidget MATCH_DIALOG_WIDGETS[] = {
    {"Panel_Game", engine::ui::WidgetKind::Layout, ""},
    {"Img_Dialog", engine::ui::WidgetKind::ImageView, ""},
    {"Label_Price", engine::ui::WidgetKind::Text, "Panel_Coin"},
    {"Panel_Coin", engine::ui::WidgetKind::Layout, "Img_Dialog"},
    {"Label_Content_Coin", engine::ui::WidgetKind::Text, "Panel_Coin"},
    {"Panel_Pass", engine::ui::WidgetKind::Layout, "Img_Dialog"},
    {"Label_Content_Pass", engine::ui::WidgetKind::Text, "Panel_Pass"},
    {"Btn_Yes", engine::ui::WidgetKind::Button, "Img_Dialog"},
    {"Txt_Local", engine::ui::WidgetKind::Text, "Btn_Yes"},
    {"Btn_No", engine::ui::WidgetKind::Button, "Img_Dialog"},
    {"Txt_Local", engine::ui::WidgetKind::Text, "Btn_No"},
};
// The widgets the match game looks up in its play field.
const RequiredWidget MATCH_GAME_WIDGETS[] = {
    {"Img_Bg", engine::ui::WidgetKind::ImageView, ""},
    {"Panel_Game", engine::ui::WidgetKind::Layout, ""},
    {"Panel_Tools", engine::ui::WidgetKind::Layout, ""},
    {"Panel_Range", engine::ui::WidgetKind::Layout, "Panel_Game"},
    {"Img_Basket", engine::ui::WidgetKind::ImageView, "Panel_Game"},
    {"Panel_Basket", engine::ui::WidgetKind::Layout, "Img_Basket"},
    {"Img_Pause", engine::ui::WidgetKind::ImageView, "Panel_Tools"},
    {"Img_Prgress_Bg", engine::ui::WidgetKind::ImageView, "Panel_Tools"},
    {"LoadingBar_Match", engine::ui::WidgetKind::LoadingBar, "Panel_Tools"},
    {"Img_Time_Cutdown", engine::ui::WidgetKind::ImageView, "Panel_Tools"},
    {"Label_1", engine::ui::WidgetKind::TextAtlas, "Panel_Tools"},
    {"Label_2", engine::ui::WidgetKind::TextAtlas, "Panel_Tools"},
    {"Img_Arrow_Left", engine::ui::WidgetKind::ImageView, "Panel_Tools"},
    {"Img_Arrow_Right", engine::ui::WidgetKind::ImageView, "Panel_Tools"},
    {"Img_Star", engine::ui::WidgetKind::ImageView, "Img_Lv_1"},
    {"Img_Star", engine::ui::WidgetKind::ImageView, "Img_Lv_2"},
    {"Img_Star", engine::ui::WidgetKind::ImageView, "Img_Lv_3"},
};
// The match game's countdown and pause layer (shared with the delivery game).
const RequiredWidget MATCH_COUNTDOWN_WIDGETS[] = {
    {"Img_Center", engine::ui::WidgetKind::Node, ""},
};
// Checked against the pause file, which is a separate layout from the countdown's, so the two
// lists cannot be merged.
const RequiredWidget MATCH_PAUSE_WIDGETS[] = {
    {"Panel_Content", engine::ui::WidgetKind::Layout, ""},
    {"Img_Home", engine::ui::WidgetKind::ImageView, "Panel_Content"},
    {"Img_Resume", engine::ui::WidgetKind::ImageView, "Panel_Content"},
};
// The podium (its places are checked by number) and the result dialog.
const RequiredWidget MATCH_RESULT_WIDGETS[] = {
    {"Img_Bg", engine::ui::WidgetKind::ImageView, ""},
    {"Img_Platform", engine::ui::WidgetKind::ImageView, ""},
    {"Img_Grass", engine::ui::WidgetKind::ImageView, ""},
    {"Img_Coin_Bg", engine::ui::WidgetKind::ImageView, ""},
    {"Txt_Coin", engine::ui::WidgetKind::Text, "Img_Coin_Bg"},
};
// The containers form a chain, but each is found by name from the root. A widget may therefore lie
// at any depth inside its container: "Img_Reward_Light" is required somewhere below "Img_No_Icon",
// not as its direct child.
const RequiredWidget MATCH_REWARD_WIDGETS[] = {
    {"Panel_Game", engine::ui::WidgetKind::Layout, ""},
    {"Img_Dialog", engine::ui::WidgetKind::ImageView, "Panel_Game"},
    {"Panel_Success", engine::ui::WidgetKind::Layout, "Img_Dialog"},
    {"Panel_Fail", engine::ui::WidgetKind::Layout, "Img_Dialog"},
    {"Image_Title", engine::ui::WidgetKind::ImageView, "Panel_Success"},
    {"Img_No_Icon", engine::ui::WidgetKind::ImageView, "Panel_Success"},
    {"Img_Reward_Light", engine::ui::WidgetKind::ImageView, "Img_No_Icon"},
    {"Img_Reward_Icon", engine::ui::WidgetKind::ImageView, "Panel_Success"},
    {"Txt_Coins", engine::ui::WidgetKind::Text, "Panel_Success"},
    {"Btn_Retry", engine::ui::WidgetKind::Button, "Img_Dialog"},
    {"Btn_Exit", engine::ui::WidgetKind::Button, "Img_Dialog"},
};
// The widgets the show-window chore looks up (its spots are checked by number).
const RequiredWidget SHOW_WINDOW_WIDGETS[] = {
    {"Panel_Dirty", engine::ui::WidgetKind::Layout, ""},
    {"Panel_Tools", engine::ui::WidgetKind::Layout, ""},
    {"Img_Bg", engine::ui::WidgetKind::ImageView, ""},
    {"Img_Board", engine::ui::WidgetKind::ImageView, ""},
    {"Img_Closet", engine::ui::WidgetKind::ImageView, "Panel_Dirty"},
    {"Img_Dirty_Window", engine::ui::WidgetKind::ImageView, "Panel_Dirty"},
    {"Img_Next", engine::ui::WidgetKind::ImageView, "Panel_Tools"},
    {"Img_WaterCan", engine::ui::WidgetKind::ImageView, "Panel_Tools"},
    {"Img_Rop", engine::ui::WidgetKind::ImageView, "Panel_Tools"},
    {"Img_Brush", engine::ui::WidgetKind::ImageView, "Panel_Tools"},
    {"Img_Part_2", engine::ui::WidgetKind::ImageView, "Img_WaterCan"},
    {"Img_Dot_Particle", engine::ui::WidgetKind::ImageView, "Img_WaterCan"},
    {"Panel_Block", engine::ui::WidgetKind::Layout, "Img_WaterCan"},
    {"Img_Shadow", engine::ui::WidgetKind::ImageView, "Img_WaterCan"},
    {"Img_Shadow", engine::ui::WidgetKind::ImageView, "Img_Rop"},
    {"Img_Shadow", engine::ui::WidgetKind::ImageView, "Img_Brush"},
};
// The widgets the fitting room looks up outside its two trays and its board.
const RequiredWidget FITTING_ROOM_WIDGETS[] = {
    {"Img_Bg", engine::ui::WidgetKind::ImageView, ""},
    {"Img_Base", engine::ui::WidgetKind::ImageView, ""},
    {"Panel_Game", engine::ui::WidgetKind::Layout, ""},
    {"Img_Dot_1", engine::ui::WidgetKind::Node, "Panel_Game"},
    {"Img_Dot_2", engine::ui::WidgetKind::Node, "Panel_Game"},
    {"Image_Dialog", engine::ui::WidgetKind::ImageView, "Panel_Game"},
    {"Image_Cloth", engine::ui::WidgetKind::ImageView, "Image_Dialog"},
    {"Image_Check", engine::ui::WidgetKind::ImageView, "Image_Dialog"},
    {"Panel_Mask", engine::ui::WidgetKind::Layout, "Panel_Game"},
    {"Panel_Tools", engine::ui::WidgetKind::Layout, ""},
    {"Img_Next", engine::ui::WidgetKind::ImageView, "Panel_Tools"},
    {"Img_Deny", engine::ui::WidgetKind::ImageView, "Panel_Tools"},
    {"Img_Tools_List", engine::ui::WidgetKind::ImageView, "Panel_Tools"},
    {"Img_Tools_List_Material", engine::ui::WidgetKind::ImageView, "Panel_Tools"},
    {"Img_FittingBoard", engine::ui::WidgetKind::ImageView, "Panel_Tools"},
    {"Txt_Line_Number", engine::ui::WidgetKind::Text, "Panel_Tools"},
};
// The pieces of a customer's figure in the fitting room.
const RequiredWidget FIGURE_WIDGETS[] = {
    {"Img_Role", engine::ui::WidgetKind::ImageView, ""},
    {"Img_Cloth_Down", engine::ui::WidgetKind::ImageView, ""},
    {"Img_Cloth_Up", engine::ui::WidgetKind::ImageView, ""},
    {"Img_Shoe", engine::ui::WidgetKind::ImageView, ""},
    {"Panel_Line", engine::ui::WidgetKind::Layout, ""},
};
// The register's animations, in the order it plays them.
const char* const REGISTER_ANIMATIONS[] = {CheckOutForm::ANI_IDLE, CheckOutForm::ANI_OPEN,
                                           CheckOutForm::ANI_CLOSE, CheckOutForm::ANI_PRINT};
// Gaps between the numbers are ids that this check does not ask for; a row for such an id may
// exist or not.
const int MESSAGE_IDS[] = {1, 3, 4, 5, 8, 9, 10, 11, 15};
// Sounds named by the rows of roles and props are checked from those rows in checkRoles. This list
// is for ids given in code, so it has to grow by hand when the game plays a further sound by
// number.
const int SOUND_IDS[] = {1,  3,  4,  5,  6,  7,  8,  11, 14, 15, 16,   18,   19,  21,
                         22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,   36,   37,  38,
                         39, 40, 41, 47, 49, 50, 51, 52, 53, 54, 55,   56,   57,  58,
                         59, 60, 61, 62, 63, 64, 65, 67, 68, 69, 1037, 1053, 1056};
// Keys are matched with the table letter for letter, so a key has to be renamed here and in its
// row together.
const char* const LOCALISED_KEYS[] = {"Txt_Msg_Yes",
                                      "Txt_Msg_No",
                                      "Txt_Msg_Ok",
                                      "Txt_Msg_Save",
                                      "Txt_Msg_Share",
                                      "Txt_Msg_Free",
                                      "Txt_Get",
                                      "Txt_WatchVideo",
                                      "Txt_Confirm_AttendMatch",
                                      "Txt_Confirm_CostCoin_Match",
                                      "Txt_Day_1",
                                      "Txt_Day_2",
                                      "Txt_Day_3",
                                      "Txt_Day_4",
                                      "Txt_Day_5",
                                      "Txt_Day_6",
                                      "Txt_Day_7",
                                      "Txt_Wallpage",
                                      "Txt_Floor",
                                      "Txt_Shoulder",
                                      "Txt_Waist",
                                      "Txt_Hips",
                                      "Txt_Top",
                                      "Txt_Bottom",
                                      "Txt_AutoIroning",
                                      "Txt_New_Fabrics",
                                      "Txt_New_Dress",
                                      "Txt_New_Titles",
                                      "Txt_New_Designs",
                                      "Txt_New_InnerWarpping",
                                      "Txt_New_OuterWarpping",
                                      "Txt_New_Tapes",
                                      "Txt_New_Bows",
                                      "Txt_New_Wallpage",
                                      "Txt_New_Floor",
                                      "Txt_New_Curtains",
                                      "Txt_New_Clothes",
                                      "Img_NextStep",
                                      "Img_Logo_Small",
                                      "Img_Title_Statstic",
                                      "Img_Title_LoginReward",
                                      "Img_Title_FreeCoin",
                                      "Img_FreeCoin_Corner",
                                      "Img_Welcome_Text",
                                      "Img_FinishMatch_Text",
                                      "Img_Unlock_Fabrics",
                                      "Img_Unlock_NewItem",
                                      "Img_Unlock_Dress",
                                      "Img_Unlock_Title",
                                      "Img_Unlock_Designs",
                                      "Img_Unlock_InnerWrapping",
                                      "Img_Unlock_OuterWarpping",
                                      "Img_Unlock_Taps",
                                      "Img_Unlock_Bows",
                                      "Img_Unlock_Wallpage",
                                      "Img_Unlock_Floors",
                                      "Img_Unlock_Canvas",
                                      "Img_Unlock_Clothes"};

// Keys of the key-value store that are not item unlock flags: an item key equal to one of them
// would overwrite saved progress when the item is unlocked ("HAS_RUN_MINIGAME" is the arcade's).
const char* const NAMED_STORE_KEYS[] = {ItemList::LOGIN_DAY_KEY, ItemList::LOGIN_TIME_KEY,
                                        TaskTips::TIPS_KEY, "HAS_RUN_MINIGAME"};
// The automatic iron has no record; its unlock flag is this fixed key.
const char* const AUTO_IRON_KEY = "AUTO_IRON_UNLOCK_KEY";

// Every row of a table built with the game's own record reader, including the rows the catalogue
// keeps no list of (a map keeps only the first of an id).
template <class Record>
std::vector<std::unique_ptr<Record>> readAll(const char* file,
                                             const rapidjson::Document* document) {
    // The records are held by unique_ptr, so their addresses stay the same when the vector grows
    // or is moved. Pointers taken from it, as pointersOf does, stay valid as long as the records
    // are owned.
    std::vector<std::unique_ptr<Record>> records;
    RecordReader::forEachRow(document, file, [&records](const rapidjson::Value& row) {
        records.push_back(std::make_unique<Record>(row));
    });
    return records;
}

// Gives records read by readAll the shape of the catalogue's own lists, so that checkUnlockKeys
// can pass both to one lambda. The pointers are borrowed: `records` has to outlive every use of
// the result.
template <class Record>
std::vector<const BaseModel*> pointersOf(const std::vector<std::unique_ptr<Record>>& records) {
    std::vector<const BaseModel*> pointers;
    for (const auto& record : records) {
        pointers.push_back(record.get());
    }
    return pointers;
}

// Runs the checks one after another and gathers their findings as text. A check compares the item
// catalogue, a layout or a skeleton with what the screens ask for, reports a fault and goes on, so
// one run can list many. Where something is missing, the checks that depend on it mostly step over
// it and leave the report to the check that asks for it first. One object serves one run, since
// problems_ is not emptied between runs.
class Checker {
  public:
    std::vector<std::string> run() {
        // The checks use items_ without testing it, so this has to come before the first of them.
        items_ = ItemList::getInstance();
        checkTables();
        checkNamedIds();
        checkGarments();
        checkGarmentPictures();
        // The last argument picks the rules: with true, dots are counted against the cloth's chalk
        // line and a cloth may have no piece; with false, against its cut outline, and a cloth
        // needs at least one.
        checkPieces<LineModel>(ConfigDataCenter::LINES_FILE,
                               ConfigDataCenter::getInstance()->lines(), true);
        checkPieces<ClothChipsModel>(ConfigDataCenter::CHIPS_FILE,
                                     ConfigDataCenter::getInstance()->chips(), false);
        checkRoles();
        checkDays();
        checkRewards();
        checkPaths();
        checkPathDots();
        checkCustomerBubble();
        checkCustomerSkeletons();
        checkHallLayouts();
        checkHallSkeletons();
        checkHomeScreen();
        checkCashRegister();
        checkShowWindow();
        checkTidyRoom();
        checkFittingRoom();
        checkMenuAndScreenshot();
        checkUnlockPopup();
        checkMatchLobby();
        checkMatchGame();
        checkUnlockKeys();
        checkDuplicateIds();
        return problems_;
    }

  private:
    // In the attribute the implicit `this` counts as argument 1, so the format is argument 3 and
    // its values start at 4. The compiler then checks the values of each call against the format,
    // so the numbers must follow when the parameters change.
    void report(const char* table, const char* format, ...) __attribute__((format(printf, 3, 4))) {
        va_list arguments;
        va_start(arguments, format);
        // A va_list can be walked once. The copy measures the text, and the original is kept for
        // writing it.
        va_list copy;
        va_copy(copy, arguments);
        const int length = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        // vsnprintf returns the length without the terminating null, or a negative number on
        // failure, which leaves the message empty. For 20 characters the string gets size 20 and
        // the second call is allowed 21 bytes; the last one is the null, written over the string's
        // own terminator.
        std::string message(length > 0 ? static_cast<size_t>(length) : 0, '\0');
        if (length > 0) {
            std::vsnprintf(message.data(), message.size() + 1, format, arguments);
        }
        va_end(arguments);
        // `table` may also be the path of a layout or a skeleton; it is simply the file the
        // maintainer has to open.
        problems_.push_back("\"" + std::string(table) + "\": " + message);
    }

    // Every table exists, parses and holds an array of rows; the readers report a row that is
    // not an object.
    void checkTables() {
        const ConfigDataCenter* config = ConfigDataCenter::getInstance();
        // Pairs each file name with the document parsed from it. A new table has to be added here,
        // or its loading is not checked.
        const std::pair<const char*, const rapidjson::Document*> tables[] = {
            {ConfigDataCenter::ANIMATION_FILE, config->animation()},
            {ConfigDataCenter::AVATAR_FILE, config->avatar()},
            {ConfigDataCenter::CANVAS_FILE, config->canvas()},
            {ConfigDataCenter::CHIPS_FILE, config->chips()},
            {ConfigDataCenter::CLOTH_FILE, config->cloth()},
            {ConfigDataCenter::CLOTH_CLASS_FILE, config->clothClass()},
            {ConfigDataCenter::DAILY_TASK_FILE, config->dailyTask()},
            {ConfigDataCenter::DECORATION_FILE, config->decoration()},
            {ConfigDataCenter::FASTENER_FILE, config->fastener()},
            {ConfigDataCenter::FITTING_ROOM_FILE, config->fittingRoom()},
            {ConfigDataCenter::GIFTBOX_FILE, config->giftbox()},
            {ConfigDataCenter::ITEM_FILE, config->item()},
            {ConfigDataCenter::LINES_FILE, config->lines()},
            {ConfigDataCenter::LOCALIZE_FILE, config->localize()},
            {ConfigDataCenter::LOGIN_REWARD_FILE, config->loginReward()},
            {ConfigDataCenter::MATERIAL_FILE, config->material()},
            {ConfigDataCenter::MESSAGE_FILE, config->message()},
            {ConfigDataCenter::PATH_FILE, config->path()},
            {ConfigDataCenter::ROLE_FILE, config->role()},
            {ConfigDataCenter::SHOWCASE_FILE, config->showcase()},
            {ConfigDataCenter::SKINS_FILE, config->skins()},
            {ConfigDataCenter::SOUND_FILE, config->sound()},
        };
        for (const auto& [file, document] : tables) {
            if (document == nullptr) {
                // A null document stands for both failures, so the message names both. The later
                // checks still run.
                report(file, "missing or not valid JSON");
            } else if (!document->IsArray() || document->Empty()) {
                // Reached for an object or a single value, and also for an empty array: checks
                // that walk the rows would find nothing wrong in a table without any.
                report(file, "not an array of rows");
            }
        }
    }

    // Rows that the screens name by id or key.
    void checkNamedIds() {
        // The ids are asked for one at a time, so the report names the very ones that are missing:
        // with rows 1 to 23 there is a single report, for cloth 24. Rows above the range are
        // accepted.
        for (int id = 1; id <= HALL_CLOTH_IDS; ++id) {
            if (!items_->getClothByID(id)) {
                report(ConfigDataCenter::CLOTH_FILE, "cloth %d (ordered by customers) has no row",
                       id);
            }
        }
        for (int id = 1; id <= HALL_FABRIC_IDS; ++id) {
            if (!items_->getMaterialModeById(id)) {
                report(ConfigDataCenter::MATERIAL_FILE,
                       "fabric %d (ordered by customers) has no row", id);
            }
        }
        for (int id = 1; id <= BUTTON_TRAY_IDS; ++id) {
            if (!items_->getFastenerByID(id)) {
                report(ConfigDataCenter::FASTENER_FILE, "fastener %d of the button tray has no row",
                       id);
            }
        }
        for (int id = 1; id <= STUDIO_BACKDROPS; ++id) {
            if (!items_->getCanvasByID(id)) {
                report(ConfigDataCenter::CANVAS_FILE, "backdrop %d of the photo studio has no row",
                       id);
            }
        }
        // Days are looked up by the plan's id, so a plan is found whatever its place in the table.
        // Plans after the last one asked for here are neither needed nor refused.
        for (int day = 1; day <= PLANNED_DAYS; ++day) {
            if (!items_->getTaskByID(day)) {
                report(ConfigDataCenter::DAILY_TASK_FILE, "day %d has no plan", day);
            }
        }
        for (int day = 1; day <= LOGIN_DAYS; ++day) {
            if (!items_->getLoginRewardByDay(day)) {
                report(ConfigDataCenter::LOGIN_REWARD_FILE, "login day %d has no reward", day);
            }
        }
        // The defaults are checked for their class as well as their presence, because papers and
        // boxes share one table and are told apart by class 0 and 1. Wallpapers and floors below
        // share theirs in the same way, so a default with the wrong class would be the wrong kind
        // of thing.
        expectClass(items_->getGiftboxByID(1), 0, ConfigDataCenter::GIFTBOX_FILE,
                    "paper 1 (the default)");
        expectClass(items_->getGiftboxByID(10), 1, ConfigDataCenter::GIFTBOX_FILE,
                    "box 10 (the default)");
        expectClass(items_->getSkinModelByID(1), 0, ConfigDataCenter::SKINS_FILE,
                    "wallpaper 1 (the default)");
        expectClass(items_->getSkinModelByID(7), 1, ConfigDataCenter::SKINS_FILE,
                    "floor 7 (the default)");
        for (int id : ANIMATION_IDS) {
            if (!AniList::getInstance()->getAniByID(id)) {
                report(ConfigDataCenter::ANIMATION_FILE,
                       "animation %d of the hint overlay has no row", id);
            }
        }
        for (int id : MESSAGE_IDS) {
            if (!MessageList::getInstance()->getMessageByID(id)) {
                report(ConfigDataCenter::MESSAGE_FILE, "message %d has no row", id);
            }
        }
        // The sound table is named as the culprit here because no other table asks for these ids;
        // for voices and props expectSound gets the table whose row names the sound.
        for (int id : SOUND_IDS) {
            expectSound(id, ConfigDataCenter::SOUND_FILE, "played by the game");
        }
        for (const char* key : LOCALISED_KEYS) {
            if (!items_->getLocalizeByKey(key)) {
                report(ConfigDataCenter::LOCALIZE_FILE, "key \"%s\" has no row", key);
            }
        }
    }

    // Reports one fault at most: the missing row, or else the wrong class. Null is a valid
    // argument, as the lookups' results are passed in untested. `what` opens the sentence:
    // wallpaper 1 with class 1 gives "wallpaper 1 (the default) is of class 1, not 0".
    void expectClass(const BaseModel* record, int classID, const char* table, const char* what) {
        if (record == nullptr) {
            report(table, "%s has no row", what);
        } else if (record->getClass() != classID) {
            report(table, "%s is of class %d, not %d", what, record->getClass(), classID);
        }
    }

    // `table` is the table to name in the report, the one whose row asks for the sound, and `what`
    // says who plays it. A prop's missing sound 70 is thus reported under the item table as "sound
    // 70 (sound of prop 5)", which leads to the row that holds the number.
    void expectSound(int id, const char* table, const char* what) {
        if (!SoundList::getInstance()->getSoundByID(id)) {
            report(table, "sound %d (%s) has no row in \"config/Sound.json\"", id, what);
        }
    }

    // The two conditions are independent, so one cloth can give two reports. The class is looked
    // up by the cloth's own class number, which means a class row may not be removed while a cloth
    // still uses it.
    void checkGarments() {
        for (const ClothModel* cloth : items_->getClothes()) {
            if (!items_->getClothClassByID(cloth->getClass())) {
                report(ConfigDataCenter::CLOTH_FILE,
                       "cloth %d: class %d has no row in \"config/ClothClass.json\"",
                       cloth->getID(), cloth->getClass());
            }
            if (cloth->getIronBlockCount() < 1) {
                report(ConfigDataCenter::CLOTH_FILE, "cloth %d has no iron block to iron",
                       cloth->getID());
            }
        }
    }

    // The garment render lays the big fabric over the cloth picture, centred, and takes the
    // fabric only where it covers the picture: every fabric must cover every cloth, and a
    // shadow lies centred on its cloth, so it is drawn on the same canvas. Sizes are compared
    // for the pictures drawn so far; a missing one is the content validator's to report.
    void checkGarmentPictures() {
        const char* clothTable = ConfigDataCenter::CLOTH_FILE;
        // Gathered in a first pass, so that each fabric can be compared with the cloths without
        // decoding their pictures again. A cloth enters the list when its preview could be read.
        std::vector<std::pair<int, engine::Size>> clothSizes;
        for (const ClothModel* cloth : items_->getClothes()) {
            const int id = cloth->getID();
            // An empty name is reported here, because it can never lead to a picture. A name whose
            // file is absent passes and is left out of the size comparisons below.
            requirePicture(clothTable, "cloth", id, "Preview", cloth->getPreview());
            requirePicture(clothTable, "cloth", id, "Shadow", cloth->getShadow());
            const std::optional<engine::Size> preview = drawnSize(cloth->getPreview());
            // Without the preview there is nothing to hold the shadow or the fabrics against, so
            // the cloth drops out of both comparisons.
            if (!preview) {
                continue;
            }
            const std::optional<engine::Size> shadow = drawnSize(cloth->getShadow());
            // An unread shadow is passed over; one that was read must match on both sides. A
            // shadow of 300 x 400 for a picture of 300 x 420 is reported, as centring it would
            // shift it by 10 against the cloth.
            if (shadow && *shadow != *preview) {
                report(clothTable, "cloth %d: its shadow is %g x %g, its picture %g x %g", id,
                       shadow->width, shadow->height, preview->width, preview->height);
            }
            clothSizes.emplace_back(id, *preview);
        }
        for (const MaterialModel* fabric : items_->getMaterialModels()) {
            const int id = fabric->getID();
            requirePicture(ConfigDataCenter::MATERIAL_FILE, "fabric", id, "BgFileBig",
                           fabric->getBgFileBig());
            const std::optional<engine::Size> big = drawnSize(fabric->getBgFileBig());
            if (!big) {
                continue;
            }
            for (const auto& [clothId, cloth] : clothSizes) {
                // The sides are compared separately. A fabric of 512 x 512 does not cover a cloth
                // of 400 x 600, although its area is larger.
                if (big->width < cloth.width || big->height < cloth.height) {
                    report(ConfigDataCenter::MATERIAL_FILE,
                           "fabric %d: its big picture (%g x %g) does not cover cloth %d "
                           "(%g x %g)",
                           id, big->width, big->height, clothId, cloth.width, cloth.height);
                    // One uncovered cloth is enough to show that the fabric is too small; without
                    // the break it would be reported again for each further cloth.
                    break;
                }
            }
        }
        const ConfigDataCenter* config = ConfigDataCenter::getInstance();
        // readAll builds the records afresh from the table, which gives a list to walk that
        // includes rows with a repeated id. The range expression keeps the returned vector alive
        // for the length of the loop.
        for (const auto& fastener :
             readAll<FastenerModel>(ConfigDataCenter::FASTENER_FILE, config->fastener())) {
            requirePicture(ConfigDataCenter::FASTENER_FILE, "fastener", fastener->getID(),
                           "AniIcon", fastener->getAniIcon());
        }
        for (const auto& decoration :
             readAll<DecorationModel>(ConfigDataCenter::DECORATION_FILE, config->decoration())) {
            requirePicture(ConfigDataCenter::DECORATION_FILE, "decoration", decoration->getID(),
                           "AniIcon", decoration->getAniIcon());
        }
    }

    // Looks at the name alone, not at the file. `field` is the column to open in the table, so it
    // has to be spelled as the table spells it.
    void requirePicture(const char* table, const char* what, int id, const char* field,
                        const std::string& picture) {
        if (picture.empty()) {
            report(table, "%s %d names no picture in \"%s\"", what, id, field);
        }
    }

    // The size of a picture that exists; none for a name not drawn yet.
    static std::optional<engine::Size> drawnSize(const std::string& picture) {
        // Testing for the file first keeps a picture that is not drawn yet away from the image
        // reader. That reader logs its failures, and checkConfigTables turns logged warnings into
        // problems.
        if (picture.empty() || !engine::FileUtils::getInstance()->isFileExist(picture)) {
            return std::nullopt;
        }
        engine::RefPtr<engine::Image> image =
            engine::RefPtr<engine::Image>::adopt(new engine::Image());
        if (!image->initWithImageFile(picture)) {
            return std::nullopt;  // the reader has logged why
        }
        return engine::Size(static_cast<float>(image->getWidth()),
                            static_cast<float>(image->getHeight()));
    }

    // Chalk lines or cut pieces: each row names a cloth, the pieces of a cloth are numbered 1 to
    // n, and every dot lies on the cloth's outline (the dot count + 1 is dot 1 again).
    template <class Piece>
    void checkPieces(const char* table, const rapidjson::Document* document, bool lines) {
        // Read once and then walked again for each cloth. The pieces keep the order of the table,
        // but nothing below depends on it.
        const std::vector<std::unique_ptr<Piece>> all = readAll<Piece>(table, document);
        for (const auto& piece : all) {
            // Pieces of an unknown cloth have to be caught here, since the loop over the cloths
            // below passes them by.
            if (!items_->getClothByID(piece->getID())) {
                report(table, "piece %d names cloth %d, which has no row", piece->getIndex(),
                       piece->getID());
            }
        }
        for (const ClothModel* cloth : items_->getClothes()) {
            // A cloth has one dot count for its chalk line and another for its cut outline;
            // `lines` picks the one these pieces refer to.
            const int dots = lines ? cloth->getLineCount() : cloth->getChipPointCount();
            std::set<int> indices;
            int count = 0;
            for (const auto& piece : all) {
                if (piece->getID() != cloth->getID()) {
                    continue;
                }
                ++count;
                // The set drops repeats while `count` does not, and the numbering test below rests
                // on that difference: pieces 1, 2, 2 give a count of 3 but the set {1, 2}.
                indices.insert(piece->getIndex());
                if (piece->getDotsList().empty()) {
                    report(table, "cloth %d piece %d has no dots", cloth->getID(),
                           piece->getIndex());
                }
                for (int dot : piece->getDotsList()) {
                    // Dots count from 1. On an outline of 12 dots, 1 to 13 pass, with 13 closing
                    // the outline, while 0 and 14 are reported.
                    if (dot < 1 || dot > dots + 1) {
                        report(table, "cloth %d piece %d: dot %d is not on the outline of %d dots",
                               cloth->getID(), piece->getIndex(), dot, dots);
                    }
                }
            }
            // A cloth without chalk lines is accepted, but one without cut pieces is not, which is
            // why `lines` is tested.
            if (!lines && count == 0) {
                report(table, "cloth %d has no piece to cut out", cloth->getID());
            }
            // Looking for the numbers 1 to count is enough to find gaps, repeats and numbers out
            // of range alike. Since there are count pieces, each number can be present only if
            // none is used twice or lies outside: pieces 1 and 3 give a count of 2, and 2 is
            // missing. With no pieces the loop does not run.
            for (int index = 1; index <= count; ++index) {
                if (!indices.count(index)) {
                    report(table, "cloth %d: its %d pieces are not numbered 1 to %d",
                           cloth->getID(), count, count);
                    // The message speaks of the cloth's numbering as a whole, so a second missing
                    // number would only repeat it.
                    break;
                }
            }
        }
    }

    // Splits the roles by id: those below TAILOR_ROLES must be tailoring customers with a figure
    // and measures, the rest must not be of that type. Once the rows are checked, the sounds named
    // by roles and by props are looked up. A missing role has its report here, and the later
    // checks that step over a null role rely on this.
    void checkRoles() {
        for (int id = 0; id < ROLES; ++id) {
            const RoleModel* role = items_->getRoleByID(id);
            if (role == nullptr) {
                report(ConfigDataCenter::ROLE_FILE, "role %d has no row", id);
                continue;
            }
            // The id decides what a role has to be, and the row is measured against it. The type
            // in the row is not trusted to say which rules apply.
            const bool tailor = id < TAILOR_ROLES;
            if (tailor && role->getRoleType() != ROLE_TYPE_TAILOR) {
                report(ConfigDataCenter::ROLE_FILE, "role %d orders garments but has role type %d",
                       id, role->getRoleType());
            }
            if (!tailor && role->getRoleType() == ROLE_TYPE_TAILOR) {
                report(ConfigDataCenter::ROLE_FILE, "role %d is a courier but has role type 0", id);
            }
            if (tailor && role->getModelConfig().empty()) {
                report(ConfigDataCenter::ROLE_FILE, "role %d has no dressing figure", id);
            }
            // More measures than needed are accepted; fewer would leave one of the five body lines
            // without a value.
            if (tailor && role->getModelSize().size() < MEASURES) {
                report(ConfigDataCenter::ROLE_FILE, "role %d has %zu measures, not %d", id,
                       role->getModelSize().size(), MEASURES);
            }
        }
        // The list is built from roles that exist, so a missing role causes no further reports
        // here. Each sound comes with the label that expectSound puts in brackets.
        for (const auto& [id, what] : roleSoundsOf()) {
            expectSound(id, ConfigDataCenter::ROLE_FILE, what.c_str());
        }
        for (const auto& [id, what] : propSoundsOf()) {
            expectSound(id, ConfigDataCenter::ITEM_FILE, what.c_str());
        }
    }

    // Collects the ten sound ids of each existing role, together with a label such as "voice of
    // role 2". Ids are not made unique: a sound used by two roles is looked up twice and, when
    // missing, reported for both, so that both rows can be corrected.
    std::vector<std::pair<int, std::string>> roleSoundsOf() const {
        std::vector<std::pair<int, std::string>> sounds;
        for (int id = 0; id < ROLES; ++id) {
            if (const RoleModel* role = items_->getRoleByID(id)) {
                const std::string who = "voice of role " + std::to_string(id);
                // getSoundIDDispair and getDespairSoundID are two getters with similar names; the
                // ids of both are checked. A further sound getter has to be added to this list by
                // hand.
                for (int sound :
                     {role->getSoundIDHappy(), role->getSoundIDDispair(), role->getClick1SoundID(),
                      role->getClick2SoundID(), role->getComplete1SoundID(),
                      role->getComplete2SoundID(), role->getComplete3SoundID(),
                      role->getHelpSoundID(), role->getLeaveSoundID(), role->getDespairSoundID()}) {
                    sounds.emplace_back(sound, who);
                }
            }
        }
        return sounds;
    }

    // A prop names a list of sounds rather than fixed ones, so a prop with three gives three
    // entries and a prop with none gives no entry. The props come from the table's rows, which
    // also brings in those with a repeated id.
    std::vector<std::pair<int, std::string>> propSoundsOf() const {
        std::vector<std::pair<int, std::string>> sounds;
        for (const auto& prop : readAll<PropModel>(ConfigDataCenter::ITEM_FILE,
                                                   ConfigDataCenter::getInstance()->item())) {
            for (int sound : prop->getSoundID()) {
                sounds.emplace_back(sound, "sound of prop " + std::to_string(prop->getID()));
            }
        }
        return sounds;
    }

    // Each day seats between one and four customers, and has an order for every one of them;
    // the scripted orders name existing cloths and fabrics.
    void checkDays() {
        for (const TaskModel* task : items_->getTaskList()) {
            const int count = task->getCustomCount();
            // Zero customers are a fault as well as five, because both ends of the range are
            // tested. The method goes on with the day's orders either way, so one day can give
            // several reports.
            if (count < 1 || count > HALL_SEATS) {
                report(ConfigDataCenter::DAILY_TASK_FILE,
                       "day %d: %d customers, but the hall seats 1 to %d", task->getID(), count,
                       HALL_SEATS);
            }
            const std::vector<TaskModel::ClothOrder> orders = task->getClothData();
            // More orders than customers are accepted. The cast keeps the comparison signed; with
            // an unsigned one a negative count from the table would turn into a huge number.
            if (static_cast<int>(orders.size()) < count) {
                report(ConfigDataCenter::DAILY_TASK_FILE,
                       "day %d: %zu orders for %d customers (the others order nothing)",
                       task->getID(), orders.size(), count);
            }
            for (size_t k = 0; k < orders.size(); ++k) {
                // On a day that shows the courier, the last customer is the courier and orders no
                // garment. With 3 customers, k = 2 is that entry, so its pair is not read as a
                // cloth and a fabric.
                const bool courier = task->getIsShowExpress() && static_cast<int>(k) == count - 1;
                // The pairs are looked up just on controlled days, whose orders are scripted. On
                // other days the number of pairs is checked above, but not what they hold.
                if (courier || !task->getIsControl()) {
                    continue;
                }
                // The first number of an order is the cloth and the second the fabric; both are
                // looked up, so a faulty pair gives two reports. Reports count orders from 1,
                // hence k + 1 below.
                const auto [cloth, fabric] = orders[k];
                if (!items_->getClothByID(cloth)) {
                    report(ConfigDataCenter::DAILY_TASK_FILE,
                           "day %d order %zu: cloth %d has no row", task->getID(), k + 1, cloth);
                }
                if (!items_->getMaterialModeById(fabric)) {
                    report(ConfigDataCenter::DAILY_TASK_FILE,
                           "day %d order %zu: fabric %d has no row", task->getID(), k + 1, fabric);
                }
            }
        }
    }

    // The bonus type says which table the bonus id belongs to, so the same id can be right for one
    // type and wrong for another. Id 5 is looked up among the avatar items for type 1 and among
    // the skins for type 2.
    void checkRewards() {
        for (const LoginRewardModel* reward : items_->getLoginRewardList()) {
            switch (reward->getBonusType()) {
                // This type refers to no row, so its bonus id is not looked at.
                case 0:
                    break;
                case 1:
                    if (!items_->getAvatarByID(reward->getBonusID())) {
                        report(ConfigDataCenter::LOGIN_REWARD_FILE,
                               "day %d: avatar item %d has no row", reward->getID(),
                               reward->getBonusID());
                    }
                    break;
                case 2:
                    if (!items_->getSkinModelByID(reward->getBonusID())) {
                        report(ConfigDataCenter::LOGIN_REWARD_FILE, "day %d: skin %d has no row",
                               reward->getID(), reward->getBonusID());
                    }
                    break;
                default:
                    // A new bonus type needs a case of its own above, with the lookup for its id;
                    // until then its rows are reported here.
                    report(ConfigDataCenter::LOGIN_REWARD_FILE, "day %d: unknown bonus type %d",
                           reward->getID(), reward->getBonusType());
            }
        }
    }

    // The hall's ways in and out exist, visit dots of the path layout, and end standing.
    void checkPaths() {
        const rapidjson::Document* document = ConfigDataCenter::getInstance()->path();
        // checkTables has already reported such a table. Going on would add a report of missing
        // steps for each of the ten paths.
        if (document == nullptr || !document->IsArray()) {
            return;
        }
        const char* table = ConfigDataCenter::PATH_FILE;
        // The inner map is ordered by index, so the steps come out in walking order whatever the
        // order of the rows. The test of the last step below relies on that.
        std::map<int, std::map<int, int>> actionsByIndex;  // path -> index -> action
        // The names a step may use. That the layout really holds these dots is a separate matter,
        // left to checkPathDots.
        std::set<std::string> dots;
        for (int n = 1; n <= PATH_DOTS; ++n) {
            dots.insert("Dot_" + std::to_string(n));
        }
        RecordReader::forEachRow(document, table, [&](const rapidjson::Value& step) {
            const RecordReader read(step, table);
            const int path = read.integer("PathID");
            const int index = read.integer("Index");
            const int action = read.integer("Action");
            // A row without a dot gets the empty name, which is not in the set, so it is reported
            // below instead of passing unseen.
            const std::string dot = read.text("Dot").value_or("");
            // The lookup creates the path's entry when its first step is read, and that entry is
            // what tells later that the path exists. emplace keeps the first of two steps with one
            // number and says by its bool that the second was refused.
            if (!actionsByIndex[path].emplace(index, action).second) {
                report(table, "path %d has two steps numbered %d", path, index);
            }
            if (!dots.count(dot)) {
                report(table, "path %d step %d: \"%s\" is not a dot of the hall", path, index,
                       dot.c_str());
            }
        });
        // Starts from the ids that are needed, not from those in the table, since a path without
        // rows would not appear there. Further paths get no test of their length or ending.
        for (int path = 1; path <= PATH_IDS; ++path) {
            auto found = actionsByIndex.find(path);
            if (found == actionsByIndex.end()) {
                report(table, "path %d (walked by the hall's customers) has no steps", path);
            } else if (found->second.size() < 2) {
                // Steps are counted after repeats have been dropped: two rows that both carry
                // Index 1 make a single step.
                report(table, "path %d has a single step", path);
            } else if (found->second.rbegin()->second == PATH_ACTION_WALK) {
                // rbegin is the step with the highest index. The indices need not be consecutive:
                // with steps 10, 20 and 30 it is the action of step 30 that counts.
                report(table, "path %d ends with a walk, which is never carried out", path);
            }
        }
    }

    // A layout file as the game reads it; null after a report when it is missing or faulty.
    std::optional<engine::ui::LayoutDescription> layoutOf(const char* file) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // Tested apart from parsing, so that an absent file is reported as missing and not as a
        // layout with faults.
        if (!files->isFileExist(file)) {
            report(file, "missing");
            return std::nullopt;
        }
        engine::ui::LayoutParseResult parsed =
            engine::ui::parseLayout(files->getStringFromFile(file), file);
        // The parser's faults are stored as they come, without the prefix that report adds; the
        // parser is given the file's name for its messages.
        for (const std::string& fault : parsed.faults) {
            problems_.push_back(fault);
        }
        // A layout that could be read is handed on even if it has faults, so its widgets are
        // checked in the same run. Callers have to test for an empty result. The move is written
        // out because returning a member of a local would otherwise copy the whole tree.
        return std::move(parsed.layout);
    }

    // The first node of that name below (and including) node, depth first; null when none.
    static const engine::ui::NodeDescription* findNode(const engine::ui::NodeDescription& node,
                                                       const std::string& name) {
        // The result points into the tree passed in, so the layout must outlive it. A second node
        // of the same name is hidden by the first; that is why checks of repeated names first find
        // a container and search below it. A node that has the name itself is returned before its
        // children are looked at.
        if (node.name == name) {
            return &node;
        }
        for (const engine::ui::NodeDescription& child : node.children) {
            if (const engine::ui::NodeDescription* found = findNode(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    // The paths walk between the dots "Dot_1" to "Dot_20" of the hall's path layout.
    void checkPathDots() {
        const auto layout = layoutOf(PathList::LAYOUT_FILE);
        if (!layout) {
            return;
        }
        // Takes the count and the names from PathList, while checkPaths uses the constant
        // PATH_DOTS. A change in the number of dots therefore touches both places.
        for (int n = 1; n <= PathList::DOT_COUNT; ++n) {
            if (findNode(layout->root, PathList::dotName(n)) == nullptr) {
                report(PathList::LAYOUT_FILE, "no dot \"%s\"", PathList::dotName(n).c_str());
            }
        }
    }

    // Reports each required widget missing from root (or from the widget it must sit inside) or
    // of the wrong kind; a missing container is reported as a widget of its own.
    template <size_t N>
    void checkWidgets(const char* file, const engine::ui::NodeDescription& root,
                      const RequiredWidget (&widgets)[N]) {
        for (const RequiredWidget& widget : widgets) {
            const engine::ui::NodeDescription* within = &root;
            // With an empty `inside` the left test ends the evaluation and `within` stays at the
            // root. Otherwise `within` becomes the container, and the search below is confined to
            // its subtree. The order of the two tests matters, since a lookup of the empty name
            // would overwrite the root.
            if (*widget.inside != '\0' && (within = findNode(root, widget.inside)) == nullptr) {
                continue;
            }
            // The first match decides. If a node with the right name but the wrong kind comes
            // first, it is reported even when a fitting one follows, just as a lookup by name
            // would find the first.
            const engine::ui::NodeDescription* found = findNode(*within, widget.name);
            if (found == nullptr) {
                // For "Panel_Coin" in the register this reads: no widget "Panel_Coin" in
                // Panel_Box. Without a container the last two strings are empty and the sentence
                // ends after the name.
                report(file, "no widget \"%s\"%s%s", widget.name, *widget.inside ? " in " : "",
                       widget.inside);
            } else if (found->kind != widget.kind) {
                report(file, "widget \"%s\" is of the wrong kind", widget.name);
            }
        }
    }

    // The layout comes first, and when it cannot be read the method ends there; the parcel icon is
    // then looked for in a later run, once the layout is back.
    void checkCustomerBubble() {
        const char* file = RoleArmature::DIALOG_LAYOUT_FILE;
        const auto layout = layoutOf(file);
        if (!layout) {
            return;
        }
        checkWidgets(file, layout->root, BUBBLE_WIDGETS);
        if (!engine::FileUtils::getInstance()->isFileExist(RoleArmature::EXPRESS_ICON)) {
            report(file, "the parcel icon \"%s\" is missing", RoleArmature::EXPRESS_ICON);
        }
    }

    // The register's layout has every widget it looks up, three slots in each compartment and
    // four bills and four coins; its skeleton has every animation it plays.
    void checkCashRegister() {
        const char* file = CheckOutForm::LAYOUT_FILE;
        // A layout that cannot be read skips this block alone. The money pictures and the skeleton
        // are independent of it and are checked in the same run.
        if (const auto layout = layoutOf(file)) {
            checkWidgets(file, layout->root, REGISTER_WIDGETS);
            // Checks a numbered row of images inside one panel. The names start again at
            // "Img_Dot1" in each panel, so the search has to begin at the panel and not at the
            // root, where the first panel's dots would answer for the others. A missing panel
            // gives one report instead of one for each dot.
            auto requireDots = [&](const std::string& panel, int count) {
                const engine::ui::NodeDescription* within = findNode(layout->root, panel);
                if (within == nullptr) {
                    report(file, "no widget \"%s\"", panel.c_str());
                    return;
                }
                for (int n = 1; n <= count; ++n) {
                    const std::string dot = "Img_Dot" + std::to_string(n);
                    const engine::ui::NodeDescription* found = findNode(*within, dot);
                    if (found == nullptr || found->kind != engine::ui::WidgetKind::ImageView) {
                        report(file, "no image \"%s\" in \"%s\"", dot.c_str(), panel.c_str());
                    }
                }
            };
            // Compartments are numbered from 1 in the layout, while the kinds of money below count
            // from 0; BOX_COUNT bounds both loops.
            for (int box = 1; box <= CheckOutForm::BOX_COUNT; ++box) {
                requireDots("Panel_Box_" + std::to_string(box), CheckOutForm::SLOTS_PER_BOX);
            }
            requireDots("Panel_Paper", CheckOutForm::PIECES_PER_KIND);
            requireDots("Panel_Coin", CheckOutForm::PIECES_PER_KIND);
        }
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // There is one kind of money for each compartment, so the number of compartments also
        // serves as the number of pictures to look for.
        for (int kind = 0; kind < CheckOutForm::BOX_COUNT; ++kind) {
            if (!files->isFileExist(CheckOutForm::moneyImage(kind))) {
                report(file, "the money picture \"%s\" is missing", CheckOutForm::moneyImage(kind));
            }
        }
        const char* json = CheckOutForm::REGISTER_JSON;
        const char* atlasFile = CheckOutForm::REGISTER_ATLAS;
        // Both files are needed, because the skeleton is parsed against its atlas. The report
        // stands under the skeleton's name and mentions the atlas, as either may be the one that
        // is absent.
        if (!files->isFileExist(json) || !files->isFileExist(atlasFile)) {
            report(json, "the register's skeleton or its atlas \"%s\" is missing", atlasFile);
            return;
        }
        // The atlas has to be parsed before the skeleton, which takes it as an argument. Both
        // calls also get their file's name.
        auto atlas = engine::TextureAtlas::parse(files->getStringFromFile(atlasFile), atlasFile);
        auto skeleton =
            engine::SkeletonData::parse(files->getStringFromFile(json), atlas, 1.0f, json);
        if (skeleton == nullptr) {
            report(json, "not a skeleton");
            return;
        }
        for (const char* name : REGISTER_ANIMATIONS) {
            const engine::AnimationData* animation = skeleton->findAnimation(name);
            if (animation == nullptr) {
                report(json, "no animation \"%s\"", name);
            } else if (animation->duration <= 0.0f) {
                // Finding the name is not enough: an animation that is there with a duration of 0
                // is reported too, with its own message, since it would show nothing when played.
                report(json, "animation \"%s\" lasts no time", name);
            }
        }
    }

    // The show window's layout has every widget it looks up and four spots of each kind on
    // the glass, and its dust picture is there.
    void checkShowWindow() {
        const char* file = ShowWindowForm::LAYOUT_FILE;
        if (const auto layout = layoutOf(file)) {
            checkWidgets(file, layout->root, SHOW_WINDOW_WIDGETS);
            // When the panel is missing, the widget list above has reported it, and the eight
            // spots are not reported one by one on top of that.
            if (const engine::ui::NodeDescription* glass = findNode(layout->root, "Panel_Dirty")) {
                // Both kinds of spot lie in the same panel and have the same count, so the prefix
                // alone tells them apart: "Img_Water_1" and "Img_Dirty_1" are different spots.
                for (const char* prefix : {"Img_Water_", "Img_Dirty_"}) {
                    for (int n = 1; n <= ShowWindowForm::SPOT_COUNT; ++n) {
                        const std::string spot = prefix + std::to_string(n);
                        const engine::ui::NodeDescription* found = findNode(*glass, spot);
                        if (found == nullptr || found->kind != engine::ui::WidgetKind::ImageView) {
                            report(file, "no spot \"%s\" in \"Panel_Dirty\"", spot.c_str());
                        }
                    }
                }
            }
        }
        // Outside the block for the layout, so the picture is looked for even when the layout
        // cannot be read.
        if (!engine::FileUtils::getInstance()->isFileExist(ShowWindowForm::DIRT_IMAGE)) {
            report(file, "the dust picture \"%s\" is missing", ShowWindowForm::DIRT_IMAGE);
        }
    }

    // The tidy room's layout has every widget it looks up, a drop picture on each hanger, six
    // clothes on the laundry tray, an item on the hat tray for every hat a visit can bring and
    // a peg for every wall hat's Index; its table has enough records of each class to draw from.
    void checkTidyRoom() {
        const char* table = ConfigDataCenter::FITTING_ROOM_FILE;
        // The table is checked before the layout because it does not depend on it, and a layout
        // that cannot be read ends the method. A class with no records has a count of 0 and is
        // reported like one that has too few.
        for (const auto& [classID, least] : TIDY_ROOM_MIN_RECORDS) {
            const size_t count = items_->getFittingRoomByClass(classID).size();
            if (count < static_cast<size_t>(least)) {
                report(table, "class %d holds %zu records; the tidy room needs at least %d",
                       classID, count, least);
            }
        }
        const char* file = TidyRoomForm::LAYOUT_FILE;
        const auto layout = layoutOf(file);
        if (!layout) {
            return;
        }
        checkWidgets(file, layout->root, TIDY_ROOM_WIDGETS);
        // Gives the same report whether the parent, the image or the right kind is what is
        // missing. The parent is found from the root and the image below it, which matters because
        // names such as "Img_Item_1" are used in more than one tray.
        auto requireImage = [&](const char* parent, const std::string& name) {
            const engine::ui::NodeDescription* within = findNode(layout->root, parent);
            const engine::ui::NodeDescription* found =
                within != nullptr ? findNode(*within, name) : nullptr;
            if (found == nullptr || found->kind != engine::ui::WidgetKind::ImageView) {
                report(file, "no image \"%s\" in \"%s\"", name.c_str(), parent);
            }
        };
        // Both entries deduce to the same pair of a C string and an int, as the braced list
        // requires. Another row of hangers would need just one more pair here.
        for (const auto& [prefix, count] :
             {std::pair{"Img_Hanger_", TidyRoomForm::HANGER_COUNT},
              std::pair{"Img_StandHanger_", TidyRoomForm::STAND_HANGER_COUNT}}) {
            for (int n = 1; n <= count; ++n) {
                const std::string hanger = prefix + std::to_string(n);
                requireImage("Panel_Content", hanger);
                // The drop picture has the same name in each hanger, so the hanger itself is the
                // parent to search. If the hanger is missing, this call reports as well, and two
                // reports point to one cause.
                requireImage(hanger.c_str(), "Img_HoldPace");
            }
        }
        for (int n = 1; n <= TidyRoomForm::CLOTH_TRAY_ITEMS; ++n) {
            requireImage("Panel_Cloth", "Img_Item_" + std::to_string(n));
        }
        const std::vector<FittingRoomModel*> wallHats =
            items_->getFittingRoomByClass(TidyRoomForm::TIDY_CLASS_WALL_HAT);
        // The hat tray needs room for the hats drawn in a visit plus the whole of the wall class.
        // If a visit draws 2 hats and the table holds 4 wall hats, "Img_Item_1" to "Img_Item_6"
        // must be there; adding a wall hat to the table thus calls for another item in the layout.
        const int hats = TidyRoomForm::HEAD_HATS_PER_VISIT + static_cast<int>(wallHats.size());
        for (int n = 1; n <= hats; ++n) {
            requireImage("Panel_Hat", "Img_Item_" + std::to_string(n));
        }
        // Pegs go by the hat's Index, not by its id or its place in the list. A hat with Index 3
        // needs "Img_Needle_3", so a change of Index in the table can call for a change in the
        // layout.
        for (const FittingRoomModel* hat : wallHats) {
            requireImage("Img_Tray_Wall", "Img_Needle_" + std::to_string(hat->getIndex()));
        }
    }

    // The fitting room's layout has every widget it looks up, a row of each tray with its
    // picture and badges and the board's ten texts; each tailoring customer's figure has its
    // pieces and five lines, each with two dots far enough apart that a stroke drawn the wrong
    // way round cannot reach both.
    void checkFittingRoom() {
        const char* file = FittingRoomForm::LAYOUT_FILE;
        if (const auto layout = layoutOf(file)) {
            checkWidgets(file, layout->root, FITTING_ROOM_WIDGETS);
            for (const char* trayName : {"Img_Tools_List", "Img_Tools_List_Material"}) {
                // Each lookup passes a null on to the next, so a missing tray, list or row ends in
                // the one test below and gives a single report.
                const engine::ui::NodeDescription* tray = findNode(layout->root, trayName);
                const engine::ui::NodeDescription* list =
                    tray != nullptr ? findNode(*tray, "ListView_1") : nullptr;
                const engine::ui::NodeDescription* row =
                    list != nullptr ? findNode(*list, "Panel_Row_Item") : nullptr;
                // The list's kind is tested because a plain panel of the same name would be found
                // as well. `row` can be set only when the list was found, so it needs no test of
                // its own for that.
                if (list == nullptr || list->kind != engine::ui::WidgetKind::ListView ||
                    row == nullptr) {
                    report(file, "\"%s\" has no list \"ListView_1\" with a \"Panel_Row_Item\"",
                           trayName);
                    // Goes on to the other tray; without a row there is nowhere to look for the
                    // pictures.
                    continue;
                }
                std::vector<const char*> parts = {"Img_Icon", "Img_Lock", "Img_Video"};
                // The comparison goes through std::string because == between two C strings
                // compares addresses, not text.
                if (std::string(trayName) == "Img_Tools_List_Material") {
                    parts.push_back("Img_Item");
                }
                for (const char* part : parts) {
                    const engine::ui::NodeDescription* found = findNode(*row, part);
                    if (found == nullptr || found->kind != engine::ui::WidgetKind::ImageView) {
                        report(file, "the row of \"%s\" has no image \"%s\"", trayName, part);
                    }
                }
            }
            // A missing board is in the widget list above and has been reported there, so its
            // texts are passed over.
            if (const engine::ui::NodeDescription* board =
                    findNode(layout->root, "Img_FittingBoard")) {
                for (int n = 1; n <= FittingRoomForm::LINE_COUNT; ++n) {
                    // Each line has two texts on the board: for n = 1 they are "Txt_Line_1" and
                    // "Txt_Line_Name_1". The names have to be exact, since findNode compares the
                    // whole name and the one does not match the other.
                    for (const std::string& name :
                         {"Txt_Line_" + std::to_string(n), "Txt_Line_Name_" + std::to_string(n)}) {
                        const engine::ui::NodeDescription* found = findNode(*board, name);
                        if (found == nullptr || found->kind != engine::ui::WidgetKind::Text) {
                            report(file, "the board has no text \"%s\"", name.c_str());
                        }
                    }
                }
            }
        }
        // Just the roles that order garments have a figure to measure, so the couriers are left
        // out.
        for (int id = 0; id < TAILOR_ROLES; ++id) {
            const RoleModel* role = items_->getRoleByID(id);
            if (role == nullptr || role->getModelConfig().empty()) {
                continue;  // checkRoles reports it
            }
            // Kept in a named string, because the reports below take c_str() pointers from it and
            // these must stay valid through the loop.
            const std::string figureFile = role->getModelConfig();
            const auto figure = layoutOf(figureFile.c_str());
            if (!figure) {
                continue;
            }
            checkWidgets(figureFile.c_str(), figure->root, FIGURE_WIDGETS);
            const engine::ui::NodeDescription* lines = findNode(figure->root, "Panel_Line");
            // The test of `lines` stands in the loop's condition so that a figure without
            // "Panel_Line", already reported from the widget list, ends the loop at once.
            for (int n = 1; n <= FittingRoomForm::LINE_COUNT && lines != nullptr; ++n) {
                const std::string name = "Line_" + std::to_string(n);
                const engine::ui::NodeDescription* line = findNode(*lines, name);
                const engine::ui::NodeDescription* first =
                    line != nullptr ? findNode(*line, "Dot_1") : nullptr;
                const engine::ui::NodeDescription* second =
                    line != nullptr ? findNode(*line, "Dot_2") : nullptr;
                if (first == nullptr || second == nullptr) {
                    report(figureFile.c_str(), "no line \"%s\" with \"Dot_1\" and \"Dot_2\"",
                           name.c_str());
                } else if (first->position.distance(second->position) *
                               FittingRoomForm::FIGURE_SCALE_MEASURE <
                           FittingRoomForm::STROKE_REACH) {
                    // The distance in the layout is first scaled to the size at which the figure
                    // is measured. If that scale were 0.5 and the reach 60, dots 100 apart would
                    // be 50 apart on the screen and be reported; dots 120 apart would just pass,
                    // as an equal distance is accepted.
                    report(figureFile.c_str(),
                           "the dots of \"%s\" lie too close: a stroke from \"Dot_2\" to "
                           "\"Dot_1\" would count",
                           name.c_str());
                }
            }
        }
    }

    // Every role's skeleton loads with its skin and every animation a customer plays.
    void checkCustomerSkeletons() {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        for (int id = 0; id < ROLES; ++id) {
            const RoleModel* role = items_->getRoleByID(id);
            if (role == nullptr) {
                continue;  // reported with the roles
            }
            const std::string json = role->getJsonFile();
            const std::string atlasFile = role->getAtlasFile();
            if (!files->isFileExist(json) || !files->isFileExist(atlasFile)) {
                // The report stands under the role table because the role's row names both files;
                // either the row or the files may have to change.
                report(ConfigDataCenter::ROLE_FILE,
                       "role %d: skeleton \"%s\" or atlas \"%s\" is missing", id, json.c_str(),
                       atlasFile.c_str());
                continue;
            }
            auto atlas =
                engine::TextureAtlas::parse(files->getStringFromFile(atlasFile), atlasFile);
            auto skeleton =
                engine::SkeletonData::parse(files->getStringFromFile(json), atlas, 1.0f, json);
            if (skeleton == nullptr) {
                report(ConfigDataCenter::ROLE_FILE, "role %d: \"%s\" is not a skeleton", id,
                       json.c_str());
                // Without a skeleton there is neither a skin nor an animation to look up, so the
                // next role follows.
                continue;
            }
            // A missing skin does not end the role's checks: the animations belong to the skeleton
            // and are looked up all the same.
            if (skeleton->findSkin(role->getSkinName()) == nullptr) {
                report(ConfigDataCenter::ROLE_FILE, "role %d: \"%s\" has no skin \"%s\"", id,
                       json.c_str(), role->getSkinName().c_str());
            }
            // All the roles are held to the same list, couriers included, so an animation added to
            // it is required of each skeleton.
            for (const char* name : CUSTOMER_ANIMATIONS) {
                const engine::AnimationData* animation = skeleton->findAnimation(name);
                if (animation == nullptr) {
                    report(ConfigDataCenter::ROLE_FILE, "role %d: \"%s\" has no animation \"%s\"",
                           id, json.c_str(), name);
                } else if (animation->duration <= 0.0f) {
                    // A duration of 0 is reported separately from a missing animation, because
                    // here the name is right and the content of the animation has to change.
                    report(ConfigDataCenter::ROLE_FILE,
                           "role %d: \"%s\" animation \"%s\" lasts no time", id, json.c_str(),
                           name);
                }
            }
        }
    }

    // Every widget a layout file must hold for the hall, its cards and its avatar.
    void checkLayoutWidgets(const char* file, std::initializer_list<const char*> names,
                            std::initializer_list<const char*> animations) {
        const auto layout = layoutOf(file);
        if (!layout) {
            return;
        }
        // Tests that a widget of the name is somewhere in the tree, without regard to its kind or
        // its container. Where these matter, checkWidgets is the one to use.
        for (const char* name : names) {
            if (findNode(layout->root, name) == nullptr) {
                report(file, "no widget \"%s\"", name);
            }
        }
        // These are animations of the layout's own timeline, not of a skeleton. An empty list, as
        // for the two cards, makes the loop do nothing.
        for (const char* animation : animations) {
            const auto& list = layout->timeline.animations;
            if (std::none_of(list.begin(), list.end(),
                             [animation](const auto& a) { return a.name == animation; })) {
                report(file, "no timeline animation \"%s\"", animation);
            }
        }
        // What follows applies to the hall alone. The file is recognised by its path, so this text
        // has to stay the same as the path that checkHallLayouts passes; otherwise the checks
        // below would silently not run.
        if (std::string(file) != "ui/UI_Hall.csb") {
            return;
        }
        // The morning's spots: each spot panel holds "<prefix>1" to "<prefix>n", one a child,
        // and the water panel at least one, or the chore would end at the first move.
        for (const auto& [panelName, prefix] :
             {std::pair{"Panel_Water", "Img_Water_"}, std::pair{"Panel_Dirty", "Img_Dirty_"}}) {
            const engine::ui::NodeDescription* panel = findNode(layout->root, panelName);
            if (panel == nullptr) {
                // Both panels are among the names that checkHallLayouts asks for, so a missing one
                // has been reported above.
                continue;
            }
            // The number of children sets the names to expect. A panel with 3 children must hold
            // "Img_Water_1" to "Img_Water_3"; if the third is called "Img_Water_5", then
            // "Img_Water_3" is missing and reported. A child that is not a spot upsets the count
            // in the same way.
            for (size_t i = 1; i <= panel->children.size(); ++i) {
                const std::string spot = prefix + std::to_string(i);
                if (findNode(*panel, spot) == nullptr) {
                    report(file, "\"%s\" holds %zu children but no \"%s\"", panelName,
                           panel->children.size(), spot.c_str());
                }
            }
            // An empty panel has to be tested separately, since the loop above does not run for it
            // and would report nothing.
            if (std::string(panelName) == "Panel_Water" && panel->children.empty()) {
                report(file, "\"Panel_Water\" holds no spot");
            }
        }
        for (const char* tool : {"Img_Mop", "Img_Cleaner"}) {
            const engine::ui::NodeDescription* found = findNode(layout->root, tool);
            for (const char* part : {"Panel_Collision", "Particle_Prop"}) {
                // A tool that is missing itself was reported from the list of names, so its parts
                // are asked for only when it was found. They are sought below the tool because
                // both tools use the same part names.
                if (found != nullptr && findNode(*found, part) == nullptr) {
                    report(file, "\"%s\" has no \"%s\"", tool, part);
                }
            }
        }
    }

    // Lists what the hall, its two cards and the avatar look up in their layouts: first the
    // widgets, then the timeline animations. The hall's path also sets off the checks of the spots
    // and the tools inside checkLayoutWidgets. A widget that a screen starts to look up has to be
    // added to its list here.
    void checkHallLayouts() {
        checkLayoutWidgets(
            "ui/UI_Hall.csb",
            {"Panel_Game",        "Panel_Pop",     "Panel_Cleaning", "Panel_Dirty",
             "Panel_Water",       "Img_Cleaner",   "Img_Mop",        "Img_Dot1_Prop",
             "Img_Dot2_Prop",     "Img_Floor",     "Img_Road",       "Img_Door",
             "Img_Wallpager",     "Img_Waiter",    "Panel_Touch",    "Panel_Test_1",
             "Panel_Touch_Clock", "Panel_Avatar",  "Panel_Window",   "Panel_Showcase",
             "Panel_Tidyup",      "Panel_Touch_1", "Panel_Touch_2",  "Panel_Touch_3",
             "Panel_Touch_4"},
            {"aniOpenDoor", "aniCloseDoor", "aniCloseDoorStand"});
        checkLayoutWidgets("ui/UI_CheckIn.csb",
                           {"Img_Center", "Panel_Bg", "Img_Dot1", "Img_Dot2", "Img_CheckIn_Page",
                            "Label_CheckIn_Time", "Label_CheckOut_Time", "Img_CheckIn"},
                           {});
        checkLayoutWidgets("ui/UI_Hall_NewDay.csb",
                           {"Img_Center", "Panel_Bg", "Panel_Board", "Panel_Board_Up", "Img_Title",
                            "Panel_Board_Down", "Img_Close"},
                           {});
        checkLayoutWidgets("ui/Node_Avatar.csb",
                           {"Img_Avatar_0", "Img_Avatar_1", "Img_Avatar_2", "Img_Avatar_3",
                            "Img_Avatar_4", "Img_Avatar_5"},
                           {"ani_Stand", "ani_Speak"});
    }

    // One entry for checkSkeletonAnimations. It owns no text: the pointers go to string literals
    // and to the screens' constants, which outlive the check.
    struct SkeletonAnimations {
        // Given without an extension: "skeleton/hall/biao" stands for "skeleton/hall/biao.json"
        // and "skeleton/hall/biao.atlas".
        const char* base;  // the json and the atlas beside it
        std::vector<const char*> animations;
    };

    // The furniture, the chore sign, the clock machine and the door plate load with the
    // animations the hall plays.
    void checkHallSkeletons() {
        // The furniture shares one pair of names, but the sign, the machine and the door plate
        // have names of their own, so each entry carries its own list.
        checkSkeletonAnimations({
            {"skeleton/hall/biao", {"aniStand", "aniClick"}},
            {"skeleton/hall/bugaolan", {"aniStand", "aniClick"}},
            {"skeleton/hall/chuanghu", {"aniStand", "aniClick"}},
            {"skeleton/hall/fangbutai", {"aniStand", "aniClick"}},
            {"skeleton/hall/guizi", {"aniStand", "aniClick"}},
            {"skeleton/hall/mote1", {"aniStand", "aniClick"}},
            {"skeleton/hall/shiyijian", {"aniStand", "aniClick"}},
            {"skeleton/hall/shouyingtai", {"aniStand", "aniClick"}},
            {"skeleton/hall/zhanshijia", {"aniStand", "aniClick"}},
            {"skeleton/tips/tishikuang", {"animation"}},
            {"skeleton/checkin/dakaji", {"daiji", "animation"}},
            {"skeleton/menpai/menpai", {"animation_open", "animation_open2"}},
        });
    }

    // Each skeleton loads with every animation a screen plays on it.
    void checkSkeletonAnimations(const std::vector<SkeletonAnimations>& skeletons) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        for (const auto& entry : skeletons) {
            const std::string json = std::string(entry.base) + ".json";
            const std::string atlasFile = std::string(entry.base) + ".atlas";
            if (!files->isFileExist(json) || !files->isFileExist(atlasFile)) {
                // Filed under the json even when it is the atlas that is absent; both have to lie
                // side by side under the same base name.
                report(json.c_str(), "the skeleton or its atlas is missing");
                // One skeleton that cannot be loaded does not keep the rest of the list from being
                // checked.
                continue;
            }
            auto atlas =
                engine::TextureAtlas::parse(files->getStringFromFile(atlasFile), atlasFile);
            auto skeleton =
                engine::SkeletonData::parse(files->getStringFromFile(json), atlas, 1.0f, json);
            if (skeleton == nullptr) {
                report(json.c_str(), "not a skeleton");
                continue;
            }
            for (const char* name : entry.animations) {
                // Asks for the name alone. The checks of the customers and of the cash register
                // look at the duration as well, so an animation that needs that test belongs
                // there.
                if (skeleton->findAnimation(name) == nullptr) {
                    report(json.c_str(), "no animation \"%s\"", name);
                }
            }
        }
    }

    // The navigation menu's and the screenshot screen's layouts have every widget they look up,
    // the menu its coin icon, and the ad panel's skeleton every animation of its two offers.
    void checkMenuAndScreenshot() {
        // Each layout has a block of its own: when one cannot be read, layoutOf has reported it,
        // and the other layout, the icon and the skeleton are still checked.
        if (const auto layout = layoutOf(NavMenuForm::LAYOUT_FILE)) {
            checkWidgets(NavMenuForm::LAYOUT_FILE, layout->root, NAV_MENU_WIDGETS);
        }
        if (const auto layout = layoutOf(PhotoForm::LAYOUT_FILE)) {
            checkWidgets(PhotoForm::LAYOUT_FILE, layout->root, CAPTURE_WIDGETS);
        }
        if (!engine::FileUtils::getInstance()->isFileExist(NavMenuForm::COIN_ICON)) {
            report(NavMenuForm::LAYOUT_FILE, "the coin icon \"%s\" is missing",
                   NavMenuForm::COIN_ICON);
        }
        // The two offers share one skeleton, and each has an entrance and a standing animation,
        // hence four names under a single base.
        checkSkeletonAnimations({
            {"skeleton/ui/ui",
             {NavMenuForm::GIFT_ENTRANCE, NavMenuForm::GIFT_STAND, NavMenuForm::ARCADE_ENTRANCE,
              NavMenuForm::ARCADE_STAND}},
        });
    }

    // The match lobby's two layouts have every widget they look up and a place on the desk for
    // each rival, and each rival has a role record.
    void checkMatchLobby() {
        const char* file = MatchStartForm::LAYOUT_FILE;
        if (const auto layout = layoutOf(file)) {
            checkWidgets(file, layout->root, MATCH_LOBBY_WIDGETS);
            const engine::ui::NodeDescription* desk = findNode(layout->root, "Img_Desk");
            // The desk is in the widget list above, so when it is missing it has been reported and
            // the null test ends the loop before its first round.
            for (int n = 1; desk != nullptr && n <= MatchStartForm::RIVAL_COUNT; ++n) {
                const std::string dot = "Img_Dot_" + std::to_string(n);
                const engine::ui::NodeDescription* found = findNode(*desk, dot);
                // The kind is tested along with the name: a plain node called "Img_Dot_1" would be
                // found, but would not do as a place for a rival.
                if (found == nullptr || found->kind != engine::ui::WidgetKind::ImageView) {
                    report(file, "no image \"%s\" in \"Img_Desk\"", dot.c_str());
                }
            }
        }
        // The dialog is a second file and is read even when the lobby's own layout is missing.
        const char* dialog = MatchStartForm::DIALOG_LAYOUT_FILE;
        if (const auto layout = layoutOf(dialog)) {
            checkWidgets(dialog, layout->root, MATCH_DIALOG_WIDGETS);
        }
        // Roles count from 0 and the places on the desk from 1, but the same constant bounds both.
        // checkRoles asks for these roles too; the report here adds that the lobby needs them.
        for (int role = 0; role < MatchStartForm::RIVAL_COUNT; ++role) {
            if (items_->getRoleByID(role) == nullptr) {
                report(ConfigDataCenter::ROLE_FILE, "no role %d for the match lobby's rivals",
                       role);
            }
        }
    }

    // The match game's five layouts have every widget they look up, the countdown its
    // animation and the podium its three places; every falling item and medal has a picture.
    void checkMatchGame() {
        if (const auto layout = layoutOf(MatchGameForm::LAYOUT_FILE)) {
            checkWidgets(MatchGameForm::LAYOUT_FILE, layout->root, MATCH_GAME_WIDGETS);
        }
        if (const auto layout = layoutOf(MatchGameForm::COUNTDOWN_FILE)) {
            checkWidgets(MatchGameForm::COUNTDOWN_FILE, layout->root, MATCH_COUNTDOWN_WIDGETS);
        }
        // Uses the other check because checkWidgets looks at nodes and not at the timeline. The
        // list of widgets is left empty, since the lines above have dealt with them.
        checkLayoutWidgets(MatchGameForm::COUNTDOWN_FILE, {}, {MatchGameForm::COUNTDOWN_ANIMATION});
        if (const auto layout = layoutOf(MatchGameForm::PAUSE_FILE)) {
            checkWidgets(MatchGameForm::PAUSE_FILE, layout->root, MATCH_PAUSE_WIDGETS);
        }
        if (const auto layout = layoutOf(MatchGameForm::RESULT_FILE)) {
            checkWidgets(MatchGameForm::RESULT_FILE, layout->root, MATCH_RESULT_WIDGETS);
            const engine::ui::NodeDescription* platform = findNode(layout->root, "Img_Platform");
            // The platform is in the widget list above, so a missing one ends the loop without
            // further reports. The three places may be of any kind, as only their names are
            // compared.
            for (int n = 1; platform != nullptr && n <= 3; ++n) {
                const std::string dot = "Img_Dot_" + std::to_string(n);
                if (findNode(*platform, dot) == nullptr) {
                    report(MatchGameForm::RESULT_FILE, "no place \"%s\" on \"Img_Platform\"",
                           dot.c_str());
                }
            }
        }
        if (const auto layout = layoutOf(MatchGameForm::REWARD_FILE)) {
            checkWidgets(MatchGameForm::REWARD_FILE, layout->root, MATCH_REWARD_WIDGETS);
        }
        // The names come from the game's own tables of falling items and reward bands, so a row
        // added there is covered without a change here. The vector borrows the pointers and is
        // used within this method alone.
        std::vector<const char*> pictures = {MatchGameForm::BOMB_PICTURE};
        for (const MatchLevelData& row : MatchGameForm::MATCH_LEVEL_DATAS) {
            pictures.push_back(row.image);
        }
        for (const MatchGameForm::RewardBand& band : MatchGameForm::REWARD_BANDS) {
            pictures.push_back(band.medal);
        }
        for (const char* picture : pictures) {
            if (!engine::FileUtils::getInstance()->isFileExist(picture)) {
                // All these pictures are filed under the game's layout, since no table names them;
                // the place to correct one is the form's code or the picture itself.
                report(MatchGameForm::LAYOUT_FILE, "the match picture \"%s\" is missing", picture);
            }
        }
    }

    // The unlock popup's layout has every widget it fills, and its automatic iron a picture.
    void checkUnlockPopup() {
        const char* file = UnlockItemForm::LAYOUT_FILE;
        if (const auto layout = layoutOf(file)) {
            checkWidgets(file, layout->root, UNLOCK_WIDGETS);
        }
        // No table row names this picture, so the check of the records cannot find it missing; the
        // name comes from the popup's own constant.
        if (!engine::FileUtils::getInstance()->isFileExist(UnlockItemForm::AUTO_IRON_ICON)) {
            report(file, "the automatic iron's picture \"%s\" is missing",
                   UnlockItemForm::AUTO_IRON_ICON);
        }
    }

    // The home screen's widgets (the red dot inside the login reward, the start image inside
    // the start panel), its background, and its street, door, house, start and logo skeletons.
    void checkHomeScreen() {
        const char* file = HomeForm::LAYOUT_FILE;
        // These widgets are asked for by name alone, and the last, empty list says that the screen
        // plays no timeline animation of its layout.
        checkLayoutWidgets(
            file,
            {"Img_Bg", "Btn_SoundOn", "Btn_SoundOff", "Btn_Parent", "Img_LoginReward",
             "Img_MiniGame", "Img_MoreGame", "Img_Giftbox", "Img_Shoping", "Btn_MoreGame",
             "Panel_Start", "Panel_Collision", "Image_Road_1", "Image_Road_2"},
            {});
        // The layout is read again because the list above cannot say where a widget has to sit,
        // and a red dot elsewhere on the screen would satisfy a search from the root.
        if (const auto layout = layoutOf(file)) {
            for (const auto& [parent, child] : {std::pair{"Img_LoginReward", "Img_RedDot"},
                                                std::pair{"Panel_Start", "Img_Start"}}) {
                const engine::ui::NodeDescription* within = findNode(layout->root, parent);
                // Both parents are in the list above, so a missing one is reported there and its
                // child is passed over here.
                if (within != nullptr && findNode(*within, child) == nullptr) {
                    report(file, "no widget \"%s\" in %s", child, parent);
                }
            }
        }
        if (!engine::FileUtils::getInstance()->isFileExist(HomeForm::BACKGROUND_FILE)) {
            report(file, "the background \"%s\" is missing", HomeForm::BACKGROUND_FILE);
        }
        checkSkeletonAnimations({
            {"skeleton/home/beijing", {HomeForm::ANI_LOOP}},
            {"skeleton/home/door",
             {HomeForm::ANI_DOOR_CLOSED, HomeForm::ANI_DOOR_OPEN, HomeForm::ANI_DOOR_OPENED,
              HomeForm::ANI_DOOR_CLOSE}},
            {"skeleton/home/fangzi", {HomeForm::ANI_LOOP}},
            {"skeleton/home/start",
             {HomeForm::ANI_START_ENTER, HomeForm::ANI_START_IDLE, HomeForm::ANI_START_PRESSED}},
            {"skeleton/home/logo", {HomeForm::ANI_LOOP}},
            {"skeleton/home/c_logo", {HomeForm::ANI_LOOP}},
        });
    }

    // An item reduced to what the key check needs. It lets records of different classes stand in
    // one list, where keys can be compared across tables.
    struct KeyedItem {
        // A std::string and not a C string, so that the comparison with the showcase file below
        // compares text.
        std::string table;
        int id;
        // Empty when the row gives no key, which is accepted for free items alone.
        std::string key;
        int lockType;
    };

    // Unlocking writes a flag under the item's key: two items sharing a key unlock together,
    // and a key that the store uses for progress would overwrite it.
    void checkUnlockKeys() {
        std::vector<KeyedItem> keyed;
        // Generic, because the lists hold pointers to different classes; each converts to the
        // common base, which has the id, the key and the lock type. The values are copied, so the
        // order of the calls below decides which of two items counts as the first owner of a key.
        auto add = [&keyed](const char* table, const auto& records) {
            for (const BaseModel* record : records) {
                keyed.push_back({table, record->getID(), record->getKey(), record->getLockType()});
            }
        };
        add(ConfigDataCenter::CLOTH_FILE, items_->getClothes());
        add(ConfigDataCenter::MATERIAL_FILE, items_->getMaterialModels());
        add(ConfigDataCenter::AVATAR_FILE, items_->getAvatars());
        add(ConfigDataCenter::SKINS_FILE, items_->getSkins());
        add(ConfigDataCenter::SHOWCASE_FILE, items_->getShowcaseModels());
        add(ConfigDataCenter::GIFTBOX_FILE, items_->getGiftboxs());
        const ConfigDataCenter* config = ConfigDataCenter::getInstance();
        // These three tables are read row by row instead of through a list of the catalogue. The
        // records are held in variables because pointersOf only borrows them.
        const auto decorations =
            readAll<DecorationModel>(ConfigDataCenter::DECORATION_FILE, config->decoration());
        const auto canvases =
            readAll<CameraCanvasModel>(ConfigDataCenter::CANVAS_FILE, config->canvas());
        const auto props = readAll<PropModel>(ConfigDataCenter::ITEM_FILE, config->item());
        add(ConfigDataCenter::DECORATION_FILE, pointersOf(decorations));
        add(ConfigDataCenter::CANVAS_FILE, pointersOf(canvases));
        add(ConfigDataCenter::ITEM_FILE, pointersOf(props));

        std::set<std::string> storeKeys(std::begin(NAMED_STORE_KEYS), std::end(NAMED_STORE_KEYS));
        // Adds the key of each save id to the fixed names, so a new id below SAVE_ID_COUNT is
        // protected without a change here.
        for (int id = 0; id < SAVE_ID_COUNT; ++id) {
            storeKeys.insert(SaveMapping::getSaveKey(id));
        }
        // The values point into `keyed`, so nothing may be added to that vector from here on: if
        // it grew, its elements could move and the pointers would dangle.
        std::map<std::string, const KeyedItem*> owners;
        for (const KeyedItem& item : keyed) {
            const char* table = item.table.c_str();
            // Items without a key have to leave the loop here. Otherwise the second free item
            // would be reported for sharing the empty key with the first.
            if (item.key.empty()) {
                if (item.lockType != LOCK_TYPE_FREE) {
                    report(table, "item %d is locked but has no unlock key", item.id);
                }
                continue;
            }
            // rfind with start position 0 can match at the very beginning only, which makes it a
            // test for the prefix. It catches the keys of the showcase slots, which are recognised
            // by their beginning rather than listed in the set.
            if (storeKeys.count(item.key) ||
                item.key.rfind(ItemList::SHOWCASE_SLOT_KEY_PREFIX, 0) == 0) {
                report(table, "item %d: key \"%s\" is a key of the saved progress", item.id,
                       item.key.c_str());
            }
            // The automatic iron is not in `keyed`, so the comparison of owners below could not
            // find this clash.
            if (item.key == AUTO_IRON_KEY) {
                report(table, "item %d: key \"%s\" is the automatic iron's", item.id,
                       item.key.c_str());
            }
            // The new-item tips keep showcase keys joined with commas.
            if (item.table == ConfigDataCenter::SHOWCASE_FILE &&
                item.key.find(',') != std::string::npos) {
                report(table, "item %d: key \"%s\" holds a comma", item.id, item.key.c_str());
            }
            // emplace inserts a key that is new and otherwise returns the entry already there. If
            // cloth 3 and skin 8 share a key, the skin is reported, as it was added later, and the
            // cloth is named as the owner. A third item with that key is compared with the cloth
            // as well.
            auto [owner, fresh] = owners.emplace(item.key, &item);
            if (!fresh) {
                report(table, "item %d: key \"%s\" is also the key of item %d of \"%s\"", item.id,
                       item.key.c_str(), owner->second->id, owner->second->table.c_str());
            }
        }
    }

    // A second row of an id is dropped (maps) or never found by id (lists).
    void checkDuplicateIds() {
        using Config = ConfigDataCenter;
        const Config* config = Config::getInstance();
        // Returns the id by value for any record class that has getID, so one lambda serves most
        // of the tables below.
        const auto id = [](const auto& record) { return record.getID(); };
        // The record class is given explicitly because it decides what readAll builds. The tables
        // of chalk lines, cut pieces and path steps are not in this list: there several rows share
        // an id, and checkPieces and checkPaths look at their numbering instead.
        reportRepeats<PropModel>(Config::ITEM_FILE, config->item(), id);
        reportRepeats<RoleModel>(Config::ROLE_FILE, config->role(), id);
        reportRepeats<FittingRoomModel>(Config::FITTING_ROOM_FILE, config->fittingRoom(), id);
        reportRepeats<ShowcaseModel>(Config::SHOWCASE_FILE, config->showcase(), id);
        reportRepeats<SkinModel>(Config::SKINS_FILE, config->skins(), id);
        reportRepeats<AvatarModel>(Config::AVATAR_FILE, config->avatar(), id);
        reportRepeats<ClothClass>(Config::CLOTH_CLASS_FILE, config->clothClass(), id);
        reportRepeats<ClothModel>(Config::CLOTH_FILE, config->cloth(), id);
        reportRepeats<MaterialModel>(Config::MATERIAL_FILE, config->material(), id);
        reportRepeats<FastenerModel>(Config::FASTENER_FILE, config->fastener(), id);
        reportRepeats<DecorationModel>(Config::DECORATION_FILE, config->decoration(), id);
        reportRepeats<CameraCanvasModel>(Config::CANVAS_FILE, config->canvas(), id);
        reportRepeats<GiftboxModel>(Config::GIFTBOX_FILE, config->giftbox(), id);
        reportRepeats<TaskModel>(Config::DAILY_TASK_FILE, config->dailyTask(), id);
        reportRepeats<LoginRewardModel>(Config::LOGIN_REWARD_FILE, config->loginReward(), id);
        reportRepeats<Ani>(Config::ANIMATION_FILE, config->animation(), id);
        // Sounds and messages keep their ids under getters of their own, and the localised texts
        // have a key instead of a number. These three therefore pass their own function, and the
        // type it returns selects the wording of the report.
        reportRepeats<Sound>(Config::SOUND_FILE, config->sound(),
                             [](const Sound& record) { return record.getSoundID(); });
        reportRepeats<Message>(Config::MESSAGE_FILE, config->message(),
                               [](const Message& record) { return record.getMessageID(); });
        reportRepeats<LocalizeModel>(Config::LOCALIZE_FILE, config->localize(),
                                     [](const LocalizeModel& record) { return record.getKey(); });
    }

    // Reports every row whose id (or key) an earlier row of the table has already.
    template <class Record, class KeyOf>
    void reportRepeats(const char* file, const rapidjson::Document* document, KeyOf keyOf) {
        using Key = std::invoke_result_t<KeyOf, const Record&>;
        // Key is the value type that the functions above return, so the set holds copies and does
        // not depend on records that are gone after the loop.
        std::set<Key> seen;
        for (const auto& record : readAll<Record>(file, document)) {
            const Key key = keyOf(*record);
            // insert says whether the value was new. For ids 4, 7, 4, 4 the first two rows pass
            // and the last two are reported, so each extra row gives a report of its own.
            if (seen.insert(key).second) {
                continue;
            }
            // The choice has to be made at compile time: for an int the other branch would not
            // compile, as an int has no c_str().
            if constexpr (std::is_same_v<Key, int>) {
                report(file, "id %d is used by two rows; the second is never found", key);
            } else {
                report(file, "key \"%s\" is used by two rows", key.c_str());
            }
        }
    }

    // Null until run() sets it. The catalogue is a shared instance and is not owned or released
    // here.
    ItemList* items_ = nullptr;
    // In the order the checks found them. Most entries come through report; layoutOf also adds the
    // parser's faults directly.
    std::vector<std::string> problems_;
};

}  // namespace

// Runs the Checker while a temporary log sink gathers the readers' warnings, and returns both as
// one list, warnings first. An empty list means that neither found anything. A warning that was
// logged before this call went to the earlier sink and is not in the result.
std::vector<std::string> checkConfigTables() {
    // A warning of a reader (a mistyped field, a row that is not an object) is a fault of the
    // content too; the readers' debug lines are not.
    class WarningsAsProblems : public engine::LogSink {
      public:
        // The earlier sink is fetched in the initialiser, before the body puts this one in its
        // place; the other way round, the destructor would set a sink that no longer exists.
        WarningsAsProblems() : previous_(engine::getLogSink()) { engine::setLogSink(this); }
        // Runs when checkConfigTables is left, also by an exception, so the log never keeps a
        // pointer to this local object.
        ~WarningsAsProblems() override { engine::setLogSink(previous_); }
        // Records are not passed on to the earlier sink, so while the check runs the readers'
        // other lines appear nowhere.
        void write(const engine::LogRecord& record) override {
            // Rows the check reads a second time would repeat their warnings.
            const std::string line = record.tag + ": " + record.message;
            // The level is tested first, so a line below a warning is not entered in the set.
            // Repeats are judged by tag and text together: the same message from two readers is
            // kept twice.
            if (record.level >= engine::LogLevel::Warning && seen_.insert(line).second) {
                lines.push_back(line);
            }
        }
        // Keeps the order in which the warnings came, which the sorted set beside it does not. It
        // is public because it is read after the run.
        std::vector<std::string> lines;

      private:
        // Not owned; it must outlive this object, since it is put back at the end.
        engine::LogSink* previous_;
        std::set<std::string> seen_;
    } warnings;

    // `warnings` has to exist before this line, because run() reads tables, layouts and skeletons,
    // and their readers may log while it does.
    std::vector<std::string> problems = Checker().run();
    // Put in front, so that a reader's complaint about a row stands before the reports that may
    // follow from it, such as a row that is then not found.
    problems.insert(problems.begin(), warnings.lines.begin(), warnings.lines.end());
    return problems;
}

}  // namespace content
