// The strip with the friends' best scores in one level. Its invite button is named "More".
#pragma once

#include <cstdint>
#include <memory>

#include "core/ui/IViewBase.h"

namespace marlune {

class Picture;

class ILevelRankView : public IViewBase {
public:
    // Shows the invite button, or else a fourth place.
    virtual void SetMore(bool show) = 0;
    // Only places 1 to 3 are shown.
    virtual void SetRankInfo(int place, std::shared_ptr<Picture> headPicture, std::int64_t score) = 0;
};

}  // namespace marlune
