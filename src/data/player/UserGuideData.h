// The store of the player's progress through the tutorial.
#pragma once

#include "data/player/CachedRecord.h"

namespace marlune {

struct UserGuideInfo {
    static constexpr std::string_view kTypeName = "UserGuideInfo";

    int CurrGuideProcess = 0;
    bool IsGuidOver = false;
    std::vector<int> CompleteGuideList;
    std::string LastModifyTime;
    std::string LastLoadInfoTime;

    bool IsGuideComplete(int guideId) const;
    void ListFields(FieldList& fields);
};

class UserGuideData {
public:
    std::shared_ptr<UserGuideInfo> GetUserGuideInfo();
    std::shared_ptr<UserGuideInfo> ReadUserGuideInfo() const;
    void SaveUserGuideInfo();
    void UpdateGuideUserInfo(std::shared_ptr<UserGuideInfo> record);

private:
    CachedRecord<UserGuideInfo> m_UserGuideInfo;
};

}  // namespace marlune
