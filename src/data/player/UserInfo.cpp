#include "data/player/UserInfo.h"

#include <utility>

#include "core/Messaging.h"
#include "data/storage/RecordFields.h"

namespace marlune {
namespace {

void SetRedDot(bool& dot, bool value, int event) {
    if (std::exchange(dot, value) != value) {
        PostToClient(event);
    }
}

}  // namespace

void RewardInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, fishCrystal, ShowItemInfo, rare);
}

void UserInfo::BuffStatus::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, BuffType, StartTime, EndTime);
}

void UserInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, IsFirstLogin, UserId, UserIdOutSide, NickName, PassportId, Password, UserType, HeadIconId,
                   TotalScore, Language, buffStatuseList, Gold, Diamond, Energy, FriendPoint, EnergyMax,
                   NextEnergySecond, NowNextEnergySecond, CreateDate, CreateTime, LastLoginDate, LastLoginTime,
                   GameVersion, GameType, UserOrigin, DeviceID, MobileType, ScreenWidth, ScreenHeight, RetailId,
                   CurCompleteMaxLevel, LastIntoLevelNum, LastIntoSeaAreaID, DefaultFishTankID, LastIntoFishTankID,
                   RecoveryEnergyTime, MailMessage, fishTankMessage, ShopMessage, DiaryMessage, scaleMessage,
                   accessoryReceiveMessage, crystalCallMessage, fishBattleMessage, GoldTime, CrystalTime, FriendTime,
                   RewardInfoList, LastModifyTime, LastLoadInfoTime);
}

void UserInfo::SetFishTankMessage(bool value) {
    SetRedDot(fishTankMessage, value, GameMessageDefine::Update_Main_Scene_Message_Msg);
}

void UserInfo::SetFishBattleMessage(bool value) {
    SetRedDot(fishBattleMessage, value, GameMessageDefine::Update_Main_Scene_Message_Msg);
}

void UserInfo::SetCrystalCallMessage(bool value) {
    SetRedDot(crystalCallMessage, value, GameMessageDefine::Update_Main_Scene_Message_Msg);
}

void UserInfo::SetScaleMessage(bool value) {
    SetRedDot(scaleMessage, value, GameMessageDefine::Update_Fish_Tank_Scene_Message_Msg);
    if (value) {
        SetFishTankMessage(true);
    }
}

}  // namespace marlune
