// The widgets of the choice of fish: a row of slots, the card that one of them turns into, and the marker.
#pragma once

#include "core/ui/ViewBase.h"
#include "level/choosefish/IChooseFishView.h"

namespace marlune {

class ChooseFishView : public ViewBase<IChooseFishView> {
public:
    void InitView(std::vector<ChoosableFish> fish) override;
    void SetBtnChooseOkOnClick(Action action) override;
    void SetBtnChooseCancelOnClick(Action action) override;
    void ChooseFishOnClick(int fishIndex, Action action) override;
    void ShowChoosedFishItem(int fishIndex) override;
    void CloseChoosedFishItem(int fishIndex) override;
    void SetChooseFishWindow(bool isShown, Vec3 position) override;
    void UpdateChooseFishPos(Vec3 position) override;

    void OnShowComplete() override;

private:
    void onViewAwake() override;
    // By so many slots toward the first, and then runs the action.
    void SlideCard(int slots, Action then);

    std::vector<ChoosableFish> m_Fish;
    Ref<SceneObject> m_Tf_FishList;
    Ref<SceneObject> m_ChoosedFishItem;
    Ref<SceneObject> m_ChoosedFishDesc;
    Ref<Button> m_Btn_Ok;
    Ref<Button> m_Btn_Cancel;
    Ref<SceneObject> m_Tf_ChooseFish;
    // From one slot to the one before it, in the world.
    float m_Offset_x = 0;
};

}  // namespace marlune
