// The line-up over the sea map: four coloured positions whose fish can be dragged onto each other, and a tip.
#pragma once

#include "core/ui/ViewBase.h"
#include "tankscreens/common/BattleSlotDrag.h"
#include "tankscreens/lineup/IFishBattleView.h"

namespace marlune {

class FishBattleView : public ViewBase<IFishBattleView> {
public:
    void BattleAddAction(BattleAction action) override { m_BattleAction = std::move(action); }
    void ActionAddAction(SwapAction action) override { m_SwapAction = std::move(action); }
    void SetFishBattleInfo(const std::vector<std::shared_ptr<UserBattleFishInfo>>& slots) override;
    void SetBattleButton(bool isHave) override;
    void SetFishAllBattle(int value) override;

protected:
    void onViewAwake() override;
    void onViewEnable() override;
    void onViewDisable() override { m_Drag.DestroyCopy(); }

private:
    void ShowPosition(const UserBattleFishInfo& slot, const char* colour);
    void Drop(int startPos, Ref<SceneObject> under) const;
    void ShowNextTip();

    Ref<Button> m_NextTip;
    std::vector<std::string> m_Tips;
    BattleAction m_BattleAction;
    SwapAction m_SwapAction;
    BattleSlotDrag m_Drag;
};

}  // namespace marlune
