#include "tankscreens/switch/FishTankSwitchViewControl.h"

#include <fmt/format.h>

#include "core/Messaging.h"
#include "core/SharedPopups.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneManager.h"
#include "core/log/QXDebug.h"
#include "core/resource/ImageResManager.h"
#include "data/player/PlayerLookup.h"
#include "levelmeta/tankslots/TankSlotList.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

using namespace ProtocolMessageDefine;

// The entries of a tank kind's UnlockValue.
constexpr int kPrice = 0;
constexpr int kLevelNeeded = 1;

std::shared_ptr<Picture> TankPicture(int fishTankId, bool isOwned) {
    return ImageResManager::Instance().GetImage(ImageResType::IRT_FTS_SwitchFishTank,
                                                2 * fishTankId - (isOwned ? 1 : 0));
}

void SendTankEvent(int fishTankId, const char* ending) {
    SendAnalyticsEvent(fmt::format("Fishtankspaces{}{}", fishTankId, ending));
}

void OpenPanel() {
    SendToBranchServer(BS_GetUserAllFishTank, {}, Waiting::Shown);
}

void BuyFishTank(int fishTankId) {
    SendTankEvent(fishTankId, "_Bought");
    SendToBranchServer(BS_UnlockFishTank, {{"FishbowlTypeId", fishTankId}}, Waiting::Shown);
}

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

    void ReceiveMseeageGameSetDefaultFishTankIdMsg(const Message& msg) {
        owner->select = msg.arg1;
        QXDebug::Log("选中鱼缸" + std::to_string(msg.arg1));
    }
    void ReceiveUpdateUserFishTankInfoOverMsg(const Message&) { OpenPanel(); }
    void ReceiveMessageSetDefaultFishTank(const Message& msg) {
        if (msg.obj) {
            OpenPanel();
        }
    }
    void ReceiveMessageGetUserAllFishTank(const Message& msg) {
        if (msg.obj && msg.Reply().Get<std::string>("_result") == "success!") {
            owner->ShowTanks(msg.Reply());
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
    View().ButtonAddAction("Exit", [this] { ExitClick(); });
    View().CreateFishTankItem(fishTankNum);
}

void FishTankSwitchViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    select = lookup::User()->DefaultFishTankID;
    OpenPanel();
}

void FishTankSwitchViewControl::onViewControlDisable() {
    // Nothing is selected until the list has come.
    if (const int fishTankId = View().GetSelectFishTank(); fishTankId > 0) {
        SendToBranchServer(BS_SetDefaultFishTank, {{"FishbowlId", fishTankId}}, Waiting::Shown);
    }
}

// Tanks are bought in order, so those past the listed ones are for sale.
void FishTankSwitchViewControl::ShowTanks(const ActionResult& reply) {
    const RecordList& owned = reply.Get<RecordList>("Children_1");
    for (const ActionResult& tank : owned) {
        ShowOwnedTank(tank);
    }
    for (int fishTankId = static_cast<int>(owned.size()) + 1; fishTankId <= fishTankNum; ++fishTankId) {
        ShowTankForSale(fishTankId);
    }
    View().ClickToggle(select - 1);
}

void FishTankSwitchViewControl::ShowOwnedTank(const ActionResult& tank) {
    const int id = tank.Get<int>("FishbowlTypeId");
    const int capacity = tank.Get<int>("MaxFishbowlFCapacity");
    const auto kind = lookup::TankKind(id);
    const std::string count = fmt::format("({0}/{1})", tank.Get<int>("FishbowlFCapacity"), capacity);
    const Action expansion = [id] { OfferFishCapacity(*lookup::Tank(id)); };
    const Action look = [id] { LookFishTank(id); };
    View().SetFishTankInfo(id - 1, kind->Name, count, TankPicture(id, true), expansion, look,
                           capacity == kind->ContainMaxFish, [this] { SetDefaultFishTank(); });
}

void FishTankSwitchViewControl::ShowTankForSale(int fishTankId) {
    const auto kind = lookup::TankKind(fishTankId);
    const bool canBuy = lookup::User()->CurCompleteMaxLevel >= kind->UnlockValue.at(kLevelNeeded);
    const Action buy = [fishTankId] { BuyFishTank(fishTankId); };
    View().SetFishTankInfo(fishTankId - 1, kind->Name, TankPicture(fishTankId, false), buy, canBuy,
                           kind->UnlockValue.at(kPrice));
}

void FishTankSwitchViewControl::SetDefaultFishTank() const {
    SendTankEvent(select, "_Set");
    SendToBranchServer(BS_SetDefaultFishTank, {{"FishbowlId", lookup::Tank(select)->FishTankSoleID}}, Waiting::Shown);
}

void FishTankSwitchViewControl::ExitClick() {
    SendAnalyticsEvent("Fishtankspaces_Close");
    CloseScreen();
}

}  // namespace marlune
