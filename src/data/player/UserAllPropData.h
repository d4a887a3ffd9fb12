// The store of the player's props, one stack for each kind.
#pragma once

#include "data/player/CachedRecord.h"

namespace marlune {

struct PropBaseInfo;

struct UserPropInfo {
    static constexpr std::string_view kTypeName = "UserPropInfo";

    UserPropInfo() = default;
    explicit UserPropInfo(const PropBaseInfo& kind);

    int PropSoleId = 0;
    int PropTypeId = 0;
    int PropCategory = 0;
    int PropNum = 0;
    std::string PropName;
    std::string Introduce;
    int RelateOtherId = 0;        // for scales, the kind of fish
    bool IsModifyMessage = true;  // whether the red dot may change
    std::string FirstGetTime;
    int scaleRare = 0;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    bool IsMessage() const { return isMessage; }
    // Does nothing unless IsModifyMessage is set. Raising the dot raises the player's scale dot too.
    void SetIsMessage(bool value);
    // Lets the red dot change again while there are no more scales than make one fish.
    void CheckIsModifyMessage();
    // How many of these scales make a fish; nothing when the tables know no such fish.
    std::optional<int> ScalesPerFish() const;

    void ListFields(FieldList& fields);

private:
    bool isMessage = false;
};

struct UserAllPropInfo {
    static constexpr std::string_view kTypeName = "UserAllPropInfo";

    SharedList<UserPropInfo> UserPropInfoList;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    void ListFields(FieldList& fields);
};

class UserAllPropData {
public:
    std::shared_ptr<UserAllPropInfo> GetUserAllPropInfo();
    std::shared_ptr<UserAllPropInfo> ReadUserAllPropInfo() const;
    void SaveAllPropInfo();
    void UpdateAllPropInfo(std::shared_ptr<UserAllPropInfo> record);

    std::shared_ptr<UserPropInfo> GetUserPropInfo(int propTypeId) const;

private:
    CachedRecord<UserAllPropInfo> m_UserAllPropInfo;
};

}  // namespace marlune
