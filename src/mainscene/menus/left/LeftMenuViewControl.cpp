/*
 * Works out which sea areas are open and what a tap on one does. Enabling the menu and the
 * level-update message both lead to InitSeaAreaPanel, which refills the rows before it selects the
 * current map's, because the view refuses to select a row that is marked as locked. Travelling
 * stores the new map id before the scene is loaded, and InitSeaAreaPanel reads that id back.
 */
#include "mainscene/menus/left/LeftMenuViewControl.h"

#include <fmt/format.h>

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/bus/MessageLog.h"
#include "core/loading/FSceneManager.h"
#include "core/log/QXDebug.h"
#include "core/resource/ImageResManager.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserInfo.h"
#include "levelmeta/map/SeaAreas.h"
#include "mainscene/scene/MapRow.h"

namespace marlune {
namespace {

void GoToSeaArea(int mapId) {
    QXDebug::Log("切换到海区" + std::to_string(mapId));
    SendAnalyticsEvent(fmt::format("Levelspace{}_Enter", mapId));
    const std::shared_ptr<const MapBaseInfo> map = MapRow(mapId);
    PlayerprefsMg::Set(PlayerprefsStr::INTO_MAIN_SCENE_INFO, {.MapId = mapId});

    const auto stored = PlayerprefsMg::Get(PlayerprefsStr::GAME_START_LOAD);
    // Only CameraMove is changed, so the other fields of a stored record survive. Without a record
    // the defaults are used.
    GameStartLoadRecord arrival = stored ? *stored : GameStartLoadRecord();
    arrival.CameraMove = false;
    PlayerprefsMg::Set(PlayerprefsStr::GAME_START_LOAD, arrival);
    FSceneManager::Instance().LoadNextScene(map->NowSceneName, AllEnum::LoadingViewType::LVT_V);
}

}  // namespace

struct LeftMenuViewControl::BindProcesser : Receiver<LeftMenuViewControl> {
    HandlerTable Handlers() override {
        return {BIND_TO_MESSAGE(GameMessageDefine::Update_User_Level_Info_Over_Msg,
                                ReceivrMessageUpdateUserLevelInfoOverMsg)};
    }

    void ReceivrMessageUpdateUserLevelInfoOverMsg(const Message& msg) {
        LogMessageReceived(msg);
        owner->InitSeaAreaPanel();
    }
};

void LeftMenuViewControl::onViewControlAwake() {
    View().ButtonAddAction("Activity", Activity_Btn_Onclick);
    View().ButtonAddAction("Gift", Gift_Btn_Onclick);
    View().ButtonAddAction("Up", [this] { Up_Btn_Onclick(); });
    View().ButtonAddAction("Down", [this] { Down_Btn_Onclick(); });
    View().CreateSeaAreaItem(kSeaAreaCount, [this](int index) { GridClick(index); });
}

void LeftMenuViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    InitSeaAreaPanel();
}

// A sea area is listed as open one level before the map's gate leads to it.
void LeftMenuViewControl::InitSeaAreaPanel() {
    // The division drops the remainder: with no level completed the count is 1, and each full
    // kLevelsPerSeaArea adds one. It is not capped here, which is why Down_Btn_Onclick also
    // compares with kSeaAreaCount.
    m_UnlockedCount = lookup::User()->CurCompleteMaxLevel / kLevelsPerSeaArea + 1;
    SetSeaAreaItemInfo();
    m_MapId = PlayerprefsMg::Require(PlayerprefsStr::INTO_MAIN_SCENE_INFO).MapId;
    View().SelectGrid(m_MapId - 1, false);
}

void LeftMenuViewControl::SetSeaAreaItemInfo() const {
    for (int index = 0; index < kSeaAreaCount; ++index) {
        if (index < m_UnlockedCount) {
            // Open areas use the odd picture numbers: index 0 takes 1, index 1 takes 3, index 2
            // takes 5.
            const int litPicture = 2 * index + 1;
            View().SetSeaAreaItemInfo(
                index, ImageResManager::Instance().GetImage(ImageResType::IRT_FTS_SwitchFishTank, litPicture));
        } else {
            View().SetSeaAreaItemInfo(index);
        }
    }
}

// SelectGrid has to be called before the map is compared, since it also makes the selection. On
// map 2, a first tap on index 3 selects it and gives false, and a second gives true and leads to
// sea area 4. Index 1 can be selected but leads nowhere, as the player is there already.
void LeftMenuViewControl::GridClick(int index) {
    m_SelectedIndex = index;
    if (View().GetLockInfo(index)) {
        QXDebug::Log("你未解锁该海区！");
    } else if (View().SelectGrid(index, false) && index + 1 != m_MapId) {
        GoToSeaArea(index + 1);
    }
}

void LeftMenuViewControl::Up_Btn_Onclick() {
    if (m_SelectedIndex > 0) {
        View().SelectGrid(--m_SelectedIndex, true);
    }
}

void LeftMenuViewControl::Down_Btn_Onclick() {
    // With three areas open the last index is 2, and 2 + 1 < 3 fails, so the selection stops
    // before the locked rows.
    if (m_SelectedIndex + 1 < std::min(m_UnlockedCount, kSeaAreaCount)) {
        View().SelectGrid(++m_SelectedIndex, true);
    }
}

void LeftMenuViewControl::Activity_Btn_Onclick() {
    QXDebug::Log("优惠活动");
}

void LeftMenuViewControl::Gift_Btn_Onclick() {
    QXDebug::Log("首充礼包");
}

}  // namespace marlune
