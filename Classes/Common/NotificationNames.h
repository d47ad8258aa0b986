// Names of the notifications that cross screens, posted through the engine's notification centre.
#pragma once

// Back from a work screen (the back key on a work screen; the navigation menu leaves it).
inline constexpr const char* NOTIFY_GO_BACK_MENU = "ENotify_GoBackMenu";
// The back key in the match and delivery games: they open their pause panel.
inline constexpr const char* NOTIFY_PAUSE_GAME = "ENotify_PauseGame";
// A rewarded video was watched; the payload is an engine::String holding the video key.
inline constexpr const char* NOTIFY_FINISH_WATCH_VIDEO = "ENotify_Finish_WatchVideo";
// A customer passes the shop door on its way: the hall opens and closes the door.
inline constexpr const char* NOTIFY_OPEN_DOOR = "ENotify_OpenDoor";
inline constexpr const char* NOTIFY_CLOSE_DOOR = "ENotify_CloseDoor";
// Coins or unlocks changed: screens with lock badges and the navigation menu redraw.
inline constexpr const char* NOTIFY_REFRESH = "ENotify_Refresh";
// A paid order (no payload), or a finished chore or the closing match game (a HALL_JOB code).
inline constexpr const char* NOTIFY_FINISH_JOB = "ENotify_FinishJob";
// The order in the work screen was turned down (no payload): the hall counts it as refused.
inline constexpr const char* NOTIFY_DENY_JOB = "ENotify_DenyJob";
// Open the free-coins popup.
inline constexpr const char* NOTIFY_SHOW_SHOP_FORM = "ENotify_ShowShopForm";
// Open the screenshot screen.
inline constexpr const char* NOTIFY_CAPTURE_PHOTO = "ENotify_CapturePhoto";
// A reward of the offer wall; the payload is an engine::Integer of coins.
inline constexpr const char* NOTIFY_OFFER_WALL_REWARD = "ENotify_OfferWall_Reward";
// An arcade started from the navigation menu has ended.
inline constexpr const char* NOTIFY_RESTORE_AFTER_MINI_GAME = "Enum_Restore_AfterMiniGame";
