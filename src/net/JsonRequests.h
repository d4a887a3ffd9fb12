// The records that a request carries as a JSON array in one of its texts, each under its message's number:
//
//     const std::vector<Action24041::LvBuyProps> props{{.PropsTypeId = 15, .PropId = 0}};
//     const ActionParam request{{"LvBuyProps", WriteJson(props)}};
//
// A stamp that the device does not have is none, and is written as null.
#pragma once

#include <optional>
#include <string>

#include "engine/reflect/JsonFields.h"

namespace marlune {

namespace Action23004 {
// One placed accessory.
struct JsonFishbowlDesign {
    int OrnamentId = 0;
    float XPos = 0;
    float YPos = 0;
    float ZPos = 0;
    float XRota = 0;
    float YRota = 0;
    float ZRota = 0;
    float XScale = 0;
    float YScale = 0;
    float ZScale = 0;

    void ListFields(FieldList& fields);
};
}  // namespace Action23004

namespace Action23005 {
// One fish to move.
struct JsonSwitchToAnortherFishbowl {
    std::string JsonSwitchToAnortherFishbowlType;
    int JsonSwitchToAnortherId = 0;
    int JsonSwitchToAnortherFishbowlFishbowlId = 0;

    void ListFields(FieldList& fields);
};
}  // namespace Action23005

namespace Action23006 {
// One reward to put into a tank.
struct JsonPassReward {
    std::string JsonPassRewardType;
    int JsonPassRewardTypeId = 0;
    int JsonPassRewardNumber = 0;
    int JsonPassRewardPutInFishbowlId = 0;

    void ListFields(FieldList& fields);
};
}  // namespace Action23006

namespace Action23020 {
// One fish to release for coins.
struct JsonSwapSilver {
    std::string JsonSwapType;
    int JsonSwapId = 0;
    int JsonSwapFishbowlId = 0;

    void ListFields(FieldList& fields);
};
}  // namespace Action23020

namespace Action23022 {
// A level's reward to release at once.
struct JsonPassRewardSell {
    std::string JsonPassRewardType;
    int JsonPassRewardTypeId = 0;
    int JsonPassRewardNumber = 0;

    void ListFields(FieldList& fields);
};
}  // namespace Action23022

namespace Action24022 {
// The device's stamp of one shop good.
struct ShopSyn {
    std::optional<std::string> ShopMillisecond;
    int ShopId = 0;

    void ListFields(FieldList& fields);
};
}  // namespace Action24022

namespace Action24041 {
// A prop chosen for a level. PropId is 0 when the player has none and pays for it.
struct LvBuyProps {
    int PropsTypeId = 0;
    int PropId = 0;

    void ListFields(FieldList& fields);
};
}  // namespace Action24041

namespace Action24042 {
// The "Fish" or "Ornament" that is no longer new; id 0 is all of that kind in the tank.
struct JsonNewSign {
    int JsonId = 0;
    std::string JsonType;
    int JsonFishbowl = 0;

    void ListFields(FieldList& fields);
};
}  // namespace Action24042

namespace Action24049 {
// The device's stamp of one record, or with id 0 of a whole category.
struct JsonChangeInfo {
    int JsonType = 0;
    int JsonTypeId = 0;
    std::optional<std::string> JsonMillisecond;

    void ListFields(FieldList& fields);
};
}  // namespace Action24049

namespace Action24059 {
// The device's stamp of one friend, or with id 0 of the whole list.
struct FriendInfoChange {
    std::optional<std::string> Millisecond;
    int UserId = 0;

    void ListFields(FieldList& fields);
};
}  // namespace Action24059

namespace Action24061 {
// The device's stamp of one application.
struct FriendAppliedChange {
    std::optional<std::string> Millisecond;
    int UserIdApplied = 0;

    void ListFields(FieldList& fields);
};
}  // namespace Action24061

namespace Action24068 {
// The device's stamp of one mail.
struct MailChange {
    int MailId = 0;
    std::optional<std::string> MailMillisecond;

    void ListFields(FieldList& fields);
};
}  // namespace Action24068

namespace Action24082 {
// The device's stamp of one battle slot.
struct AddAlterUserBattle {
    std::optional<std::string> Millisecond;
    int BattleId = 0;

    void ListFields(FieldList& fields);
};
}  // namespace Action24082

namespace Action24090 {
// The device's stamp of one fish call.
struct UserReproductionChange {
    std::optional<std::string> ReproductionMillisecond;
    int ReproductionId = 0;

    void ListFields(FieldList& fields);
};
}  // namespace Action24090

namespace Action38201 {
// How many of one AchievementEnumType were cleared in the level.
struct CustomsClearance {
    int Type = 0;
    int Number = 0;

    void ListFields(FieldList& fields);
};
}  // namespace Action38201

}  // namespace marlune
