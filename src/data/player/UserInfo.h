// The player's own record: account, currencies, progress and red dots.
#pragma once

#include "data/tables/ShowItemInfo.h"

namespace marlune {

// One reward of a crystal summon.
struct RewardInfo {
    static constexpr std::string_view kTypeName = "FishCrystalViewControl+RewardInfo";

    int fishCrystal = 0;  // the pool, an AllEnum::FishCrystal; 0 in the result of a draw
    marlune::ShowItemInfo ShowItemInfo;
    int rare = 0;

    void ListFields(FieldList& fields);
};

struct UserInfo {
    static constexpr std::string_view kTypeName = "UserInfo";

    struct BuffStatus {
        static constexpr std::string_view kTypeName = "UserInfo+BuffStatus";

        AllEnum::BuffType BuffType{};
        std::string StartTime;
        std::string EndTime;

        void ListFields(FieldList& fields);
    };

    bool IsFirstLogin = true;
    std::string UserId;
    std::string UserIdOutSide;  // the id that other players see
    std::string NickName;
    std::string PassportId;  // this, Password and DeviceID open the account: never log them
    std::string Password;
    int UserType = 0;
    std::string HeadIconId;
    int TotalScore = 0;
    AllEnum::LanguageType Language{};
    std::vector<BuffStatus> buffStatuseList;
    int Gold = 0;
    int Diamond = 0;
    int Energy = 0;
    int FriendPoint = 0;
    int EnergyMax = 0;
    int NextEnergySecond = 0;     // how long one point takes to return
    int NowNextEnergySecond = 0;  // how long until the next one; negative when none is due
    std::string CreateDate;
    std::string CreateTime;
    std::string LastLoginDate;
    std::string LastLoginTime;
    std::string GameVersion;
    int GameType = 0;
    std::string UserOrigin;
    std::string DeviceID;
    int MobileType = 0;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    std::string RetailId;
    int CurCompleteMaxLevel = 0;  // the level to play next
    int LastIntoLevelNum = 0;
    int LastIntoSeaAreaID = 0;
    int DefaultFishTankID = 0;
    int LastIntoFishTankID = 0;
    std::string RecoveryEnergyTime;
    bool MailMessage = false;
    bool ShopMessage = false;
    bool DiaryMessage = false;
    bool accessoryReceiveMessage = false;
    // When each summon pool's free draw returns.
    std::string GoldTime;
    std::string CrystalTime;
    std::string FriendTime;
    std::vector<RewardInfo> RewardInfoList;  // the preview of the summon pools
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    // Red dots that announce a change on the bus.
    bool FishTankMessage() const { return fishTankMessage; }
    void SetFishTankMessage(bool value);
    bool FishBattleMessage() const { return fishBattleMessage; }
    void SetFishBattleMessage(bool value);
    bool CrystalCallMessage() const { return crystalCallMessage; }
    void SetCrystalCallMessage(bool value);
    bool ScaleMessage() const { return scaleMessage; }
    void SetScaleMessage(bool value);

    void ListFields(FieldList& fields);

private:
    bool fishTankMessage = false;
    bool scaleMessage = false;
    bool crystalCallMessage = false;
    bool fishBattleMessage = false;
};

}  // namespace marlune
