// The records that screens leave for each other on the blackboard. PlayerprefsStr.h ties each to its key.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AllEnum.h"
#include "data/tables/ShowItemInfo.h"
#include "engine/base/Ref.h"

namespace marlune {

class Fish;
struct UserFishInfo;

namespace AllEnum {
MARLUNE_ENUM(DiaryType, Story, Collection, Achievement, Play);
}

struct WealthShowRecord {
    // Whether the currency bar is on screen.
    bool Show = false;
    // Points that fell due while it was not, and that it credits when it next opens.
    int Energy = 0;
};

struct ItemListRecord {
    std::vector<ShowItemInfo> ShowItemInfoList;
};

struct TempSignRecord {
    bool IsFirstLoginEvenyday = false;
};

struct GameGuideRecord {
    int GuideId = 0;
};

// The first of the three flags that is set decides what the dialog shows.
struct RepeatAffirmanceRecord {
    // Runs on OK. The record outlives its writer, so capture a Ref and not `this`.
    std::function<void()> OkEvent;
    bool SellFish = false;
    bool CurrContainFish = false;
    bool DeleteMail = false;
    // For SellFish: the fish (a Number above 1 means several), what they fetch, and whether one is being called.
    ShowItemInfo ShowItemInfoList;
    int Price = 0;
    bool IsCall = false;
};

struct IntoMainSceneRecord {
    int MapId = 0;
};

struct MonthCheckInRecord {
    std::vector<ShowItemInfo> ShowItemInfoList;
    bool CanMakeUp = false;
    // The price of making up for a missed day.
    int Crystal = 0;
};

struct MonthCheckInValueRecord {
    std::vector<ShowItemInfo> ShowItemInfoList;
    std::vector<int> CheckInDayList;
    std::vector<int> CheckInValueList;
};

struct StartLevelRecord {
    int LevelId = 0;
};

struct IntoFishTankRecord {
    int OpenFishTankId = 0;
    // The scene to return to.
    std::string SceneName;
    bool OpenFishView = false;
};

struct MoveFishListRecord {
    std::vector<int> moveFishList;
    bool Move = false;
    bool Call = false;
};

struct FishCallRecord {
    int SoleId = 0;
    // The kind of fish.
    int FishInfo = 0;
    int FishTankSoleId = 0;
    int FishSoleId = 0;
};

struct FishLevelAdvancedRecord {
    std::shared_ptr<marlune::UserFishInfo> UserFishInfo;
};

struct SwitchFishBattleRecord {
    int SoleId = 0;
};

struct SelectLevelRecord {
    int LevelNo = 0;
    // The props chosen before the level.
    std::vector<int> GWPropIdList;
};

struct ChooseFishRecord {
    std::vector<int> FishIdArr;
    // The level's fish, in the same order.
    std::vector<Ref<Fish>> FishArr;
};

// A lost level sets only the score, the level and the energy.
struct GameSettlementRecord {
    int GameScores = 0;
    int GameStarLevel = 0;
    int AwardFishID = 0;
    int LevelID = 0;
    int RewardGoldCount = 0;
    int RewardDiamondCount = 0;
    int RewardEnergyCount = 0;
    int RewardFlakesPropID = 0;
    int RewardFlakesPropCount = 0;
    // The tank picker is open because the reward fish found no room, and not because the player chose to move it.
    bool FishFoundNoRoom = false;
};

struct GameStartLoadRecord {
    bool Load = false;
    int LevelId = 0;
    bool CameraMove = false;
};

// The scene that the shop returns to, and the loading screen for the way back.
struct OpenShopRecord {
    std::string SceneName;
    AllEnum::LoadingViewType LoadingViewType = AllEnum::LoadingViewType::LVT_V;
};

struct AddWealthRecord {
    AllEnum::AdTypeTime Type{};
};

// Offers either a shop item or, with Expansion, more room in a tank.
struct CommonShopRecord {
    std::string Title = "商  店";
    bool CommonShop = false;
    int ShopId = 0;
    bool Expansion = false;
    int FishTankId = 0;
    int ExpansionNumber = 0;
    AllEnum::AssetsType ExpansionType{};
};

struct OpenDiaryRecord {
    AllEnum::DiaryType DiaryType{};
    // The scene to return to.
    std::string SceneName;
};

struct OpenFriendFishTankRecord {
    int UserId = 0;
};

}  // namespace marlune
