// The four slots of the line-up, of which the player picks one.
#pragma once

#include "core/ui/ViewBase.h"
#include "tankscreens/battleslot/IFishTankFishBattleView.h"
#include "tankscreens/common/BattleSlotDrag.h"

namespace marlune {

class FishTankFishBattleView : public ViewBase<IFishTankFishBattleView> {
public:
    void SetFishBattleInfo(const UserBattleFishInfo& slot) override;
    int GetSwitchBattleFishId() const override { return switchFishBattleId; }

protected:
    void onViewAwake() override;
    void onViewDisable() override { m_Drag.DestroyCopy(); }

private:
    void SwitchFishBattle(int position);

    int switchFishBattleId = 0;
    // The icons can be dragged about, but dropping one does nothing here.
    BattleSlotDrag m_Drag;
};

}  // namespace marlune
