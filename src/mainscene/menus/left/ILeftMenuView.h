// The sea map's left menu: the sliding list of sea areas, in which item i is sea area i + 1, and the offer banners.
// Its buttons are "Activity", "Gift", "Up" and "Down".
#pragma once

#include <memory>

#include "core/ui/IViewBase.h"

namespace marlune {

class Picture;

class ILeftMenuView : public IViewBase {
public:
    // The action is given the index of the item that was tapped.
    virtual void CreateSeaAreaItem(int num, std::function<void(int index)> action) = 0;
    // An open sea area, and a locked one. Both hide the selection frame.
    virtual void SetSeaAreaItemInfo(int index, std::shared_ptr<Picture> icon) = 0;
    virtual void SetSeaAreaItemInfo(int index) = 0;
    // Selects an open item, and with `move` scrolls to it. True when it was selected already.
    virtual bool SelectGrid(int index, bool move) = 0;
    virtual bool GetLockInfo(int index) const = 0;
};

}  // namespace marlune
