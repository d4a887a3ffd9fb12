/*
 * Puts a chosen fish into the line-up slot that the player picks. On opening it fills the slots
 * from the player's line-up and takes the fish's id from the blackboard. Ok sends both to the
 * server, and the reply, not the click, closes the screen.
 */
#include "tankscreens/battleslot/FishTankFishBattleViewControl.h"

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "data/player/PlayerLookup.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

using ProtocolMessageDefine::BS_ReplaceFishBattle;

constexpr ResultToast kReplaceResults[] = {{1, "更换守护成功"},
                                           {2, "更换守护失败，守护位未满不可主动选择"},
                                           {3, "更换守护失败，守护位未解锁"},
                                           {4, "更换守护失败，玩家不存在该鱼"}};

}  // namespace

struct FishTankFishBattleViewControl::BindProcesser : Receiver<FishTankFishBattleViewControl> {
    HandlerTable Handlers() override {
        return {BIND_TO_MESSAGE(BS_ReplaceFishBattle, ReceiveMessageReplaceFishBattle)};
    }

    void ReceiveMessageReplaceFishBattle(const Message& msg) {
        // After a refusal the screen stays open under the toast, so the player can pick another
        // slot.
        if (ToastResult(msg, kReplaceResults)) {
            owner->CloseScreen();
        }
    }
};

void FishTankFishBattleViewControl::onViewControlAwake() {
    View().ButtonAddAction("Ok", [this] { OkClick(); });
    View().ButtonAddAction("Cancel", [this] { CancelClick(); });
}

void FishTankFishBattleViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    UpdatePanel();
    // Whoever opens this screen has to store the fish under this key beforehand. The id is kept in
    // soleId until Ok is pressed.
    soleId = PlayerprefsMg::Require(PlayerprefsStr::SWITCH_FISH_BATTLE_INFO).SoleId;
}

void FishTankFishBattleViewControl::UpdatePanel() {
    const auto lineUp = lookup::LineUp();
    for (const auto& slot : lineUp->BattleFishInfoList) {
        View().SetFishBattleInfo(*slot);
    }
}

void FishTankFishBattleViewControl::OkClick() {
    // A click while the screen is closing must not send a second request.
    if (IsClosing()) {
        return;
    }
    const int position = View().GetSwitchBattleFishId();
    // The slot is not checked here: the server judges it and answers with one of the codes in
    // kReplaceResults.
    QXDebug::Log("替换小鱼上阵" + std::to_string(position));
    SendToBranchServer(BS_ReplaceFishBattle, {{"ChangeBattleType", position}, {"FishId", soleId}}, Waiting::Shown);
}

}  // namespace marlune
