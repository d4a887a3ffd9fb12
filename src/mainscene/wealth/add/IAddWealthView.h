// The popup that offers a currency for watching an ad. Its buttons are "Get" and "Exit".
#pragma once

#include <memory>

#include "core/ui/IViewBase.h"

namespace marlune {

class Picture;

class IAddWealthView : public IViewBase {
public:
    virtual void SetInfo(const std::string& title, const std::string& info, std::shared_ptr<Picture> sprite,
                         int num) = 0;
};

}  // namespace marlune
