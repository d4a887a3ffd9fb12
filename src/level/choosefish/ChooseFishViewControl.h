// Runs the choice together with the fish themselves: one that is called says when it sets out, which folds the list,
// and when it has arrived, which lights OK.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "level/choosefish/IChooseFishView.h"

namespace marlune {

class Fish;

class ChooseFishViewControl : public ViewBaseControl<IChooseFishView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlEnable() override;
    void onViewShowComplete() override;
    void onViewControlUpdate() override;

    void CallFish(int fishIndex);
    void Confirm();
    void Cancel();
    void ShowFishItemUI(int fishIndex);
    void ChooseFishNoSure(int fishIndex);
    void HideMarker();
    Vec3 MarkerPosition() const;

    // By FishUID.
    std::vector<int> m_FishIdArr;
    std::vector<Ref<Fish>> m_FishArr;
    std::vector<std::shared_ptr<Picture>> m_FishIconArr;
    std::vector<std::string> m_FishNameArr;
    std::vector<int> m_RareRatioLevelArr;
    std::vector<int> m_FlakesNumArr;
    std::vector<std::string> m_FishDescInfoArr;
    int m_CurChooseIndex = 0;
    // The marker follows the fish.
    bool m_IsChooseFlag = false;
};

}  // namespace marlune
