/*
 * Connects the line-up screen with the player's stored line-up and the server. A drop on the
 * screen becomes a swap request, whose reply only brings up a toast; the positions are redrawn
 * when the message about updated battle fish arrives. Any other change leads out of this scene
 * into the player's default fish tank.
 */
#include "tankscreens/lineup/FishBattleViewControl.h"

#include <fmt/format.h>

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneManager.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ResultToasts.h"
#include "data/player/PlayerLookup.h"
#include "engine/scene/Scenes.h"
#include "levelmeta/map/SceneLevelManager.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

using AllEnum::FishBattlePositionType;
using ProtocolMessageDefine::BS_SwitchFishBattlePosition;

constexpr ResultToast kSwapResults[] = {
    {1, "切换小鱼上阵位置成功"}, {2, "需要变化的出阵位鱼不能为空"}, {3, "目标位置未解锁"}};

// Positions count from 0 but their events from 1, so a tap on position 0 sends
// "Petshipspace1_Click". The battle button comes without a position and sends "Petship_Change";
// both then go on to the tank.
void BattleClick(std::optional<int> position) {
    SendAnalyticsEvent(position ? fmt::format("Petshipspace{}_Click", *position + 1) : "Petship_Change");
    QXDebug::Log("上阵小鱼");
    SendAnalyticsEvent("Fishtank_Jump");
    QXDebug::Log("进入鱼缸");
    const int tankId = lookup::User()->DefaultFishTankID;
    // Written before the scene changes, because it records the name of the scene that is still
    // active.
    PlayerprefsMg::Set(PlayerprefsStr::INTO_FISH_TANK_INFO,
                       {.OpenFishTankId = tankId, .SceneName = Scenes::ActiveName(), .OpenFishView = true});
    FSceneManager::Instance().LoadNextScene(FSceneDefine::GetFishTankSceneName(tankId),
                                            AllEnum::LoadingViewType::LVT_H);
}

// Moves nothing on the screen itself, so a refused swap needs no undoing.
void SwitchPos(int startPos, int endPos) {
    QXDebug::Log(EnumName(static_cast<FishBattlePositionType>(startPos)) + "-->" +
                 EnumName(static_cast<FishBattlePositionType>(endPos)));
    SendToBranchServer(BS_SwitchFishBattlePosition, {{"ChangeBattleType", startPos}, {"TargetBattleType", endPos}},
                       Waiting::Shown);
}

}  // namespace

struct FishBattleViewControl::BindProcesser : Receiver<FishBattleViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(BS_SwitchFishBattlePosition, ReceiveMessageSwitchFishBattlePosition),
            BIND_TO_MESSAGE(GameMessageDefine::Update_User_Fish_Battle_Info_Over_Msg,
                            ReceiveMessageUpdateUserFishBattleInfoOverMsg),
        };
    }

    void ReceiveMessageSwitchFishBattlePosition(const Message& msg) { ToastResult(msg, kSwapResults, ""); }
    void ReceiveMessageUpdateUserFishBattleInfoOverMsg(const Message&) { owner->UpdatePanel(); }
};

void FishBattleViewControl::onViewControlAwake() {
    View().ButtonAddAction("Exit", [this] { ExitClick(); });
    View().BattleAddAction(BattleClick);
    View().ActionAddAction(SwitchPos);
}

void FishBattleViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    // Dragging on the popup must not move the map below. onViewControlDisable turns it on again,
    // and the two have to stay paired or the map would remain stuck.
    SetMapDragEnabled(false);
    UpdatePanel();
}

void FishBattleViewControl::onViewControlDisable() {
    SetMapDragEnabled(true);
}

// Looks the line-up up afresh for each redraw instead of keeping it, and takes the slots, button
// and total from that one record.
void FishBattleViewControl::UpdatePanel() {
    const auto lineUp = lookup::LineUp();
    View().SetFishBattleInfo(lineUp->BattleFishInfoList);
    View().SetBattleButton(lineUp->CurBattlekNum > 0);
    View().SetFishAllBattle(lineUp->CurtFightingCapacityTotal);
}

void FishBattleViewControl::ExitClick() {
    SendAnalyticsEvent("Petshipicon_Close");
    QXDebug::Log("退出小鱼上阵");
    CloseScreen();
}

}  // namespace marlune
