// The widgets of the friends' strip. It is empty each time it is shown.
#pragma once

#include "core/ui/ViewBase.h"
#include "levelmeta/rank/ILevelRankView.h"

namespace marlune {

class LevelRankView : public ViewBase<ILevelRankView> {
public:
    void SetMore(bool show) override;
    void SetRankInfo(int place, std::shared_ptr<Picture> headPicture, std::int64_t score) override;

private:
    void onViewAwake() override;
    void onViewEnable() override;
};

}  // namespace marlune
