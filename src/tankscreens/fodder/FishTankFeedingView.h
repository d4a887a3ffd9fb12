// A small list of the kinds of fodder, which drops in from above.
#pragma once

#include "core/ui/ViewBase.h"
#include "tankscreens/fodder/IFishTankFeedingView.h"

namespace marlune {

class FishTankFeedingView : public ViewBase<IFishTankFeedingView> {
public:
    void SetFodderItemInfo(int index, int id, int icon, int num, const std::string& name,
                           const std::string& Introduction, Action feed, Action buy) override;
    void CreateFodderItem(int num) override;

protected:
    void onViewAwake() override;
    void onViewEnable() override;

private:
    std::vector<Ref<SceneObject>> gridList;
};

}  // namespace marlune
