// The banner that announces an earned medal.
#pragma once

#include <memory>

#include "core/ui/IViewBase.h"

namespace marlune {

class Picture;

class IAchievementView : public IViewBase {
public:
    // Slides the banner in. Without an icon or a name it keeps the one that it has.
    virtual void SetAchievementInfo(std::shared_ptr<Picture> icon, const std::string& name) = 0;
};

}  // namespace marlune
