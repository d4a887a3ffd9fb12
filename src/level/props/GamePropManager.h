// Does the work of the two energy props, and counts their uses for the level's result. The bottle gives every line-up
// fish half a gauge at once; the essence waits for a press on one fish, and fills it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/SingletonComponent.h"
#include "core/bus/Receiver.h"
#include "core/ui/ScreenSlot.h"
#include "data/DataEnums.h"

namespace marlune {

class GamePropManager : public SingletonComponent<GamePropManager> {
public:
    void OnInit();
    void GamePrepare() { m_GamePropView.Show(); }
    void GameOver();

    // Essences and bottles.
    int Prop1Used() const { return props1Used; }
    int Prop2Used() const { return props2Used; }
    // A prop has been started, and is neither used nor cancelled.
    bool IsUsingProp() const { return m_IsUsingProp; }

protected:
    void OnFrame() override;

private:
    struct BindProcesser;

    void SetUsingProp(bool isUsing);
    void UseProp(AllEnum::GamePropType type);
    void UseGNPropEnergyBottle();
    void UseGNPropEnergyEssence(int battlePosition);
    void UsePropOver();
    void UsePropCancel() { SetUsingProp(false); }
    std::optional<int> BattlePositionAt(Vec2 screenPoint) const;

    int props1Used = 0;
    int props2Used = 0;
    bool m_IsUsingProp = false;
    AllEnum::GamePropType m_UsingPropType{};
    // The skill bar's items, by battle position.
    const std::array<std::string_view, 4> m_SkillItemNameArr{"SkillItem_1", "SkillItem_2", "SkillItem_3",
                                                             "SkillItem_4"};
    ScreenSlot m_GamePropView{ScreenFolder::kGame, UIViewName::UIVN_GAME_GAME_PROP_VIEW};
    MessageBinding m_Binding;
};

}  // namespace marlune
