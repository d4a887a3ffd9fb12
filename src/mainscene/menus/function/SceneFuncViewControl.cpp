/*
 * Carries out the taps on the function bar and keeps its red dots current. A handler leaves what
 * the next screen needs in PlayerprefsMg and only then loads the scene or, for a level in reach of
 * the current area, asks for the start popup. The dots are set when the view is enabled and again
 * at each message that they have changed.
 */
#include "mainscene/menus/function/SceneFuncViewControl.h"

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/bus/MessageLog.h"
#include "core/loading/FSceneDefine.h"
#include "core/loading/FSceneManager.h"
#include "core/log/QXDebug.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserInfo.h"
#include "engine/scene/Scenes.h"
#include "levelmeta/map/SeaAreas.h"

namespace marlune {

using enum AllEnum::LoadingViewType;

struct SceneFuncViewControl::BindProcesser : Receiver<SceneFuncViewControl> {
    HandlerTable Handlers() override {
        return {BIND_TO_MESSAGE(GameMessageDefine::Update_Main_Scene_Message_Msg, ReceiveRedDotsChanged)};
    }

    void ReceiveRedDotsChanged(const Message& msg) {
        LogMessageReceived(msg);
        owner->SetMessage();
    }
};

void SceneFuncViewControl::onViewControlAwake() {
    View().ButtonAddAction("Fishing", Fishing_Btn_Click);
    View().ButtonAddAction("FishTank", FishTank_Btn_Click);
    View().ButtonAddAction("Shop", Shop_Btn_Click);
    View().ButtonAddAction("Diary", Diary_Btn_Click);
}

void SceneFuncViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    // Changes that happened while the view was disabled brought no message here, so the dots are
    // read afresh.
    SetMessage();
}

void SceneFuncViewControl::SetMessage() const {
    const std::shared_ptr<UserInfo> user = lookup::User();
    // The names must match those that SceneFuncView gives to its hints, since an unknown name is
    // passed over without a sign.
    View().SetMessageByName("Diary", user->DiaryMessage);
    View().SetMessageByName("Shop", user->ShopMessage);
    View().SetMessageByName("FishTank", user->FishTankMessage());
}

void SceneFuncViewControl::Fishing_Btn_Click() {
    SendAnalyticsEvent("Adventure_Click");
    // Whoever has won every level plays the last one again.
    const int level = std::min(lookup::User()->CurCompleteMaxLevel, kFinalLevel);
    QXDebug::Log("进入关卡：" + std::to_string(level));
    // If the current area ended at level 20, level 20 would open the popup here, while level 21
    // would load the scene of its own area.
    if (level <= LastLevelOfSeaArea(PlayerprefsMg::Require(PlayerprefsStr::INTO_MAIN_SCENE_INFO).MapId)) {
        PlayerprefsMg::Set(PlayerprefsStr::START_LEVEL_INFO, {.LevelId = level});
        PostToClient(GameMessageDefine::Open_Select_Level_View_Msg);
        return;
    }
    PlayerprefsMg::Set(PlayerprefsStr::GAME_START_LOAD, {.Load = true, .LevelId = level, .CameraMove = true});
    // Moves the current area along with the scene, so that the next tap on the button there finds
    // the level within reach and opens the popup.
    PlayerprefsMg::Set(PlayerprefsStr::INTO_MAIN_SCENE_INFO, {.MapId = SeaAreaOfLevel(level)});
    FSceneManager::Instance().LoadNextScene(FSceneDefine::GetMainSceneName(level), LVT_V);
}

void SceneFuncViewControl::FishTank_Btn_Click() {
    SendAnalyticsEvent("Fishtankicon_Click");
    QXDebug::Log("进入鱼缸");
    const int tankId = lookup::User()->DefaultFishTankID;
    const std::string scene = FSceneDefine::GetFishTankSceneName(tankId);
    // A tank without a scene leaves the player on the map, and the check comes first so that
    // nothing is stored for a visit that does not happen.
    if (scene.empty()) {
        return;
    }
    // The active scene has to be noted before the load, as afterwards the name would be that of
    // the tank's scene.
    PlayerprefsMg::Set(PlayerprefsStr::INTO_FISH_TANK_INFO,
                       {.OpenFishTankId = tankId, .SceneName = Scenes::ActiveName()});
    FSceneManager::Instance().LoadNextScene(scene, LVT_H);
}

void SceneFuncViewControl::Shop_Btn_Click() {
    QXDebug::Log("进入商店");
    SendAnalyticsEvent("Shopicon1_Click");
    // Records the scene that the shop is opened from, together with the kind of loading view used
    // on the way in.
    PlayerprefsMg::Set(PlayerprefsStr::OPEN_SHOP_TYPE_INFO,
                       {.SceneName = Scenes::ActiveName(), .LoadingViewType = LVT_V});
    FSceneManager::Instance().LoadNextScene(FSceneDefine::ShopScene, LVT_V);
}

void SceneFuncViewControl::Diary_Btn_Click() {
    SendAnalyticsEvent("Diaryicon_Click");
    QXDebug::Log("进入日记");
    // The button on the bar opens the diary at its Story part.
    PlayerprefsMg::Set(PlayerprefsStr::OPEN_DIARY_TYPE_INFO,
                       {.DiaryType = AllEnum::DiaryType::Story, .SceneName = Scenes::ActiveName()});
    FSceneManager::Instance().LoadNextScene(FSceneDefine::DiaryScene, LVT_V);
}

}  // namespace marlune
