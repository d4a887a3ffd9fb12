// One card for each tank: to look at, select or enlarge when the player owns it, and else to buy.
#pragma once

#include "core/ui/ViewBase.h"
#include "tankscreens/switch/IFishTankSwitchView.h"

namespace marlune {

class TankSlotList;

class FishTankSwitchView : public ViewBase<IFishTankSwitchView> {
public:
    void CreateFishTankItem(int num) override;
    void SetFishTankInfo(int index, const std::string& name, std::shared_ptr<Picture> icon, Action buy, bool canBuy,
                         int num) override;
    void SetFishTankInfo(int index, const std::string& name, const std::string& num, std::shared_ptr<Picture> icon,
                         Action expansion, Action look, bool isFull, Action defaultFishTank) override;
    void ClickToggle(int index) override;
    int GetSelectFishTank() const override;

protected:
    void onViewAwake() override;

private:
    SceneObject& ShowItem(int index, bool isOwned, std::shared_ptr<Picture> icon) const;

    Ref<TankSlotList> m_Slots;
};

}  // namespace marlune
