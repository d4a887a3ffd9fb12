/*
 * Sets up a sea map when its scene starts. It closes the loading view, shows the menus and the
 * currency bar, then reads the chosen map's id from the blackboard and spreads that map's table
 * row over the components below this object. Checking for a guide is separate and happens on
 * activation.
 */
#include "mainscene/scene/MainSceneManager.h"

#include "core/AssetsNameStrings.h"
#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/ui/ScreenSlot.h"
#include "fishworld/behaviour/BGFishManager.h"
#include "fishworld/behaviour/BGMap.h"
#include "levelmeta/guide/GameGuideManager.h"
#include "levelmeta/map/SceneLevelManager.h"
#include "mainscene/scene/MapEffects.h"
#include "mainscene/scene/MapRow.h"

namespace marlune {
namespace {

constexpr const char* kMenus[] = {UIViewName::UIVN_MAIN_SceneFuncView, UIViewName::UIVN_MAIN_TopMenuView,
                                  UIViewName::UIVN_MAIN_LeftMenuView, UIViewName::UIVN_MAIN_RightMenuView};

// The guides that may begin on the map; CheckGuide hands the whole list to GuideJudge.
const std::vector<int> kMapGuides{
    GuideIDDefine::START_INTO_GAME_GUIDE,         GuideIDDefine::START_INTO_FISHTANK_FISH_GUIDE,
    GuideIDDefine::START_GAME_LEVEL_2_GUIDE,      GuideIDDefine::START_INTO_SHOP_GUIDE,
    GuideIDDefine::START_INTO_FISHTANK_ACC_GUIDE, GuideIDDefine::START_GAME_LEVEL_3_GUIDE,
    GuideIDDefine::START_INTO_WISH_GUIDE,         GuideIDDefine::START_INTO_FISHTANK_CALL_GUIDE,
};

void TuneLevelMap(SceneLevelManager& map, const MapBaseInfo& row) {
    // Two points, each as x then y; swapping columns would bend the line the map works with.
    map.SalLinearequation(row.Canvas_x1, row.Canvas_y1, row.Canvas_x2, row.Canvas_y2);
    map.Camera_z_min(row.Camera_z_min);
    map.Camera_z_max(row.Camera_z_max);
    map.CameraForce(row.CameraForce);
    map.Canvas_scale(row.Canvas_scale);
    map.NextScene(row.NextScene);
    map.TopScene(row.TopScene);
    map.NextLoad(row.NextLoad);
    map.TopLoad(row.TopLoad);
}

void TuneBackground(BGMap& background, const MapBaseInfo& row) {
    background.Mul = row.Mul;
    // The fish manager is looked up below the background, not below the scene's root.
    BGFishManager& fish = *background.Object().GetComponentInChildren<BGFishManager>();
    fish.Left = row.FishLeft;
    fish.Right = row.FishRight;
    fish.MinForce = row.FishMinForce;
    fish.MaxForce = row.FishMaxForce;
}

}  // namespace

void MainSceneManager::OnStarted() {
    PostToClient(GameMessageDefine::Close_Loading_Process_View_Msg);
    for (const char* menu : kMenus) {
        ScreenSlot(ScreenFolder::kMain, menu).Show();
    }
    PostToClient(GameMessageDefine::Open_Common_Wealth_View_Msg);
    InitMapInfo();

    const auto sign = PlayerprefsMg::Get(PlayerprefsStr::TEMP_SIGN_INFO);
    // The event is sent if no sign-in record is on the blackboard or if the record marks the day's
    // first login; a later login with a record sends nothing.
    if (!sign || sign->IsFirstLoginEvenyday) {
        SendAnalyticsEvent("Game_Enter");
    }
}

void MainSceneManager::InitMapInfo() const {
    // The id has to be on the blackboard before this scene starts. It chooses both the music and
    // the table row.
    const int mapId = PlayerprefsMg::Require(PlayerprefsStr::INTO_MAIN_SCENE_INFO).MapId;
    AudioManager::Instance().PlayBGMAudio(AudioBgmResType::ABRT_GS_MAINSCENE, mapId);

    const std::shared_ptr<const MapBaseInfo> row = MapRow(mapId);
    const SceneObject& scene = Object();
    // The background, bubbles, portals and level map must all sit below this object, because each
    // lookup is dereferenced straight away.
    TuneBackground(*scene.GetComponentInChildren<BGMap>(), *row);
    scene.GetComponentInChildren<BubbleManager>()->EffectShow = row->EffectShow;
    scene.GetComponentInChildren<PortalManager>()->SalLinearequation(row->Gate_x1, row->Gate_y1, row->Gate_x2,
                                                                     row->Gate_y2);
    TuneLevelMap(*scene.GetComponentInChildren<SceneLevelManager>(), *row);
}

void MainSceneManager::CheckGuide() {
    GameGuideManager::Instance().GuideJudge(kMapGuides);
}

}  // namespace marlune
