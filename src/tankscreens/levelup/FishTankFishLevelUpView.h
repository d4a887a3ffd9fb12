// Two panels, of which one is shown: feeding a fish, with a preview of its level, and advancing it with scales.
#pragma once

#include "core/ui/ViewBase.h"
#include "tankscreens/levelup/IFishTankFishLevelUpView.h"

namespace marlune {

class FishTankFishLevelUpView : public ViewBase<IFishTankFishLevelUpView> {
public:
    void EventTriggerAddAction(const std::string& name, Action action) override;
    void SetLevelInfo(int count, const UserFishInfo& userFishInfo) override;
    int GetPropNum() const override { return propNum; }
    void SetFodderNum(int num) override;
    void SetAdvencedInfo(const UserFishInfo& userFishInfo) override;

protected:
    void onViewAwake() override;
    void onViewEnable() override;

private:
    // Hides the other one, and gives the part that holds the widgets.
    const SceneObject& ShowPanel(bool isLevel) const;

    Ref<Button> m_Plus;
    int propNum = 0;
};

}  // namespace marlune
