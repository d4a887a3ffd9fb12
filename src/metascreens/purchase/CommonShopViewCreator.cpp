/*
 * Checks the blackboard's offer at the moment of opening; the result is not handed on, since the
 * popup's control looks the offer up for itself.
 */
#include "metascreens/purchase/CommonShopViewCreator.h"

#include "core/blackboard/PlayerprefsMg.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ToastManager.h"
#include "metascreens/purchase/CommonShopOffer.h"

namespace marlune {

void CommonShopViewCreator::Open(const Message& msg) {
    if (!FindOffer(PlayerprefsMg::Require(PlayerprefsStr::COMMON_SHOP_INFO)).IsThere()) {
        QXDebug::Log("通用商店没有这件商品");
        ShowSadToast(kOfferGone);
        return;
    }
    SingleScreenCreator::Open(msg);
}

}  // namespace marlune
