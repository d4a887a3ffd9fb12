// The popup that sells one offer anywhere in the game. Its buttons are named "Down", "Up", "Ok" and "Cancel".
#pragma once

#include <memory>

#include "core/ui/IViewBase.h"
#include "data/DataEnums.h"

namespace marlune {

class Picture;

class ICommonShopView : public IViewBase {
public:
    struct Offer {
        std::string title;
        std::string name;
        std::string introduction;
        std::shared_ptr<Picture> icon;
        float price = 0;
        AllEnum::GameCurrencyType type{};
        // An expansion is sold singly, so it has no count row.
        bool expansion = false;
        bool isScale = false;
    };

    // The action runs for each step, tapped or held, of the minus button "Left" or the plus button "Right".
    virtual void EventTriggerAddAction(const std::string& name, Action action) = 0;
    virtual void SetInfo(const Offer& offer) = 0;
    virtual int GetNum() const = 0;
    // Shows the price of that many, too.
    virtual void SetNum(int num) = 0;
};

}  // namespace marlune
