// The reward popup's widgets. A tap collects the rewards: currencies fly to the currency bar and the rest shrink away.
#pragma once

#include "core/ui/ViewBase.h"
#include "mainscene/rewards/IShowItemInfoView.h"

namespace marlune {

class ShowItemInfoView : public ViewBase<IShowItemInfoView> {
public:
    void SetShowItemInfoList(const std::vector<ShowItemInfo>& list) override;

    // Whether the collecting has finished.
    bool IsComplete = false;

private:
    void onViewAwake() override;

    Routine ShowItemInfoListOnEnable();
    void ShowItemInfoListFly();
    Routine ShowItemInfoListDisable();
    static void ShowItemInfoListOnDestory();

    void FlyToBar(SceneObject& entry, const std::string& counter);
    void ShrinkAway(Ref<SceneObject> entry);
    void DestroyEntries();

    Ref<Button> m_Backdrop;
    Ref<SceneObject> m_EntryTemplate;
    std::vector<Ref<SceneObject>> ShowItemInfoGridList;
    std::vector<ShowItemInfo> ShowItemInfoList;
};

}  // namespace marlune
