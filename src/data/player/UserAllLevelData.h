// The store of the player's best result in each level.
#pragma once

#include "data/player/CachedRecord.h"

namespace marlune {

// The result for one level, found by LevelId. Stars and score are separate fields, and nothing
// here derives one from the other, so update both together.
struct UserLevelInfo {
    static constexpr std::string_view kTypeName = "UserLevelInfo";

    int LevelId = 0;
    int StarNum = 0;
    int Score = 0;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    void ListFields(FieldList& fields);
};

struct UserAllLevelInfo {
    static constexpr std::string_view kTypeName = "UserAllLevelInfo";

    SharedList<UserLevelInfo> UserLevelInfoList;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    void ListFields(FieldList& fields);
};

// Works on the whole record: there is no call to add or replace one level. GetUserLevelInfo
// returns a pointer to a changeable entry, not a copy of its fields.
class UserAllLevelData {
public:
    std::shared_ptr<UserAllLevelInfo> GetUserAllLevelInfo();
    std::shared_ptr<UserAllLevelInfo> ReadUserLevelInfo() const;
    void SaveAllLevelInfo();
    void UpdateAllLevelInfo(std::shared_ptr<UserAllLevelInfo> record);

    std::shared_ptr<UserLevelInfo> GetUserLevelInfo(int levelId) const;

private:
    CachedRecord<UserAllLevelInfo> m_UserAllLevelInfo;
};

}  // namespace marlune
