// Opens and closes the purchase popup on its two events. An offer that is not there does not open it: a toast says so.
#pragma once

#include "core/ui/ViewBaseCreator.h"

namespace marlune {

class CommonShopViewCreator : public SingleScreenCreator {
public:
    CommonShopViewCreator()
        : SingleScreenCreator(GameMessageDefine::Open_Common_Shop_Msg, GameMessageDefine::Close_Common_Shop_Msg,
                              {ScreenFolder::kShop, UIViewName::UIVN_COMMON_SHOP_VIEW},
                              {.open = "打开通用商店面板", .close = "关闭通用商店面板"}) {}

protected:
    void Open(const Message& msg) override;
};

}  // namespace marlune
