/*
 * Fills the fodder popup and turns its taps into messages. Enabling binds the message handlers,
 * has the view create its entries, then fills them; the same SetFodderInfo runs again when the
 * shop popup closes or a prop changes. Feeding and closing are posted for other code to act on,
 * while buying opens the purchase offer directly.
 */
#include "tankscreens/fodder/FishTankFeedingViewControl.h"

#include "core/Messaging.h"
#include "core/SharedPopups.h"
#include "core/log/QXDebug.h"
#include "data/player/PlayerLookup.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {
namespace {

void FeedClick(int fodderId) {
    QXDebug::Log("喂食：" + std::to_string(fodderId));
    PostToClient(GameMessageDefine::FishTank_Feeding_Fish_Msg, fodderId);
}

void BuyClick(int fodderId) {
    QXDebug::Log("去商店购买：" + std::to_string(fodderId));
    OfferProp(fodderId);
}

void CancelClick() {
    QXDebug::Log("关闭喂食面板");
    PostToClient(GameMessageDefine::Close_FishTank_Fodder_View_Msg);
}

}  // namespace

struct FishTankFeedingViewControl::BindProcesser : Receiver<FishTankFeedingViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Close_Common_Shop_Msg, ReceiveMessageCloseCommonShopMsg),
            BIND_TO_MESSAGE(GameMessageDefine::Update_User_Prop_Info_Over_Msg, ReceiveMessageUpdateUserPropInfoOverMsg),
        };
    }

    // The purchase popup has closed, or the fodder has changed: the counts may differ.
    void ReceiveMessageCloseCommonShopMsg(const Message&) { owner->SetFodderInfo(); }
    void ReceiveMessageUpdateUserPropInfoOverMsg(const Message&) { owner->SetFodderInfo(); }
};

void FishTankFeedingViewControl::onViewControlAwake() {
    View().ButtonAddAction("Cancel", CancelClick);
}

void FishTankFeedingViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    View().CreateFodderItem(gridNum);
    SetFodderInfo();
}

void FishTankFeedingViewControl::SetFodderInfo() {
    for (int index = 0; index < gridNum; ++index) {
        // The kinds have consecutive ids from kFodderPropId on, so index 0 is that very id; a
        // larger gridNum needs the following ids to be fodder as well.
        const int id = kFodderPropId + index;
        const auto kind = lookup::PropKind(id);
        // The id is captured by value, because the actions run long after this loop's variable is
        // gone.
        const Action feed = [id] { FeedClick(id); };
        const Action buy = [id] { BuyClick(id); };
        View().SetFodderItemInfo(index, id, id, lookup::Prop(id)->PropNum, kind->PropName, kind->Introduce, feed, buy);
    }
}

}  // namespace marlune
