// The screen of a tank's accessories, as its controller sees it.
// Its buttons are "Exit", "Left", "Right", "Put", "Receive" (take back) and "Buttons" (those of all four milestones).
#pragma once

#include <memory>

#include "core/ui/IViewBase.h"

namespace marlune {

class Picture;
struct UserAccessoryInfo;

class IFishTankAccessoryView : public IViewBase {
public:
    // New cells look locked.
    virtual void CreateGridItem(int num) = 0;
    // An owned accessory; `show` is its new mark.
    virtual void SetAccessoryItem(int index, std::shared_ptr<Picture> icon, bool show, Action action, int id) = 0;
    // A cell without an accessory. The add mark goes with the lock unless it is given.
    virtual void SetAccessoryItem(int index, bool lock) = 0;
    virtual void SetAccessoryItem(int index, bool lock, Action action) = 0;
    virtual void SetAccessoryItem(int index, bool lock, bool add) = 0;

    // Clears the info panel.
    virtual void SetAccessoryInfo() = 0;
    virtual void SetAccessoryInfo(bool isPut) = 0;
    virtual void SetAccessoryInfo(const UserAccessoryInfo& accessory) = 0;

    // Moves the highlight and answers where it is. -1 rests it, unseen, on the first cell.
    virtual int SelectGrid(int index) = 0;
    virtual void SetNoNew(int index) = 0;
    virtual void GridClickToggle(int index) = 0;

    virtual void SetSliderValue(int value) = 0;
    virtual void SetFishTypeIccon(std::shared_ptr<Picture> sprite) = 0;
    // Shows the text for a while, at the milestone that was just tapped.
    virtual void ShowFishTankEffectType(const std::string& info) = 0;

protected:
    ~IFishTankAccessoryView() = default;
};

}  // namespace marlune
