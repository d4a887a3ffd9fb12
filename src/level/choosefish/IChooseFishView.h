// The list from which the player picks the level's target. It folds into a card about one fish, and unfolds again.
#pragma once

#include <memory>
#include <vector>

#include "core/ui/IViewBase.h"
#include "engine/base/Math.h"

namespace marlune {

class Picture;

class IChooseFishView : public IViewBase {
public:
    // One entry per fish, in the order of their FishUID. The flakes are how many of its scales the player owns.
    virtual void InitView(const std::vector<int>& fishIds, const std::vector<std::shared_ptr<Picture>>& icons,
                          const std::vector<std::string>& names, const std::vector<int>& rareRatioLevels,
                          const std::vector<int>& flakesNums, const std::vector<std::string>& descInfos) = 0;
    virtual void SetBtnChooseOkOnClick(Action action) = 0;
    virtual void SetBtnChooseCancelOnClick(Action action) = 0;
    virtual void ChooseFishOnClick(int fishIndex, Action action) = 0;
    virtual void ShowChoosedFishItem(int fishIndex) = 0;
    virtual void CloseChoosedFishItem(int fishIndex) = 0;
    // The marker on a fish that has arrived. Showing it also lets OK be pressed.
    virtual void SetChooseFishWindow(bool isShown, Vec3 position) = 0;
    virtual void UpdateChooseFishPos(Vec3 position) = 0;
};

}  // namespace marlune
