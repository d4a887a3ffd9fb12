// The sea map's top menu. Its buttons are "UserInfo", the avatar, and "Scale", the line-up.
#pragma once

#include <memory>

#include "core/ui/IViewBase.h"

namespace marlune {

class Picture;

class ITopMenuView : public IViewBase {
public:
    // Shows or hides a button's red dot.
    virtual void SetNewByName(const std::string& name, bool isNew) = 0;
    virtual void SetAvatarInfo(std::shared_ptr<Picture> icon, const std::string& id) = 0;
    // The line-up's fighting capacity.
    virtual void SetScaleNum(int num) = 0;
};

}  // namespace marlune
