#include "metascreens/purchase/CommonShopViewCreator.h"

#include "core/log/QXDebug.h"

namespace marlune {

CommonShopViewCreator::CommonShopViewCreator()
    : SingleScreenCreator(GameMessageDefine::Open_Common_Shop_Msg, GameMessageDefine::Close_Common_Shop_Msg,
                          {ScreenFolder::kShop, UIViewName::UIVN_COMMON_SHOP_VIEW}) {}

void CommonShopViewCreator::Open(const Message& msg) {
    QXDebug::Log("打开通用商店面板");
    SingleScreenCreator::Open(msg);
}

void CommonShopViewCreator::Close(const Message& msg) {
    QXDebug::Log("关闭通用商店面板");
    SingleScreenCreator::Close(msg);
}

}  // namespace marlune
