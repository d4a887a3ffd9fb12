// The only keys that the blackboard accepts, each with the type of its record.
#pragma once

#include <string_view>

#include "core/blackboard/BlackboardRecords.h"

namespace marlune {

// Record appears only in the type and takes no space in the key. The typed Set, Get and Require
// deduce it from the key, so a caller never names it, and Set can take its record as a braced
// list.
template <class Record>
struct BlackboardKey {
    // This text, not the constant's name, is what the map is indexed by. It must differ from key
    // to key, or two keys would overwrite each other's records.
    std::string_view text;
};

namespace PlayerprefsStr {

inline constexpr BlackboardKey<WealthShowRecord> WEALTH_SHOW_INFO{"WEALTH_SHOW_INFO"};
inline constexpr BlackboardKey<ItemListRecord> SHOW_ITEM_INFO{"SHOW_ITEM_INFO"};
inline constexpr BlackboardKey<TempSignRecord> TEMP_SIGN_INFO{"TEMP_SIGN_INFO"};
inline constexpr BlackboardKey<GameGuideRecord> GAME_GUIDE_INFO{"GAME_GUIDE_INFO"};
inline constexpr BlackboardKey<RepeatAffirmanceRecord> REPEAT_AFFIRMANCE_INFO{"REPEAT_AFFIRMANCE_INFO"};
inline constexpr BlackboardKey<IntoMainSceneRecord> INTO_MAIN_SCENE_INFO{"INTO_MAIN_SCENE_INFO"};
// Shares its record type with SHOW_ITEM_INFO but not its slot, because the texts differ. Setting
// one leaves the other as it was.
inline constexpr BlackboardKey<ItemListRecord> NEW_PLAYER_CHENK_IN_INFO{"NEW_PLAYER_CHENK_IN_INFO"};
inline constexpr BlackboardKey<MonthCheckInRecord> MONTH_CHENK_IN_INFO{"MONTH_CHENK_IN_INFO"};
inline constexpr BlackboardKey<MonthCheckInValueRecord> MONTH_CHENK_IN_VALUE_INFO{"MONTH_CHENK_IN_VALUE_INFO"};
inline constexpr BlackboardKey<StartLevelRecord> START_LEVEL_INFO{"START_LEVEL_INFO"};
inline constexpr BlackboardKey<IntoFishTankRecord> INTO_FISH_TANK_INFO{"INTO_FISH_TANK_INFO"};
inline constexpr BlackboardKey<MoveFishListRecord> MOVE_FISH_LIST_INFO{"MOVE_FISH_LIST_INFO"};
inline constexpr BlackboardKey<FishCallRecord> FISH_CALL_INFO{"FISH_CALL_INFO"};
inline constexpr BlackboardKey<FishLevelAdvancedRecord> FISH_LEVEL_ADVANCED_INFO{"FISH_LEVEL_ADVANCED_INFO"};
inline constexpr BlackboardKey<SwitchFishBattleRecord> SWITCH_FISH_BATTLE_INFO{"SWITCH_FISH_BATTLE_INFO"};
inline constexpr BlackboardKey<SelectLevelRecord> SELECT_LEVEL_INFO{"SELECT_LEVEL_INFO"};
// The text is shorter than the constant's name. A caller that goes by text must pass
// CHOOSE_FISH_INFO, since CheckKey refuses GAME_CHOOSE_FISH_INFO.
inline constexpr BlackboardKey<ChooseFishRecord> GAME_CHOOSE_FISH_INFO{"CHOOSE_FISH_INFO"};
inline constexpr BlackboardKey<GameSettlementRecord> GAME_SETTLEMENT_INFO{"GAME_SETTLEMENT_INFO"};
inline constexpr BlackboardKey<GameStartLoadRecord> GAME_START_LOAD{"GAME_START_LOAD"};
inline constexpr BlackboardKey<OpenShopRecord> OPEN_SHOP_TYPE_INFO{"OPEN_SHOP_TYPE_INFO"};
// Texts are compared exactly, so the lower-case letters count when this key is passed as text.
inline constexpr BlackboardKey<AddWealthRecord> COMMON_Add_WEALTH_INFO{"COMMON_Add_WEALTH_INFO"};
inline constexpr BlackboardKey<CommonShopRecord> COMMON_SHOP_INFO{"COMMON_SHOP_INFO"};
inline constexpr BlackboardKey<OpenDiaryRecord> OPEN_DIARY_TYPE_INFO{"OPEN_DIARY_TYPE_INFO"};
inline constexpr BlackboardKey<OpenFriendFishTankRecord> OPEN_FRIEND_FISH_TANK_INFO{"OPEN_FRIEND_FISH_TANK_INFO"};

}  // namespace PlayerprefsStr
}  // namespace marlune
