/*
 * Fills a scrolling list with one row for each tank, copied from a hidden template.
 * CreateFishTankItem has to run before SetFishTankInfo, which finds its row by index in the list
 * made there.
 */
#include "tankscreens/move/FishTankMoveView.h"

#include "core/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tankscreens/common/TankWidgets.h"
#include "tankscreens/move/FishTankMoveViewControl.h"

namespace marlune {

// The old rows are replaced together with the list that refers to them. An index at or past num
// makes at() throw in SetFishTankInfo.
void FishTankMoveView::CreateFishTankItem(int num) {
    gridList = RefillFromTemplate(*go_FishTankPanel, num);
}

// The rows are too low for a picture.
void FishTankMoveView::SetFishTankInfo(int index, const std::string& name, const std::string& num,
                                       std::shared_ptr<Picture>, Action expansion, Action put, bool canPut) {
    const SceneObject& item = *gridList.at(index);
    item.Child("Frame/Select").SetActive(false);
    item.Require<Text>("UnLock/Name").SetText(name);
    item.Require<Text>("UnLock/Num").SetText(num);
    SetClickAction(item.Require<Button>("UnLock/Expansion"), this, std::move(expansion));
    SetClickAction(item.Require<Button>("UnLock/Put"), this, std::move(put));
    // Only the choice of the tank is switched off; the button to enlarge it keeps working, so a
    // full tank can still be given room.
    item.Require<Button>("UnLock/Put").SetInteractable(canPut);
}

void FishTankMoveView::onViewAwake() {
    SetViewControl<FishTankMoveViewControl>();
    go_FishTankPanel = Child("BG/Panel/Scroll/Grid");
    go_FishTankItem = go_FishTankPanel->Child("FishTankItem");
    go_FishTankItem->SetActive(false);
    NameButton("Exit", "BG/Exit").onClick.Add(PlayClickSound);
}

}  // namespace marlune
