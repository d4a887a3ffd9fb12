// The purchase popup and the shop's scene.
#include "core/SharedPopups.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "data/player/PlayerLookup.h"
#include "engine/device/Display.h"
#include "metascreens/MetaScreenTest.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

using server::Asset;

constexpr int kFodder = 21;

// Covers two ways of buying: the popup that opens over the current scene, and the shop's own
// scene, which is ready for taps once the loading view is gone.
class ShopTest : public MetaScreenTest {
protected:
    void Enter() { Play("tap Grid/Shop\nuntil ShopItemGrid\ngone LoadingView_V(Clone)"); }
};

TEST_F(ShopTest, ThePopupSellsACountOfAnItemAndThenASingleExpansion) {
    const int fodder = lookup::Prop(kFodder)->PropNum;
    const int coins = Account().coins;
    // The count starts at 1, so two taps make 3, at 25 coins each: 75.
    Play("offer 21\ntap Num/Right\ntap Num/Right\ntap FuncPanel/Ok\ngone CommonShopView(Clone)\nwait 0.5");
    EXPECT_EQ(lookup::Prop(kFodder)->PropNum, fodder + 3);
    EXPECT_EQ(Account().coins, coins - 75);

    // Holding the arrow stops at 999, and the cancel buys nothing: the one 24039 counted at the
    // end is the purchase above.
    Play("offer 21\nhold Num/Right 21\ntext BG/Num/Num 999\ntap FuncPanel/Cancel");

    const int room = lookup::Tank(1)->CurrContainFish;
    OfferFishCapacity(*lookup::Tank(1));
    Play("text BG/Name 次元口袋");
    EXPECT_FALSE(IsShown("Mask/BG/Num"));
    Play("tap FuncPanel/Ok\ngone CommonShopView(Clone)\nsent 23015 CapacityExp=1 Type=3\nwait 0.5");
    EXPECT_EQ(lookup::Tank(1)->CurrContainFish, room + 1);
    EXPECT_EQ(CountSent(24039), 1);
}

// A server may empty the whole shop, standing stock and all, before it fills it again.
TEST_F(ShopTest, ThePopupDoesNotOpenOnAnOfferThatIsGone) {
    Answer(ProtocolMessageDefine::BS_DeleteUserShopItemInfo, {{"_result", 9}, {"Children_1", RecordList{}}});
    Play("offer 21\ntext Txt_ToastMessage 该商品暂时无法购买\nwait 1");
    EXPECT_FALSE(IsShown("CommonShopView(Clone)"));

    const auto tank = lookup::Tank(1);
    // The popup takes its offer from the blackboard, so the offer is written before the message is
    // posted.
    PlayerprefsMg::Set(PlayerprefsStr::COMMON_SHOP_INFO, {.Expansion = true,
                                                          .FishTankId = tank->FishTankSoleID,
                                                          .ExpansionNumber = 1000,
                                                          .ExpansionType = AllEnum::AssetsType::Fish});
    Play("post -601\nwait 1");
    EXPECT_FALSE(IsShown("CommonShopView(Clone)"));
    EXPECT_EQ(CountSent(24039) + CountSent(23015), 0);
}

TEST_F(ShopTest, OffersShowTheirDiscountSellOutAndAreReplacedByARefresh) {
    EditAccount([](server::Account& account) {
        account.offers = {
            {.item = {Asset::Prop, 31005, 5}, .listPrice = 10, .price = 8, .tag = AllEnum::ShopTag::Sale},
            {.item = {Asset::Prop, kFodder, 10}, .listPrice = 250, .price = 250},
        };
    });
    Enter();
    // A cell is named 5100000 plus the item's number: 31005 gives 5131005. The order shown is not
    // the account's, where 31005 comes first.
    EXPECT_EQ(ShownBelow("ShopItemGrid"), "5100021 5131005 ") << "the standing stock is not listed";
    // 8 instead of 10 is a fifth less.
    EXPECT_EQ(TextAt("5131005/ShopState/Text"), "-20%折扣");
    EXPECT_EQ(TextAt("5131005/Price/Price"), "8");
    EXPECT_EQ(TextAt("5131005/Price/Discount"), "10");
    EXPECT_TRUE(IsShown("5131005/Rare/Normal/Icon"));
    EXPECT_FALSE(IsShown("5100021/ShopState"));

    const int coins = Account().coins;
    Play("tap 5131005/Price\nsent 19801 EventId=Fishscales_5_Bought\nuntil 5131005/Null\ndisabled 5131005/Price");
    EXPECT_EQ(Account().coins, coins - 8);

    Play("tap Refresh/Button\ntext Txt_ToastMessage 刷新成功\nwait 0.5");
    EXPECT_EQ(player.Until("ShopItemGrid").ChildCount(), 1 + 12);
    EXPECT_FALSE(IsShown("Null"));
    // The standing stock still sells item 21 singly after a refresh, at 25 coins.
    Play("offer 21\ntext BG/Price/Num 25");
}

TEST_F(ShopTest, TheCountdownPassesMidnight) {
    Play("clock 2026-12-10 23:59:52");
    Enter();
    // Opened 8 seconds before midnight, the countdown must run to zero and start again at a full
    // day. The prefix below accepts 23:59:50 to 23:59:59, so the check does not hang on the exact
    // second.
    Play("text TimeInfo/Text 道具刷新时间 00:00:00\nwait 1.5");
    EXPECT_TRUE(TextAt("TimeInfo/Text").starts_with("道具刷新时间 23:59:5")) << TextAt("TimeInfo/Text");
}

TEST_F(ShopTest, ItGreetsAfterASecondAndReturnsToTheTankInLandscape) {
    Play(
        "tap Grid/FishTank\nscene 07.FishTankScene_1\ngone LoadingView_H(Clone)\ntap Shop\nuntil ShopItemGrid\nwait "
        "0.9");
    EXPECT_EQ(Display::GetOrientation(), Orientation::Portrait);
    // Still empty after 0.9 seconds; the script below then waits for the greeting.
    EXPECT_EQ(TextAt("Scroll/Text"), "");
    Play("text Scroll/Text 欢迎来到商店\ntap Exit/Exit\nscene 07.FishTankScene_1");
    EXPECT_EQ(Display::GetOrientation(), Orientation::Landscape);
}

}  // namespace
}  // namespace marlune
