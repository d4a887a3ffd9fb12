/*
 * Lets the player pick a tank for the fish named on the blackboard and sends the request that fits
 * where they came from. The rows are rebuilt from the store at opening and after each message
 * about updated tanks. A tap on a tank only sends; the popup closes when the server's answer shows
 * that the fish have arrived.
 */
#include "tankscreens/move/FishTankMoveViewControl.h"

#include "core/Messaging.h"
#include "core/SharedPopups.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "core/resource/ImageResManager.h"
#include "data/player/PlayerLookup.h"
#include "levelmeta/tankslots/TankRequests.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "net/messages/Actions.h"

namespace marlune {
namespace {

using namespace ProtocolMessageDefine;

constexpr ResultToast kMoveResults[] = {{1, "小鱼移动鱼缸成功"}, {2, nullptr}};

// Finds the tank by its number at the time of the tap, so the offer is based on the record as it
// is then.
void ExpansionClick(int fishTankId) {
    OfferFishCapacity(*lookup::Tank(fishTankId));
}

// All the fish travel in one request, as a JSON list with an entry for each: fish 7 and 9 for tank
// 2 give two entries, both naming tank 2.
void SendMove(const std::vector<int>& fishSoleIds, int fishTankId) {
    std::vector<Action23005::JsonSwitchToAnortherFishbowl> moves;
    for (const int soleId : fishSoleIds) {
        moves.push_back({"Fish", soleId, fishTankId});
    }
    SendToBranchServer(BS_FishMoveFishTank, {{"JsonSwitchToAnotherFishbowl", WriteJson(moves)}}, Waiting::Shown);
}

}  // namespace

struct FishTankMoveViewControl::BindProcesser : Receiver<FishTankMoveViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Update_User_Fish_Tank_Info_Over_Msg,
                            ReceiveMessageUpdateUserFishTankInfoOverMsg),
            BIND_TO_MESSAGE(BS_FishMoveFishTank, ReceiveMessageFishMoveFishTank),
            BIND_TO_MESSAGE(BS_SpecialRewards, ReceiveMessageSpecialRewards),
        };
    }

    void ReceiveMessageUpdateUserFishTankInfoOverMsg(const Message&) { owner->Init(); }
    void ReceiveMessageFishMoveFishTank(const Message& msg) {
        // Closes only on success, so after a refusal the player can choose another tank.
        if (ToastResult(msg, kMoveResults, "小鱼移动鱼缸失败")) {
            owner->ExitClick();
        }
    }
    void ReceiveMessageSpecialRewards(const Message& msg) {
        // This message can report other rewards too, so the popup closes only for called fish that
        // have been placed.
        if (IsCalledFishPlaced(msg)) {
            QXDebug::Log("召唤奖励入库成功");
            owner->ExitClick();
        }
    }
};

void FishTankMoveViewControl::onViewControlAwake() {
    View().ButtonAddAction("Exit", [this] { ExitClick(); });
    // Picture numbers start at 1 and list indexes at 0, so picture 1 is at index 0 and picture 8
    // at index 7.
    for (int id = 1; id <= kTankPictures; ++id) {
        fishTankSpriteList.push_back(ImageResManager::Instance().GetImage(ImageResType::IRT_FTS_SwitchFishTank, id));
    }
}

void FishTankMoveViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    Init();
}

void FishTankMoveViewControl::Init() {
    userAllFishTankInfo = lookup::Tanks();
    const SharedList<UserFishTankInfo> tanks = userAllFishTankInfo->FishTankInfoList;
    View().CreateFishTankItem(static_cast<int>(tanks.size()));
    for (int index = 0; index < std::ssize(tanks); ++index) {
        const UserFishTankInfo& tank = *tanks[index];
        // The click closures outlive the loop, so they capture this number by value and not the
        // tank reference.
        const int id = tank.FishTankID;
        const auto fishCount = static_cast<int>(tank.UserFishInfoList.size());
        // The picture of a tank for sale, as the switch popup shows it; none past the last.
        const std::size_t pictureIndex = 2 * index + 1;
        // With eight pictures, row 0 takes index 1 and row 3 takes index 7; row 4 would need index
        // 9 and gets none.
        const auto picture = pictureIndex < fishTankSpriteList.size() ? fishTankSpriteList[pictureIndex] : nullptr;
        const Action expansionClick = [id] { ExpansionClick(id); };
        const Action putClick = [this, id] { PutClick(id); };
        View().SetFishTankInfo(index, tank.Name, FormatTankFill(fishCount, tank.CurrContainFish), picture,
                               expansionClick, putClick, fishCount != tank.CurrContainFish);
    }
}

// A tap while the popup is closing is dropped, since it would send the same fish a second time.
void FishTankMoveViewControl::PutClick(int fishTankId) {
    if (IsClosing()) {
        return;
    }
    SendAnalyticsEvent("Fishplaceinto_Click");
    // Whoever opens the popup must have left this record on the blackboard. Move is tested first
    // and wins if both flags are set; with neither set, nothing is sent.
    const MoveFishListRecord& request = PlayerprefsMg::Require(PlayerprefsStr::MOVE_FISH_LIST_INFO);
    if (request.Move) {
        SendMove(request.moveFishList, fishTankId);
    } else if (request.Call) {
        RequestFishPlacement(request.moveFishList, fishTankId, FishSource::Call);
    }
}

}  // namespace marlune
