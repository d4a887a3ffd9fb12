// The widgets of the level start popup.
#pragma once

#include "core/ui/ViewBase.h"
#include "levelmeta/start/IStartGamePopUpView.h"

namespace marlune {

// Writes through handles that onViewAwake finds once, and clones the entries for props and targets
// from templates in their grids. The same popup can be shown for one level after another, so the
// setters also undo what an earlier showing left: old targets are destroyed and the shop's action
// is replaced.
class StartGamePopUpView : public ViewBase<IStartGamePopUpView> {
public:
    void SetTotalLevelNum(int num, int advice, AllEnum::FightingCapacityStatus fightingCapacityStatus) override;
    void SetLevelInfo(const std::string& info) override;
    void SetPropItem(int index, Icon icon, int wealthType, int price, int num, int propId) override;
    bool SetStarNum(int num) override;
    void CreatePropItem(int num) override;
    void SetShopItemInfo(Action action) override;
    std::vector<int> GetSelectList() const override;
    void SetPropNotSellet() override;
    void SetConditionInfo(Icon seaAreaIcon, Icon fishIcon) override;
    void SetConditionInfo(Icon seaAreaIcon, int second) override;
    void SetConditionInfo(const std::vector<Icon>& iconList, const std::vector<int>& numList) override;
    void SetFirstPlay(bool isFirstPlay, int gold, int crystal) override;

    void OnShowComplete() override;

private:
    void onViewAwake() override;
    void onViewDisable() override;
    void ShowScene(Icon seaAreaIcon, bool isFishTarget) const;

    Ref<SceneObject> m_TargetFish;
    // Fills the picture of a level that has no target to list.
    Ref<SceneObject> m_LostFish;
    // Holds the time entry, the template and the clones made for the current targets.
    Ref<SceneObject> m_TargetGrid;
    Ref<SceneObject> m_PropGrid;
    Ref<SceneObject> m_BonusPanel;
    Ref<SceneObject> m_Go;
    // In the order of creation, which is what SetPropItem's index counts. The entries are kept and
    // refilled from one showing to the next.
    std::vector<Ref<SceneObject>> m_PropItems;
};

}  // namespace marlune
