// A tank's accessory slots on the left; the chosen accessory and the decoration bar on the right.
#pragma once

#include <array>

#include "core/ui/ViewBase.h"
#include "social/accessories/DecorationBar.h"
#include "social/accessories/IFishTankAccessoryView.h"
#include "tankscreens/common/PanelPair.h"

namespace marlune {

class Image;

// The panel, bar and milestone widgets are looked up once and held for the view's life, while the
// grid's cells are replaced by each `CreateGridItem`. An index is therefore good only for the grid
// as last built.
class FishTankAccessoryView : public ViewBase<IFishTankAccessoryView> {
public:
    void CreateGridItem(int num) override;
    // `id` has no effect on what is drawn.
    void SetAccessoryItem(int index, std::shared_ptr<Picture> icon, bool show, Action action, int id) override;
    void SetAccessoryItem(int index, bool lock) override;
    void SetAccessoryItem(int index, bool lock, Action action) override;
    // The other overloads all end up here, and it removes the cell's click action.
    void SetAccessoryItem(int index, bool lock, bool add) override;
    void SetAccessoryInfo() override;
    void SetAccessoryInfo(bool isPut) override;
    void SetAccessoryInfo(const UserAccessoryInfo& accessory) override;
    int SelectGrid(int index) override;
    void SetNoNew(int index) override;
    void GridClickToggle(int index) override;
    void SetSliderValue(int value) override;
    void SetFishTypeIccon(std::shared_ptr<Picture> sprite) override;
    void ShowFishTankEffectType(const std::string& info) override;

    void OnShowComplete() override;

protected:
    void onViewAwake() override;
    void onViewEnable() override;
    void onViewDisable() override;

private:
    void ShowSeaArea(int id) const;

    std::vector<Ref<SceneObject>> gridList;
    // -1 only until the first `SelectGrid`; no later call sets it back to -1.
    int select = -1;
    PanelPair m_Panels;
    Ref<SceneObject> m_Info;
    Ref<SceneObject> m_Bar;
    Ref<SceneObject> m_Tip;
    // Each milestone's buttons and the picture of what it opens.
    std::array<Ref<SceneObject>, kDecorationMilestones> go_Lock;
    // As in the other two arrays, index 0 belongs to milestone 1.
    std::array<Ref<SceneObject>, kDecorationMilestones> go_UnLock;
    std::array<Ref<Image>, kDecorationMilestones> img_IconValue;
    // The pending hiding of the tip, kept so that a newer tip can stop it.
    RoutineHandle enumerator_Tip;
};

}  // namespace marlune
