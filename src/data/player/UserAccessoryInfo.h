// One accessory that the player owns, and where it stands in its tank.
#pragma once

#include "data/DataEnums.h"
#include "data/storage/VectorSerializers.h"

namespace marlune {

struct AccessoryBaseInfo;

struct UserAccessoryInfo {
    static constexpr std::string_view kTypeName = "UserAccessoryInfo";

    UserAccessoryInfo() = default;
    explicit UserAccessoryInfo(const AccessoryBaseInfo& kind);

    int AccessoryId = 0;      // its kind
    int AccessorySoleId = 0;  // its own id
    std::string Name;
    std::string Introduce;
    int SeaAreaID = 0;
    int FishTankID = 0;
    int FishTankSoleId = 0;
    int DecorationDegrees = 0;
    int ProduceGoldNum = 0;
    std::string LastGetGoldTime;  // when its gold can next be collected
    bool CanGetGoldFlag = false;
    Array<AllEnum::AccEffectType> AccEffect;
    int LockLevel = 0;  // its level
    int MaxLevel = 0;
    Array<AllEnum::GameCurrencyType> UnLockLevel;
    Array<int> UnLockLevelValue;
    Array<float> EffectValue;
    int IsNewGet = 0;  // 1 until the player has seen it
    Array<AllEnum::UnlockType> AccBuyTypeArr;
    Array<int> AccBuyValue;
    bool IsIntoFlag = false;  // placed in the tank
    Vector3Serializer AccPositon;
    Vector3Serializer AccRotation;
    Vector3Serializer AccScale;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    void ListFields(FieldList& fields);
};

}  // namespace marlune
