// The dialog that asks for a second confirmation. Its buttons are named "Ok" and "Cancel".
#pragma once

#include "core/ui/IViewBase.h"

namespace marlune {

struct ShowItemInfo;

class IRepeatAffirmanceView : public IViewBase {
public:
    // Shows the fish that are to be released, and what they fetch.
    virtual void SetGridInfo(const ShowItemInfo& showItemInfo, int price, bool isCall) = 0;
    // Shows only a question.
    virtual void SetTipText(const std::string& info) = 0;
};

}  // namespace marlune
