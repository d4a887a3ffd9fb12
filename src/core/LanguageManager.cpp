/*
 * Settles on a language, fetches its texts from the model tables and pushes them to the registered
 * views. The first choice and later switches both end in UseLanguage, which sets the language and
 * its texts together before any view is told.
 */
#include "core/LanguageManager.h"

#include "data/player/UserDataRoot.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/device/Device.h"

namespace marlune {
namespace {

using enum AllEnum::LanguageType;

AllEnum::LanguageType DeviceLanguage() {
    switch (Device::Language()) {
        case SystemLanguage::English:
            return LT_English;
        case SystemLanguage::Japanese:
            return LT_Japanese;
        case SystemLanguage::Korean:
            return LT_Korean;
        case SystemLanguage::ChineseTraditional:
            return LT_TraditionalChinese;
        default:
            return LT_SimplifiedChinese;
    }
}

}  // namespace

const LanguageInfo& LanguageManager::LanguageInfo() {
    if (!m_LanguageInfo) {
        m_LanguageInfo = std::make_shared<marlune::LanguageInfo>();
    }
    return *m_LanguageInfo;
}

void LanguageManager::RegisterLanguage(ILanguage& view) {
    // A view registered twice is held and updated twice, and must be removed twice, as
    // RemoveLanguage erases just the first match.
    m_LanuageList.push_back(&view);
}

void LanguageManager::RemoveLanguage(ILanguage& view) {
    if (const auto entry = std::ranges::find(m_LanuageList, &view); entry != m_LanuageList.end()) {
        m_LanuageList.erase(entry);
    }
}

void LanguageManager::SwitchLanguageType(AllEnum::LanguageType languageType) {
    // Until the first choice is made the current type is LT_None and a switch is refused. Asking
    // for the language in use does nothing either, which spares the views an update.
    if (languageType != m_CurLanguageType && languageType != LT_None && m_CurLanguageType != LT_None) {
        UseLanguage(languageType);
    }
}

void LanguageManager::ReadLanguageInfo() {
    const AllEnum::LanguageType chosen = UserDataRoot::Instance().GetUserData().GetUserInfo()->Language;
    UseLanguage(chosen == LT_None ? DeviceLanguage() : chosen);
}

void LanguageManager::UseLanguage(AllEnum::LanguageType languageType) {
    m_CurLanguageType = languageType;
    m_LanguageInfo = ModelDataRoot::Instance().GetLanguageData().GetLanguageInfo(languageType);
    // Without texts for this language, LanguageInfo() makes a default record, and the type is
    // taken from that record so that the two still agree.
    if (!m_LanguageInfo) {
        m_CurLanguageType = LanguageInfo().LanguageType;
    }
    UpdateAllText(LanguageInfo());
}

// Walks a copy and looks again at each step, because one view's update may remove another.
void LanguageManager::UpdateAllText(const marlune::LanguageInfo& languageInfo) {
    for (ILanguage* view : std::vector(m_LanuageList)) {
        if (std::ranges::count(m_LanuageList, view) > 0) {
            view->UpdateText(languageInfo);
        }
    }
}

}  // namespace marlune
