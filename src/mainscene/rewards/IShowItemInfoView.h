// The popup that shows what the player has just been given.
#pragma once

#include <vector>

#include "core/ui/IViewBase.h"
#include "data/tables/ShowItemInfo.h"

namespace marlune {

class IShowItemInfoView : public IViewBase {
public:
    // Lets the rewards pop in, one after another.
    virtual void SetShowItemInfoList(const std::vector<ShowItemInfo>& list) = 0;
};

}  // namespace marlune
