// The texts that follow the player's language. A new record holds the Simplified Chinese ones.
#pragma once

#include "data/tables/RecordFiles.h"

namespace marlune {

struct LanguageInfo {
    static constexpr std::string_view kTypeName = "LanguageInfo";

    AllEnum::LanguageType LanguageType = AllEnum::LanguageType::LT_SimplifiedChinese;
    std::string GameScene_ExitView_TipTitle = "确定退出本关吗？";
    std::string GameScene_ExitView_TipMsg = "退出体 -1哦";

    void ListFields(FieldList& fields);
};

class LanguageData {
public:
    explicit LanguageData(DataSource source = DataSource::PersistentFirst);

    std::shared_ptr<const LanguageInfo> GetLanguageInfo(AllEnum::LanguageType languageType);
    std::shared_ptr<LanguageInfo> ReadLanguageInfo(AllEnum::LanguageType languageType) const;
    void SaveLanguageInfo(const LanguageInfo& record) const;

private:
    RecordFiles<LanguageInfo, AllEnum::LanguageType> m_LanguageInfo_Dic;
};

}  // namespace marlune
