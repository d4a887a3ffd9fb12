// The fish book, as its controller sees it. Its buttons are "ActiveSkill", "Call", "Exit", "Left", "Right", "Move",
// "Sell", "Level" (which also stands for advancing) and "Battle" (which also stands for leaving the line-up).
#pragma once

#include <memory>
#include <vector>

#include "core/ui/IViewBase.h"

namespace marlune {

class Picture;
struct UserFishInfo;

class IFishTankFishIllustrationView : public IViewBase {
public:
    // Moves the highlight, or takes it away for -1, and gives the cell that the view now counts as selected.
    virtual int SelectGrid(int index) = 0;
    virtual void ShowSelectGrid(int index, bool show) = 0;
    // The info panel without a fish, and with one; `speed` is the growth bar's fill.
    virtual void ShowFishInfo() = 0;
    virtual void ShowFishInfo(const UserFishInfo& userFishInfo, float speed, bool maxLevel) = 0;
    // A cell without a fish: open (isHave), for sale (isLock) or locked.
    virtual void SetFishItem(int index, bool isHave, bool isLock, Action action) = 0;
    virtual void SetFishItem(int index, std::shared_ptr<Picture> icon, int level, int rare, bool show, Action action,
                             bool isBattle) = 0;
    virtual void SortSelectAddAction(std::function<void(int)> action) = 0;
    virtual void SetGridScrollbar(float num) = 0;
    virtual void CreateGridItem(int num) = 0;
    virtual void SetNoNew(int index) = 0;

    // The multi-select mode.
    virtual void ShowToggle(int num) = 0;
    virtual void GridClickToggle(int index) = 0;
    // The ticked cells, highest first.
    virtual std::vector<int> GetToggleList() = 0;
    virtual void HideToggle(int max) = 0;
    virtual void ReSetToggle(int current) = 0;

    virtual void FlyCoins() = 0;
    virtual void SetCallTime(int second) = 0;

protected:
    ~IFishTankFishIllustrationView() = default;
};

}  // namespace marlune
