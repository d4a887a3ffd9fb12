// The widgets of the tank picker after a level.
#pragma once

#include "core/ui/ViewBase.h"
#include "levelmeta/picker/ISettlementSwitchFishTankView.h"
#include "levelmeta/tankslots/TankSlotList.h"

namespace marlune {

class SettlementSwitchFishTankView : public ViewBase<ISettlementSwitchFishTankView> {
public:
    void CreateItem(int num) override { m_Slots->CreateItems(num); }
    void ShowReason(bool isFishWithoutRoom) override;
    void SetFishTankItemInfo(int index, const TankPictures& pictures, const TankOffer& offer, Action buy) override;
    void SetFishTankItemInfo(int index, const TankPictures& pictures, const TankFill& fill, const std::string& name,
                             Action expand, Action put) override;
    void ClickToggle(int index) override { m_Slots->ClickToggle(index); }
    int GetSelectSeaArea() const override { return m_Slots->SelectedTankId(); }
    std::vector<Ref<SceneObject>>& GetTempList() override { return tempList; }

    void ListFields(FieldList& fields) override;

private:
    void onViewAwake() override;
    SceneObject& ShowSlot(int index, const TankPictures& pictures, bool isOwned) const;

    // What the title and the question say when the fish found no room, as the prefab has them, and when the player
    // chooses its tank.
    std::string fullTitle;
    std::string fullQuestion;
    std::string chooseTitle;
    std::string chooseQuestion;
    Ref<TankSlotList> m_Slots;
    std::vector<Ref<SceneObject>> tempList;
};

}  // namespace marlune
