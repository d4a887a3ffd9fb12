// The names by which screens, models and animations are loaded and played.
#pragma once

namespace marlune::AssetsNameStrings {

namespace FishAnimName {
// Shares its text with FAN_Swimming, so the clip's name alone cannot tell the two states apart.
inline constexpr const char* FAN_Idle = "swim";
inline constexpr const char* FAN_Swimming = "swim";
// The number is part of the text here. It is no prefix like those in ModelName: adding "2" would
// make "die_12".
inline constexpr const char* FAN_Die = "die_1";
inline constexpr const char* FAN_Avoid = "swim_fast";
// Capitals are not uniform across these texts ("beHit", "swim_fast", "Illustration"). String
// comparison heeds case, so copy them exactly.
inline constexpr const char* FAN_Hit = "beHit";
inline constexpr const char* FAN_CounterAttack = "attack_1";
inline constexpr const char* FAN_Illustration = "Illustration";
inline constexpr const char* FAN_SpecialIll = "special_Ill";
}  // namespace FishAnimName

namespace AnimatorControllerName {
// This namespace has no short alias at the end of the header, so code in marlune reaches it
// through AssetsNameStrings.
inline constexpr const char* ACN_Guodong = "GuodongController";
}  // namespace AnimatorControllerName

// Those that end in an underscore are followed by a number.
namespace ModelName {
inline constexpr const char* UI_PanelBG = "PanelBG";
// This text, "Toast" and "WaitingPanel" are written out again under UIViewName. Neither set refers
// to the other, so a rename has to be made in both places.
inline constexpr const char* UI_MSGDAILOG = "MsgDailog";
inline constexpr const char* UI_TOAST = "Toast";
inline constexpr const char* UI_WAITINGPANEL = "WaitingPanel";
inline constexpr const char* UI_SETTINGOVERVIEW = "Setting_OverView";
// Make a std::string of a prefix before adding the number: "Accessory_" and "3" then join to
// "Accessory_3". Adding the integer 3 to the bare pointer skips three characters instead and
// yields "essory_".
inline constexpr const char* MODEL_FISH_TANK_ACCESSORY = "Accessory_";
inline constexpr const char* MODEL_FISH_TANK_BACKGROUND = "Background_";
inline constexpr const char* MODEL_FISH_TANK_THEMEEFFECT = "ThemeEffect_";
inline constexpr const char* MODEL_FISH = "Fish_";
// Contains the whole of MODEL_FISH, so searching for "Fish_" anywhere in a name also finds
// "TFish_7". Test the start of the name to tell them apart.
inline constexpr const char* MODEL_TRANSITFISH = "TFish_";
inline constexpr const char* MODEL_TURRET = "Turret_";
inline constexpr const char* MODEL_SHELL = "Shell_";
inline constexpr const char* EFFECT_BLAST = "Blast_";
inline constexpr const char* EFFECT_BLOCKDESTROY = "BlockDestroy_";
}  // namespace ModelName

namespace DataName {
inline constexpr const char* FISH_BASE_INFO = "FishBaseInfo_";
// The constant and its text are spelled differently, so a search for one does not find the other.
inline constexpr const char* TUREET_SUMMARY = "TurretSummary_";
inline constexpr const char* TURRET_HOLD_SHELL = "TurretHoldShell_";
inline constexpr const char* TURRET_BASE_INFO = "TurretBaseInfo_";
// The underscore belongs to the value: joined with "12" it gives "LevelInfo_12".
// UserDataName::LevelName is the same word without it, and the two are not interchangeable as
// keys.
inline constexpr const char* LEVEL_INFO = "LevelInfo_";
inline constexpr const char* THEME_INFO = "ThemeInfo_";
// The constant's leading USER is not in the text, here or in the next one.
inline constexpr const char* USER_EQUIP_TURRET_INFO = "EquipTurretInfo_";
inline constexpr const char* USER_EQUIP_FISHTANK_INFO = "EquipFishTankInfo_";
}  // namespace DataName

namespace UIFolderName {
// "LoginView", "ShopView" and "FishTankView" are also values in UIViewName. There they name a view
// and here a folder, so changing one side leaves the other as it was.
inline constexpr const char* Public = "Public";
inline constexpr const char* GameStartView = "GameStartView";
inline constexpr const char* MainView = "MainView";
inline constexpr const char* FishingMapView = "FishingMapView";
inline constexpr const char* GamingView = "GamingView";
inline constexpr const char* LoginView = "LoginView";
inline constexpr const char* SelectLevelView = "SelectLevelView";
inline constexpr const char* ShopView = "ShopView";
inline constexpr const char* FishTankView = "FishTankView";
inline constexpr const char* FTSceneView = "FTSceneView";
inline constexpr const char* SetAccountView = "SetAccountView";
inline constexpr const char* SignInView = "SignInView";
}  // namespace UIFolderName

namespace AccountName {
inline constexpr const char* AcctName = "AccountInfo";
}  // namespace AccountName

namespace UserDataName {
// Has no underscore, unlike DataName::LEVEL_INFO.
inline constexpr const char* LevelName = "LevelInfo";
inline constexpr const char* BasicName = "BasicInfo";
inline constexpr const char* PropName = "PropInfo";
}  // namespace UserDataName

namespace UIViewName {
// Both of these hold "TestView", so a map keyed by the text has room for only one of them.
inline constexpr const char* UIVN_TestView = "TestView";
inline constexpr const char* UIVN_START_TestView = "TestView";
inline constexpr const char* UIVN_LOGIN_LoginView = "LoginView";
inline constexpr const char* UIVN_MAIN_MapView = "MapView";
inline constexpr const char* UIVN_MAIM_CheckInView = "CheckInView";
inline constexpr const char* UIVN_MAIM_MonthCheckInView = "MonthCheckInView";
inline constexpr const char* UIVN_MAIM_MailView = "MailView";
// A different text from UIVN_FISH_TANK_FishTankFishBattleView, which carries the prefix
// "FishTank".
inline constexpr const char* UIVN_MAIM_FishBattleView = "FishBattleView";
// These texts are what a load looks for, so a spelling can change only together with the asset
// that bears it.
inline constexpr const char* UIVN_MAIM_MacineConfigView = "MacineConfigView";
inline constexpr const char* UIVN_MAIN_SceneFuncView = "SceneFuncView";
inline constexpr const char* UIVN_MAIN_FishCrystalView = "FishCrystalView";
inline constexpr const char* UIVN_MAIN_TopMenuView = "TopMenuView";
inline constexpr const char* UIVN_MAIN_LeftMenuView = "LeftMenuView";
inline constexpr const char* UIVN_MAIN_RightMenuView = "RightMenuView";
inline constexpr const char* UIVN_MAIN_UserInfoView = "UserInfoView";
inline constexpr const char* UIVN_MAIN_RankingListView = "RankingListView";
inline constexpr const char* UIVN_COMMON_WealthView = "WealthView";
// The constant repeats "PopUpView", while the text has it once. Take the value from the constant
// instead of deriving it from the constant's name.
inline constexpr const char* UIVN_COMMON_StartGamePopUpViewPopUpView = "StartGamePopUpView";
inline constexpr const char* UIVN_COMMON_ShowItemInfoView = "ShowItemInfoView";
inline constexpr const char* UIVN_COMMON_LevelRankView = "LevelRankView";
inline constexpr const char* UIVN_COMMON_AchievementView = "AchievementView";
inline constexpr const char* UIVN_COMMON_AddWealthView = "AddWealthView";
inline constexpr const char* UIVN_COMMON_GameGuideView = "GameGuideView";
inline constexpr const char* UIVN_COMMON_RepeatAffirmanceView = "RepeatAffirmanceView";
inline constexpr const char* UIVN_COMMON_NetworkView = "NetworkView";
inline constexpr const char* UIVN_FISH_TANK_FishTankView = "FishTankView";
inline constexpr const char* UIVN_FISH_TANK_FishTankSwitchView = "FishTankSwitchView";
inline constexpr const char* UIVN_FISH_TANK_FishTankShopView = "FishTankShopView";
inline constexpr const char* UIVN_FISH_TANK_FishTankMoveView = "FishTankMoveView";
inline constexpr const char* UIVN_FISH_TANK_FishTankFishCallView = "FishTankFishCallView";
inline constexpr const char* UIVN_FISH_TANK_FishTankFeedingView = "FishTankFeedingView";
inline constexpr const char* UIVN_FISH_TANK_FishTankFishIllustrationView = "FishTankFishIllustrationView";
inline constexpr const char* UIVN_FISH_TANK_FishTankAccessoryView = "FishTankAccessoryView";
inline constexpr const char* UIVN_FISH_TANK_FishTankFishBattleView = "FishTankFishBattleView";
inline constexpr const char* UIVN_FISH_TANK_FishTankFishLevelUpView = "FishTankFishLevelUpView";
inline constexpr const char* UIVN_FISH_TANK_FishTankScaleView = "FishTankScaleView";
// The text has the plural "Friends", which the constant lacks. UIVN_FRIEND_FISH_TANK_VIEW further
// down is a separate name, "FriendFishTankView".
inline constexpr const char* UIVN_FISH_TANK_FishTankFriendView = "FishTankFriendsView";
// This and the next two repeat the texts of UI_MSGDAILOG, UI_TOAST and UI_WAITINGPANEL in
// ModelName.
inline constexpr const char* UIVN_COMMON_MSGDAILOG = "MsgDailog";
inline constexpr const char* UIVN_COMMON_TOAST = "Toast";
inline constexpr const char* UIVN_COMMON_WAITINGPANEL = "WaitingPanel";
// These three run parallel to the members of AllEnum::LoadingViewType: landscape, portrait,
// splash.
inline constexpr const char* UIVN_LOADING_LOADING_VIEW_H_RES = "LoadingView_H";
inline constexpr const char* UIVN_LOADING_LOADING_VIEW_V_RES = "LoadingView_V";
// Does not follow the pattern of the two above, so it cannot be built from "LoadingView_" and a
// suffix.
inline constexpr const char* UIVN_LOADING_LOADING_VIEW_SPLASHK_RES = "LoadingSplashkView";
inline constexpr const char* UIVN_GAME_FISH_HEALTH_VIEW = "FishHealthView";
inline constexpr const char* UIVN_GAME_MAGIC_TOWER_LEVEL_VIEW = "MagicTowerLevelView";
inline constexpr const char* UIVN_GAME_GAME_INFO_VIEW = "GameInfoView";
inline constexpr const char* UIVN_GAME_GAME_PROP_VIEW = "GamePropView";
inline constexpr const char* UIVN_GAME_LEVEL_FAIL_INFO_VIEW = "LevelFailInfoView";
inline constexpr const char* UIVN_GAME_LEVEL_VETORY_INFO_VIEW = "LevelVetoryInfoView";
inline constexpr const char* UIVN_GAME_SETTLEMENT_SWITCH_FISH_TANK_VIEW = "SettlementSwitchFishTankView";
// The text is the general "DialogView", with nothing in it about leaving a level. Searching the
// assets for the constant's words finds nothing.
inline constexpr const char* UIVN_GAME_EXIT_CURRENT_LEVEL = "DialogView";
inline constexpr const char* UIVN_GAME_BRIZZ_COMBO_VIEW = "ComboView";
inline constexpr const char* UIVN_GAME_GAME_FISH_SKILL_VIEW = "FishActiveSkillView";
inline constexpr const char* UIVN_GAME_CHOOSE_FISH_VIEW = "ChooseFishView";
inline constexpr const char* UIVN_GAME_MOVES_OVER_VIEW = "MovesOverView";
// "ShopView" and "CommonShopView" are two names. The first is contained in the second, so compare
// the whole text.
inline constexpr const char* UIVN_SHOP_VIEW = "ShopView";
inline constexpr const char* UIVN_COMMON_SHOP_VIEW = "CommonShopView";
inline constexpr const char* UIVN_DIARY_VIEW = "DiaryView";
inline constexpr const char* UIVN_FRIEND_FISH_TANK_VIEW = "FriendFishTankView";
}  // namespace UIViewName

// The resource folders that hold the screens.
namespace ScreenFolder {
// Each folder below spells out its full path instead of building on this one, so changing the root
// here moves none of them. No path ends in a slash: whoever joins a name by hand adds it, as in
// "Prefabs/UI" + "/" + "Toast".
inline constexpr const char* kRoot = "Prefabs/UI";
inline constexpr const char* kCommon = "Prefabs/UI/CommonScene";
// Lies inside kCommon, as kFishTankPopUp lies inside kFishTank. Renaming the outer folder means
// editing the inner path too.
inline constexpr const char* kWealth = "Prefabs/UI/CommonScene/WealthView";
inline constexpr const char* kLoading = "Prefabs/UI/LoadingScene";
inline constexpr const char* kLogin = "Prefabs/UI/LoginScene";
inline constexpr const char* kMain = "Prefabs/UI/MainScene";
inline constexpr const char* kGame = "Prefabs/UI/GameScene";
inline constexpr const char* kFishTank = "Prefabs/UI/FishTankScene";
inline constexpr const char* kFishTankPopUp = "Prefabs/UI/FishTankScene/PopUp";
// A sibling of kFishTank and not a folder within it.
inline constexpr const char* kFriendFishTank = "Prefabs/UI/FriendFishTankScene";
inline constexpr const char* kShop = "Prefabs/UI/ShopScene";
inline constexpr const char* kDiary = "Prefabs/UI/DiaryScene";
}  // namespace ScreenFolder

}  // namespace marlune::AssetsNameStrings

namespace marlune {
namespace FishAnimName = AssetsNameStrings::FishAnimName;
namespace ModelName = AssetsNameStrings::ModelName;
namespace ScreenFolder = AssetsNameStrings::ScreenFolder;
namespace UIViewName = AssetsNameStrings::UIViewName;
}  // namespace marlune
