// The left menu's widgets: it slides the sea-area panel in and out and runs the carousel of banners.
#pragma once

#include <array>
#include <vector>

#include "core/ui/ViewBase.h"
#include "engine/tween/Tween.h"
#include "mainscene/menus/left/ILeftMenuView.h"

namespace marlune {

class LeftMenuView : public ViewBase<ILeftMenuView> {
public:
    void CreateSeaAreaItem(int num, std::function<void(int index)> action) override;
    void SetSeaAreaItemInfo(int index, std::shared_ptr<Picture> icon) override;
    void SetSeaAreaItemInfo(int index) override { FillItem(index, true); }
    bool SelectGrid(int index, bool move) override;
    bool GetLockInfo(int index) const override;
    void OnShowComplete() override;

private:
    void onViewAwake() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void FillItem(int index, bool isLocked) const;
    void FunctionCLick();
    Routine SlidePanel(bool isOut);
    void StartMenuTweens() { ShowBanner(0); }
    void ShowBanner(std::size_t index);

    Ref<SceneObject> m_Panel;
    Ref<SceneObject> m_ItemTemplate;
    std::vector<Ref<SceneObject>> m_Items;
    int m_SelectedIndex = -1;
    // Changes only when a slide ends.
    bool m_IsPanelOut = false;
    std::array<Ref<SceneObject>, 2> m_Banners;
    Sequence m_BannerTurn;
};

}  // namespace marlune
