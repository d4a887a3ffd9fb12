/*
 * Gives access to the texts of each language through one table of records keyed by LanguageType.
 * Get hands out a record that cannot be changed, Read one that can, and Save files a record under
 * the language it carries itself.
 */
#include "data/tables/LanguageData.h"

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"

namespace marlune {

void LanguageInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, LanguageType, GameScene_ExitView_TipTitle, GameScene_ExitView_TipMsg);
}

LanguageData::LanguageData(DataSource source)
    : m_LanguageInfo_Dic(source, DataPath::GAME_LANGUAGE_INFO_JSON, &LanguageInfo::LanguageType) {}

std::shared_ptr<const LanguageInfo> LanguageData::GetLanguageInfo(AllEnum::LanguageType languageType) {
    return m_LanguageInfo_Dic.Get(languageType);
}

std::shared_ptr<LanguageInfo> LanguageData::ReadLanguageInfo(AllEnum::LanguageType languageType) const {
    return m_LanguageInfo_Dic.Read(languageType);
}

void LanguageData::SaveLanguageInfo(const LanguageInfo& record) const {
    m_LanguageInfo_Dic.Save(record, record.LanguageType);
}

}  // namespace marlune
