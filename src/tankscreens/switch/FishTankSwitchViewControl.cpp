/*
 * Runs the tank popup by messages: opening it, a purchase that succeeds and other changes to the
 * player's tanks each ask the server for the list, and only the reply to that fills the cards. The
 * id of the selected tank is kept here between lists, starts as the player's default tank and
 * follows the selection message. Buttons on the cards carry their tank's id with them, while
 * making a tank the default reads the kept id.
 */
#include "tankscreens/switch/FishTankSwitchViewControl.h"

#include <fmt/format.h>

#include "core/Messaging.h"
#include "core/SharedPopups.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneManager.h"
#include "core/log/QXDebug.h"
#include "core/resource/ImageResManager.h"
#include "data/player/PlayerLookup.h"
#include "engine/base/Saturating.h"
#include "levelmeta/tankslots/TankRequests.h"
#include "levelmeta/tankslots/TankSlotList.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

using namespace ProtocolMessageDefine;

void SendTankEvent(int fishTankId, const char* ending) {
    SendAnalyticsEvent(fmt::format("Fishtankspaces{}{}", fishTankId, ending));
}

// This only sends the request. The cards change when the reply reaches the receiver below, so
// callers must not count on new data right after it.
void OpenPanel() {
    RequestTankList();
}

void BuyFishTank(int fishTankId) {
    SendTankEvent(fishTankId, "_Bought");
    RequestTankUnlock(fishTankId);
}

void ExpansionFishTank(int fishTankId) {
    OfferFishCapacity(*lookup::Tank(fishTankId));
}

// The exchange stores the new id and hands back the old one, so a scene loads only on a real
// change. With tank 1 open, looking at tank 2 stores 2 and loads its scene; looking at tank 2
// again does nothing.
void LookFishTank(int fishTankId) {
    IntoFishTankRecord& entry = PlayerprefsMg::Require(PlayerprefsStr::INTO_FISH_TANK_INFO);
    if (std::exchange(entry.OpenFishTankId, fishTankId) != fishTankId) {
        SendTankEvent(fishTankId, "_Expend");
        FSceneManager::Instance().LoadNextScene(FSceneDefine::GetFishTankSceneName(fishTankId),
                                                AllEnum::LoadingViewType::LVT_H);
    }
}

}  // namespace

struct FishTankSwitchViewControl::BindProcesser : Receiver<FishTankSwitchViewControl> {
    HandlerTable Handlers() override {
        using namespace GameMessageDefine;
        return {
            BIND_TO_MESSAGE(Common_Set_Select_Fish_Tank_Id_Msg, ReceiveMseeageGameSetDefaultFishTankIdMsg),
            BIND_TO_MESSAGE(Update_User_Fish_Tank_Info_Over_Msg, ReceiveUpdateUserFishTankInfoOverMsg),
            BIND_TO_MESSAGE(BS_SetDefaultFishTank, ReceiveMessageSetDefaultFishTank),
            BIND_TO_MESSAGE(BS_GetUserAllFishTank, ReceiveMessageGetUserAllFishTank),
            BIND_TO_MESSAGE(BS_UnlockFishTank, ReceiveMessageUnlockFishTank),
        };
    }

    // Besides opening the popup, this is the one place that changes the kept id. The cards do not
    // change here.
    void ReceiveMseeageGameSetDefaultFishTankIdMsg(const Message& msg) {
        owner->select = msg.arg1;
        QXDebug::Log("选中鱼缸" + std::to_string(msg.arg1));
    }
    void ReceiveUpdateUserFishTankInfoOverMsg(const Message&) { OpenPanel(); }
    void ReceiveMessageSetDefaultFishTank(const Message& msg) {
        // A message without an object brings no new list, and the cards stay as they are.
        if (msg.obj) {
            OpenPanel();
        }
    }
    void ReceiveMessageGetUserAllFishTank(const Message& msg) {
        // A reply that cannot be read as a list leaves the cards as they were.
        if (const auto owned = ReadTankList(msg)) {
            owner->ShowTanks(*owned);
        }
    }
    void ReceiveMessageUnlockFishTank(const Message& msg) {
        if (ToastResult(msg, kUnlockTankResults, "解锁鱼缸失败")) {
            QXDebug::Log("解锁鱼缸成功！");
            OpenPanel();
        }
    }
};

void FishTankSwitchViewControl::onViewControlAwake() {
    InitFishTankPanel();
}

void FishTankSwitchViewControl::InitFishTankPanel() {
    View().ButtonAddAction("Exit", [this] { ExitClick(); });
    View().CreateFishTankItem(fishTankNum);
    // Two pictures for each tank: with two tanks these are ids 1 to 4, at indexes 0 to 3.
    for (int id = 1; id <= 2 * fishTankNum; ++id) {
        fishTankSpriteLists.push_back(ImageResManager::Instance().GetImage(ImageResType::IRT_FTS_SwitchFishTank, id));
    }
}

// An owned tank and one for sale each have a picture: the first two for tank 1, and so on.
std::shared_ptr<Picture> FishTankSwitchViewControl::TankPicture(int fishTankId, bool isOwned) const {
    // Owned tank 1 gives 2 * 1 - 2 = 0 and tank 1 for sale gives 1; for tank 2 these are 2 and 3.
    // An id outside the known tanks makes `at` throw instead of reading past the list.
    return fishTankSpriteLists.at(SaturatingSub(SaturatingMul(2, fishTankId), isOwned ? 2 : 1));
}

void FishTankSwitchViewControl::onViewControlEnable() {
    // The receiver is bound before the list is asked for, so that it is there for the reply.
    m_Binding.Bind<BindProcesser>(*this);
    select = lookup::User()->DefaultFishTankID;
    OpenPanel();
}

void FishTankSwitchViewControl::onViewControlDisable() {
    // Nothing is selected until the list has come.
    if (const int fishTankId = View().GetSelectFishTank(); fishTankId > 0) {
        RequestDefaultTank(fishTankId);
    }
}

// Tanks are bought in order, so those past the listed ones are for sale.
void FishTankSwitchViewControl::ShowTanks(const std::vector<TankFill>& owned) {
    for (const TankFill& tank : owned) {
        ShowOwnedTank(tank);
    }
    // With one tank owned this starts at 2 and offers tank 2; with both owned it does not run at
    // all.
    for (int fishTankId = static_cast<int>(owned.size()) + 1; fishTankId <= fishTankNum; ++fishTankId) {
        ShowTankForSale(fishTankId);
    }
    // This comes last, since the card's action is attached only while the card is filled. Ids
    // count from 1 and cards from 0, so tank 2 clicks card 1.
    View().ClickToggle(SaturatingSub(select, 1));
}

void FishTankSwitchViewControl::ShowOwnedTank(const TankFill& tank) {
    const int id = tank.tankType;
    const auto kind = lookup::TankKind(id);
    const std::string count = FormatTankFill(tank.fishCount, tank.capacity);
    const Action expansion = [id] { ExpansionFishTank(id); };
    const Action look = [id] { LookFishTank(id); };
    // A tank counts as full for the enlarge button when its capacity has reached the most that its
    // kind can hold, however many fish are in it.
    View().SetFishTankInfo(id - 1, kind->Name, count, TankPicture(id, true), expansion, look,
                           tank.capacity == kind->ContainMaxFish, [this] { SetDefaultFishTank(); });
}

void FishTankSwitchViewControl::ShowTankForSale(int fishTankId) {
    const TankOffer offer = OfferOfTank(fishTankId);
    const Action buy = [fishTankId] { BuyFishTank(fishTankId); };
    View().SetFishTankInfo(fishTankId - 1, offer.name, TankPicture(fishTankId, false), buy, offer.canBuy, offer.price);
}

// It takes the kept id and not one from the card, so the selection message must have come before
// the card's action runs.
void FishTankSwitchViewControl::SetDefaultFishTank() const {
    SendTankEvent(select, "_Set");
    RequestDefaultTank(lookup::Tank(select)->FishTankSoleID);
}

void FishTankSwitchViewControl::ExitClick() {
    SendAnalyticsEvent("Fishtankspaces_Close");
    CloseScreen();
}

}  // namespace marlune
