// The list from which the player picks the level's target. It folds into a card about one fish, and unfolds again.
#pragma once

#include <memory>
#include <vector>

#include "core/ui/IViewBase.h"
#include "engine/base/Math.h"

namespace marlune {

class Picture;

struct ChoosableFish {
    int fishId = 0;
    std::shared_ptr<Picture> icon;
    std::string name;
    int rarity = 0;
    // How many of its scales the player owns.
    int flakes = 0;
    std::string description;
};

class IChooseFishView : public IViewBase {
public:
    virtual void InitView(std::vector<ChoosableFish> fish) = 0;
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
