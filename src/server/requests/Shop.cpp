// Today's offers, each for sale once, and the props that are always there.
#include "server/requests/Call.h"

namespace marlune::server {
namespace {

using namespace ProtocolMessageDefine;

enum BuyResult { kFishFull = 2, kOrnamentsFull, kNoDiamonds, kNoCoins, kTooMany };

void Sell(Call& call, const Offer& offer, int count) {
    // The offer is a bundle: one of 5 pieces bought 3 times grants 15 and costs three times its
    // price.
    const Item goods{offer.item.type, offer.item.id, offer.item.count * count};
    // Room for the whole bundle comes before payment, and payment before the grant, so a player
    // whose tank is full is not charged.
    Require(call.HasRoom(call.account.defaultTank, goods.type, goods.count),
            goods.type == Asset::Fish ? kFishFull : kOrnamentsFull);
    call.Pay({offer.currency, 0, offer.price * count}, kNoCoins, kNoDiamonds);
    call.Grant(goods);
}

ActionResult Buy(Call& call) {
    const int id = call.Int("GoodsId");
    const int count = call.Int("GoodsNumber");
    // A count of -2 at a price of 100 would make the amount to pay -200.
    Require(count > 0);
    for (Offer& offer : call.account.offers) {
        if (ShopId(offer.item, AllEnum::ShopType::Time) == id) {
            Require(count == 1 && !offer.isSoldOut, kTooMany);
            offer.isSoldOut = true;
            Sell(call, offer, count);
            return Done();
        }
    }
    // Reached only when no offer of today has the id, so a sold-out offer is refused above and
    // does not fall through to the staples.
    for (const Offer& offer : call.Staples()) {
        if (ShopId(offer.item, AllEnum::ShopType::Normal) == id) {
            Require(count <= call.content.shop.mostPerPurchase, kTooMany);
            Sell(call, offer, count);
            return Done();
        }
    }
    throw Refusal{kFailed};
}

ActionResult Refresh(Call& call) {
    enum { kCannotPay = 2 };
    Require(call.Spend({Asset::Crystal, 0, call.content.shop.refreshPrice}), kCannotPay);
    call.RollOffers();
    return Done();
}

}  // namespace

Handlers ShopHandlers() {
    return {{BS_BuyShopItem, Buy}, {BS_RefreshShopItem, Refresh}};
}

}  // namespace marlune::server
