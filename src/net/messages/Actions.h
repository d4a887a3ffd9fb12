// The message classes, one for each server message, named Action and the number. ActionFactory makes them from the
// number; their layouts are in Layouts.cpp, and a new class is also listed in Catalogue.cpp.
//
// A few requests carry records as a JSON array in one of their texts. The records belong to their message:
//
//     const std::vector<Action24041::LvBuyProps> props{{.PropsTypeId = 15, .PropId = 0}};
//     const ActionParam request{{"LvBuyProps", WriteJson(props)}};
//
// A stamp that the device does not have is none, and is written as null.
#pragma once

#include <optional>
#include <string>

#include "engine/reflect/JsonFields.h"
#include "net/messages/CatalogueAction.h"

namespace marlune {

// One line a message, so that the list reads as a table; those that own records follow it.
// clang-format off
// Account, login, version check, ads and analytics.
struct Action17002 final : CatalogueAction<Action17002, 17002> { static const wire::Layout layout; };
struct Action17005 final : CatalogueAction<Action17005, 17005> { static const wire::Layout layout; };
struct Action19801 final : CatalogueAction<Action19801, 19801> { static const wire::Layout layout; };
struct Action19802 final : CatalogueAction<Action19802, 19802> { static const wire::Layout layout; };
struct Action21002 final : CatalogueAction<Action21002, 21002> { static const wire::Layout layout; };
struct Action21004 final : CatalogueAction<Action21004, 21004> { static const wire::Layout layout; };
struct Action210004 final : CatalogueAction<Action210004, 210004> { static const wire::Layout layout; };
struct Action210006 final : CatalogueAction<Action210006, 210006> { static const wire::Layout layout; };

// Tanks and accessories.
struct Action23000 final : CatalogueAction<Action23000, 23000> { static const wire::Layout layout; };
struct Action23015 final : CatalogueAction<Action23015, 23015> { static const wire::Layout layout; };
struct Action24038 final : CatalogueAction<Action24038, 24038> { static const wire::Layout layout; };
struct Action24044 final : CatalogueAction<Action24044, 24044> { static const wire::Layout layout; };
struct Action24046 final : CatalogueAction<Action24046, 24046> { static const wire::Layout layout; };
struct Action24047 final : CatalogueAction<Action24047, 24047> { static const wire::Layout layout; };
struct Action24048 final : CatalogueAction<Action24048, 24048> { static const wire::Layout layout; };
struct Action24073 final : CatalogueAction<Action24073, 24073> { static const wire::Layout layout; };
struct Action24081 final : CatalogueAction<Action24081, 24081> { static const wire::Layout layout; };
struct Action24094 final : CatalogueAction<Action24094, 24094> { static const wire::Layout layout; };

// Fish care, line-up, summons and scales.
struct Action23008 final : CatalogueAction<Action23008, 23008> { static const wire::Layout layout; };
struct Action24040 final : CatalogueAction<Action24040, 24040> { static const wire::Layout layout; };
struct Action24071 final : CatalogueAction<Action24071, 24071> { static const wire::Layout layout; };
struct Action24072 final : CatalogueAction<Action24072, 24072> { static const wire::Layout layout; };
struct Action24074 final : CatalogueAction<Action24074, 24074> { static const wire::Layout layout; };
struct Action24083 final : CatalogueAction<Action24083, 24083> { static const wire::Layout layout; };
struct Action24084 final : CatalogueAction<Action24084, 24084> { static const wire::Layout layout; };
struct Action24085 final : CatalogueAction<Action24085, 24085> { static const wire::Layout layout; };
struct Action24086 final : CatalogueAction<Action24086, 24086> { static const wire::Layout layout; };
struct Action24087 final : CatalogueAction<Action24087, 24087> { static const wire::Layout layout; };
struct Action24088 final : CatalogueAction<Action24088, 24088> { static const wire::Layout layout; };
struct Action24089 final : CatalogueAction<Action24089, 24089> { static const wire::Layout layout; };
struct Action24092 final : CatalogueAction<Action24092, 24092> { static const wire::Layout layout; };
struct Action24101 final : CatalogueAction<Action24101, 24101> { static const wire::Layout layout; };

// Profile, diary, shop, levels and rankings.
struct Action24001 final : CatalogueAction<Action24001, 24001> { static const wire::Layout layout; };
struct Action24002 final : CatalogueAction<Action24002, 24002> { static const wire::Layout layout; };
struct Action24005 final : CatalogueAction<Action24005, 24005> { static const wire::Layout layout; };
struct Action24007 final : CatalogueAction<Action24007, 24007> { static const wire::Layout layout; };
struct Action24010 final : CatalogueAction<Action24010, 24010> { static const wire::Layout layout; };
struct Action24014 final : CatalogueAction<Action24014, 24014> { static const wire::Layout layout; };
struct Action24039 final : CatalogueAction<Action24039, 24039> { static const wire::Layout layout; };
struct Action24043 final : CatalogueAction<Action24043, 24043> { static const wire::Layout layout; };
struct Action24062 final : CatalogueAction<Action24062, 24062> { static const wire::Layout layout; };
struct Action24063 final : CatalogueAction<Action24063, 24063> { static const wire::Layout layout; };
struct Action24064 final : CatalogueAction<Action24064, 24064> { static const wire::Layout layout; };
struct Action24065 final : CatalogueAction<Action24065, 24065> { static const wire::Layout layout; };
struct Action24066 final : CatalogueAction<Action24066, 24066> { static const wire::Layout layout; };
struct Action24091 final : CatalogueAction<Action24091, 24091> { static const wire::Layout layout; };
struct Action24095 final : CatalogueAction<Action24095, 24095> { static const wire::Layout layout; };
struct Action24096 final : CatalogueAction<Action24096, 24096> { static const wire::Layout layout; };
struct Action24099 final : CatalogueAction<Action24099, 24099> { static const wire::Layout layout; };
struct Action24102 final : CatalogueAction<Action24102, 24102> { static const wire::Layout layout; };

// Friends.
struct Action24069 final : CatalogueAction<Action24069, 24069> { static const wire::Layout layout; };
struct Action24070 final : CatalogueAction<Action24070, 24070> { static const wire::Layout layout; };
struct Action28601 final : CatalogueAction<Action28601, 28601> { static const wire::Layout layout; };
struct Action28602 final : CatalogueAction<Action28602, 28602> { static const wire::Layout layout; };
struct Action28603 final : CatalogueAction<Action28603, 28603> { static const wire::Layout layout; };
struct Action28607 final : CatalogueAction<Action28607, 28607> { static const wire::Layout layout; };
struct Action28608 final : CatalogueAction<Action28608, 28608> { static const wire::Layout layout; };
struct Action28609 final : CatalogueAction<Action28609, 28609> { static const wire::Layout layout; };
struct Action28610 final : CatalogueAction<Action28610, 28610> { static const wire::Layout layout; };

// Mail and check-in.
struct Action24076 final : CatalogueAction<Action24076, 24076> { static const wire::Layout layout; };
struct Action24077 final : CatalogueAction<Action24077, 24077> { static const wire::Layout layout; };
struct Action24079 final : CatalogueAction<Action24079, 24079> { static const wire::Layout layout; };
struct Action28001 final : CatalogueAction<Action28001, 28001> { static const wire::Layout layout; };
struct Action28002 final : CatalogueAction<Action28002, 28002> { static const wire::Layout layout; };
struct Action28003 final : CatalogueAction<Action28003, 28003> { static const wire::Layout layout; };
struct Action28004 final : CatalogueAction<Action28004, 28004> { static const wire::Layout layout; };
struct Action28005 final : CatalogueAction<Action28005, 28005> { static const wire::Layout layout; };
struct Action28006 final : CatalogueAction<Action28006, 28006> { static const wire::Layout layout; };
struct Action28007 final : CatalogueAction<Action28007, 28007> { static const wire::Layout layout; };
struct Action28008 final : CatalogueAction<Action28008, 28008> { static const wire::Layout layout; };

// Three messages beside the level result that nothing sends.
struct Action99997 final : CatalogueAction<Action99997, 99997> { static const wire::Layout layout; };
struct Action99998 final : CatalogueAction<Action99998, 99998> { static const wire::Layout layout; };
struct Action99999 final : CatalogueAction<Action99999, 99999> { static const wire::Layout layout; };

// The updates of one kind of the player's records. The servers also push them unasked.
struct Action24006 final : CatalogueAction<Action24006, 24006> { static const wire::Layout layout; };
struct Action24050 final : CatalogueAction<Action24050, 24050> { static const wire::Layout layout; };
struct Action24051 final : CatalogueAction<Action24051, 24051> { static const wire::Layout layout; };
struct Action24052 final : CatalogueAction<Action24052, 24052> { static const wire::Layout layout; };
struct Action24053 final : CatalogueAction<Action24053, 24053> { static const wire::Layout layout; };
struct Action24054 final : CatalogueAction<Action24054, 24054> { static const wire::Layout layout; };
struct Action24055 final : CatalogueAction<Action24055, 24055> { static const wire::Layout layout; };
struct Action24056 final : CatalogueAction<Action24056, 24056> { static const wire::Layout layout; };
struct Action24057 final : CatalogueAction<Action24057, 24057> { static const wire::Layout layout; };
struct Action24058 final : CatalogueAction<Action24058, 24058> { static const wire::Layout layout; };
struct Action24067 final : CatalogueAction<Action24067, 24067> { static const wire::Layout layout; };
struct Action24075 final : CatalogueAction<Action24075, 24075> { static const wire::Layout layout; };
struct Action24078 final : CatalogueAction<Action24078, 24078> { static const wire::Layout layout; };
struct Action24093 final : CatalogueAction<Action24093, 24093> { static const wire::Layout layout; };
struct Action24097 final : CatalogueAction<Action24097, 24097> { static const wire::Layout layout; };
struct Action24103 final : CatalogueAction<Action24103, 24103> { static const wire::Layout layout; };
struct Action28051 final : CatalogueAction<Action28051, 28051> { static const wire::Layout layout; };
// clang-format on

// The messages whose requests carry records as a JSON array, with those records.
struct Action23004 final : CatalogueAction<Action23004, 23004> {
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
    static const wire::Layout layout;
};

struct Action23005 final : CatalogueAction<Action23005, 23005> {
    // One fish to move.
    struct JsonSwitchToAnortherFishbowl {
        std::string JsonSwitchToAnortherFishbowlType;
        int JsonSwitchToAnortherId = 0;
        int JsonSwitchToAnortherFishbowlFishbowlId = 0;

        void ListFields(FieldList& fields);
    };
    static const wire::Layout layout;
};

struct Action23006 final : CatalogueAction<Action23006, 23006> {
    // One reward to put into a tank.
    struct JsonPassReward {
        std::string JsonPassRewardType;
        int JsonPassRewardTypeId = 0;
        int JsonPassRewardNumber = 0;
        int JsonPassRewardPutInFishbowlId = 0;

        void ListFields(FieldList& fields);
    };
    static const wire::Layout layout;
};

struct Action23020 final : CatalogueAction<Action23020, 23020> {
    // One fish to release for coins.
    struct JsonSwapSilver {
        std::string JsonSwapType;
        int JsonSwapId = 0;
        int JsonSwapFishbowlId = 0;

        void ListFields(FieldList& fields);
    };
    static const wire::Layout layout;
};

struct Action23022 final : CatalogueAction<Action23022, 23022> {
    // A level's reward to release at once.
    struct JsonPassRewardSell {
        std::string JsonPassRewardType;
        int JsonPassRewardTypeId = 0;
        int JsonPassRewardNumber = 0;

        void ListFields(FieldList& fields);
    };
    static const wire::Layout layout;
};

struct Action24022 final : CatalogueAction<Action24022, 24022> {
    // The device's stamp of one shop good.
    struct ShopSyn {
        std::optional<std::string> ShopMillisecond;
        int ShopId = 0;

        void ListFields(FieldList& fields);
    };
    static const wire::Layout layout;
};

struct Action24041 final : CatalogueAction<Action24041, 24041> {
    // A prop chosen for a level. PropId is 0 when the player has none and pays for it.
    struct LvBuyProps {
        int PropsTypeId = 0;
        int PropId = 0;

        void ListFields(FieldList& fields);
    };
    static const wire::Layout layout;
};

struct Action24042 final : CatalogueAction<Action24042, 24042> {
    // The "Fish" or "Ornament" that is no longer new; id 0 is all of that kind in the tank.
    struct JsonNewSign {
        int JsonId = 0;
        std::string JsonType;
        int JsonFishbowl = 0;

        void ListFields(FieldList& fields);
    };
    static const wire::Layout layout;
};

struct Action24049 final : CatalogueAction<Action24049, 24049> {
    // The device's stamp of one record, or with id 0 of a whole category.
    struct JsonChangeInfo {
        int JsonType = 0;
        int JsonTypeId = 0;
        std::optional<std::string> JsonMillisecond;

        void ListFields(FieldList& fields);
    };
    static const wire::Layout layout;
};

struct Action24059 final : CatalogueAction<Action24059, 24059> {
    // The device's stamp of one friend, or with id 0 of the whole list.
    struct FriendInfoChange {
        std::optional<std::string> Millisecond;
        int UserId = 0;

        void ListFields(FieldList& fields);
    };
    static const wire::Layout layout;
};

struct Action24061 final : CatalogueAction<Action24061, 24061> {
    // The device's stamp of one application.
    struct FriendAppliedChange {
        std::optional<std::string> Millisecond;
        int UserIdApplied = 0;

        void ListFields(FieldList& fields);
    };
    static const wire::Layout layout;
};

struct Action24068 final : CatalogueAction<Action24068, 24068> {
    // The device's stamp of one mail.
    struct MailChange {
        int MailId = 0;
        std::optional<std::string> MailMillisecond;

        void ListFields(FieldList& fields);
    };
    static const wire::Layout layout;
};

struct Action24082 final : CatalogueAction<Action24082, 24082> {
    // The device's stamp of one battle slot.
    struct AddAlterUserBattle {
        std::optional<std::string> Millisecond;
        int BattleId = 0;

        void ListFields(FieldList& fields);
    };
    static const wire::Layout layout;
};

struct Action24090 final : CatalogueAction<Action24090, 24090> {
    // The device's stamp of one fish call.
    struct UserReproductionChange {
        std::optional<std::string> ReproductionMillisecond;
        int ReproductionId = 0;

        void ListFields(FieldList& fields);
    };
    static const wire::Layout layout;
};

struct Action38201 final : CatalogueAction<Action38201, 38201> {
    // How many of one AchievementEnumType were cleared in the level.
    struct CustomsClearance {
        int Type = 0;
        int Number = 0;

        void ListFields(FieldList& fields);
    };
    static const wire::Layout layout;
};

}  // namespace marlune
