// Chooses the language once, from the player's record or else the device, and holds its texts.
// It sits on the persistent root.
#pragma once

#include <memory>
#include <vector>

#include "core/SingletonComponent.h"
#include "data/DataEnums.h"

namespace marlune {

struct LanguageInfo;

// A view whose texts follow the language. It registers when it is activated and removes itself when deactivated.
class ILanguage {
public:
    virtual void UpdateText(const LanguageInfo& languageStr) = 0;

protected:
    ~ILanguage() = default;
};

class LanguageManager : public SingletonComponent<LanguageManager> {
public:
    AllEnum::LanguageType CurLanguageType() const { return m_CurLanguageType; }
    const marlune::LanguageInfo& LanguageInfo();

    void RegisterLanguage(ILanguage& view);
    void RemoveLanguage(ILanguage& view);
    // Lasts for this run only. A language that the table lacks gives the default texts.
    void SwitchLanguageType(AllEnum::LanguageType languageType);

protected:
    void OnCreated() override { ReadLanguageInfo(); }

private:
    void ReadLanguageInfo();
    void UseLanguage(AllEnum::LanguageType languageType);
    void UpdateAllText(const marlune::LanguageInfo& languageInfo);

    std::vector<ILanguage*> m_LanuageList;
    AllEnum::LanguageType m_CurLanguageType = AllEnum::LanguageType::LT_None;
    std::shared_ptr<const marlune::LanguageInfo> m_LanguageInfo;
};

}  // namespace marlune
