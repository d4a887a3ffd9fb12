/*
 * Runs the tank picker as a round of requests and replies. Opening it asks for the tank list, and
 * the reply fills the slots through ShowTanks; buying or expanding a tank asks for the list again,
 * so the counts on screen come from the server. The fish is sent either directly, or after the
 * reply that a tank has become the default. A placed fish closes the picker through ExitClick,
 * which asks for the selected tank as default, so m_IsFishPlaced has to stop that reply from
 * sending the fish twice.
 */
#include "levelmeta/picker/SettlementSwitchFishTankViewControl.h"

#include <fmt/format.h>

#include "core/SharedPopups.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "core/resource/ImageResManager.h"
#include "data/player/PlayerLookup.h"
#include "engine/base/Saturating.h"
#include "engine/scene/SceneObject.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

// Counts as success, so that putting the fish in the tank that is the default already still leads
// to OnDefaultTankSet and the placement.
constexpr int kWasDefaultAlready = 2;

constexpr ResultToast kUnlockResults[] = {
    {1, "解锁鱼缸成功"},
    {2, "解锁鱼缸失败，未到达关卡"},
    {3, "解锁鱼缸失败，银币不足"},
};

void PlaceRewardFish(int tankType) {
    const int fishKind = PlayerprefsMg::Require(PlayerprefsStr::GAME_SETTLEMENT_INFO).AwardFishID;
    RequestFishPlacement({fishKind}, tankType, FishSource::Level);
}

}  // namespace

struct SettlementSwitchFishTankViewControl::BindProcesser : Receiver<SettlementSwitchFishTankViewControl> {
    HandlerTable Handlers() override {
        using namespace ProtocolMessageDefine;
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Common_Set_Select_Fish_Tank_Id_Msg,
                            ReceiveMseeageGameSetDefaultFishTankIdMsg),
            BIND_TO_MESSAGE(BS_SpecialRewards, ReceiveMessageSpecialRewards),
            BIND_TO_MESSAGE(BS_ExpansionFishTank, ReceiveMessageExpansionFishTank),
            BIND_TO_MESSAGE(BS_SetDefaultFishTank, ReceiveMessageSetDefaultFishTank),
            BIND_TO_MESSAGE(BS_GetUserAllFishTank, ReceiveMessageGetUserAllFishTank),
            BIND_TO_MESSAGE(BS_UnlockFishTank, ReceiveMessageUnlockFishTank),
        };
    }

    void ReceiveMseeageGameSetDefaultFishTankIdMsg(const Message& msg) {
        owner->select = msg.arg1;
        QXDebug::Log(fmt::format("选中鱼缸{}", msg.arg1));
    }
    void ReceiveMessageSpecialRewards(const Message& msg) {
        if (ReadFishPlacement(msg) == FishPlacement::Placed) {
            owner->OnFishPlaced();
        }
    }
    void ReceiveMessageExpansionFishTank(const Message& msg) {
        if (ToastExpansionResult(msg)) {
            OpenPanel();
        }
    }
    void ReceiveMessageSetDefaultFishTank(const Message& msg) {
        if (ResultOf(msg) == kResultSuccess || ResultOf(msg) == kWasDefaultAlready) {
            owner->OnDefaultTankSet();
        } else if (msg.obj) {
            OpenPanel();
        }
    }
    void ReceiveMessageGetUserAllFishTank(const Message& msg) {
        if (const auto tanks = ReadTankList(msg)) {
            owner->ShowTanks(*tanks);
        }
    }
    void ReceiveMessageUnlockFishTank(const Message& msg) {
        if (ToastResult(msg, kUnlockResults, "解锁鱼缸失败")) {
            QXDebug::Log("解锁鱼缸成功！");
            OpenPanel();
        }
    }
};

void SettlementSwitchFishTankViewControl::onViewControlAwake() {
    View().ButtonAddAction("Exit", [this] { ExitClick(); });
    const auto picture = [](int id) {
        return ImageResManager::Instance().GetImage(ImageResType::IRT_FTS_SwitchFishTank, id);
    };
    // The picture ids come in pairs of light and dark: slot 0 takes 1 and 2, slot 3 takes 7 and 8.
    for (int slot = 0; slot < gridNum; ++slot) {
        seaAreaIcons.push_back({.light = picture(2 * slot + 1), .dark = picture(2 * slot + 2)});
    }
    View().CreateItem(gridNum);
}

void SettlementSwitchFishTankViewControl::onViewControlEnable() {
    // Bound before OpenPanel sends its request, so that the reply finds its handler.
    m_Binding.Bind<BindProcesser>(*this);
    View().ShowReason(PlayerprefsMg::Require(PlayerprefsStr::GAME_SETTLEMENT_INFO).FishFoundNoRoom);
    OpenPanel();
    select = lookup::User()->DefaultFishTankID;
    m_IsFishPlaced = false;
}

void SettlementSwitchFishTankViewControl::onViewControlDisable() {
    for (const Ref<SceneObject>& object : std::exchange(View().GetTempList(), {})) {
        object->Destroy();
    }
}

// Tanks are bought in order, so the owned ones are the first.
void SettlementSwitchFishTankViewControl::ShowTanks(const std::vector<TankFill>& tanks) {
    // Emptied first, so that OnDefaultTankSet cannot find room in a tank that the new list lacks.
    numDic.clear();
    maxNumDic.clear();
    QXDebug::Log(fmt::format("鱼缸{}", tanks.size()));
    for (const TankFill& tank : tanks) {
        numDic[tank.tankType] = tank.fishCount;
        maxNumDic[tank.tankType] = tank.capacity;
        SetFishTankInfo(tank.tankType);
    }
    SetLockFishTankInfo(static_cast<int>(tanks.size()));
    View().ClickToggle(SaturatingSub(select, 1));
}

// Reads the counts that ShowTanks has just stored, so it must run after that. Slots count from 0
// and types from 1, and `at` throws for a type outside 1 to 4.
void SettlementSwitchFishTankViewControl::SetFishTankInfo(int tankType) {
    const TankFill fill{.tankType = tankType, .fishCount = numDic.at(tankType), .capacity = maxNumDic.at(tankType)};
    const auto kind = lookup::TankKind(tankType);
    // With a limit of 10 for its kind, a tank at 5 of 5 can still be expanded but takes no fish,
    // while at 10 of 10 it offers neither.
    const bool isFullForGood = fill.IsFull() && fill.capacity == kind->ContainMaxFish;
    const Action expand = [tankType] { ExpansionFishTank(tankType); };
    const Action put = [this, tankType] { PutInFishTank(tankType); };
    const int slot = SaturatingSub(tankType, 1);
    View().SetFishTankItemInfo(slot, seaAreaIcons.at(slot), fill, kind->Name, isFullForGood ? nullptr : expand,
                               fill.IsFull() ? nullptr : put);
}

void SettlementSwitchFishTankViewControl::SetLockFishTankInfo(int firstLockedSlot) {
    // With two tanks owned, slots 2 and 3 offer types 3 and 4; with four owned the loop does
    // nothing.
    for (int slot = firstLockedSlot; slot < gridNum; ++slot) {
        const int tankType = slot + 1;
        View().SetFishTankItemInfo(slot, seaAreaIcons.at(slot), OfferOfTank(tankType),
                                   [tankType] { BuyFishTank(tankType); });
    }
}

void SettlementSwitchFishTankViewControl::PutInFishTank(int tankType) {
    QXDebug::Log(fmt::format("放入鱼缸{}", tankType));
    // The selected tank gets the fish by way of MakeDefault, whose reply runs OnDefaultTankSet.
    // For another tank the fish is requested at once, and the selection stays the one to become
    // default on leaving.
    if (tankType == View().GetSelectSeaArea()) {
        MakeDefault(tankType);
    } else {
        PlaceRewardFish(tankType);
    }
}

void SettlementSwitchFishTankViewControl::ExpansionFishTank(int tankType) {
    QXDebug::Log(fmt::format("扩容鱼缸{}", tankType));
    OfferFishCapacity(*lookup::Tank(tankType));
}

void SettlementSwitchFishTankViewControl::BuyFishTank(int tankType) {
    QXDebug::Log(fmt::format("解锁鱼缸{}", tankType));
    RequestTankUnlock(tankType);
}

void SettlementSwitchFishTankViewControl::ExitClick() {
    // OnFishPlaced also comes here, perhaps after the player has pressed the button; a second call
    // must not send the request again.
    if (IsClosing()) {
        return;
    }
    MakeDefault(select);
    QXDebug::Log("关闭结算切换鱼缸面板");
    CloseScreen();
}

void SettlementSwitchFishTankViewControl::MakeDefault(int tankType) {
    m_NewDefaultTank = tankType;
    RequestDefaultTank(tankType);
}

// Trying a full tank would only make the victory screen open the picker again.
void SettlementSwitchFishTankViewControl::OnDefaultTankSet() {
    // The test for the key comes first, since operator[] would add a missing tank with counts of
    // 0.
    const bool hasRoom = numDic.contains(m_NewDefaultTank) && numDic[m_NewDefaultTank] < maxNumDic[m_NewDefaultTank];
    if (!m_IsFishPlaced && hasRoom) {
        PlaceRewardFish(m_NewDefaultTank);
    }
}

void SettlementSwitchFishTankViewControl::OnFishPlaced() {
    QXDebug::Log("奖励成功.");
    m_IsFishPlaced = true;
    ExitClick();
}

}  // namespace marlune
