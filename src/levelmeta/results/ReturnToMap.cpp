#include "levelmeta/results/ReturnToMap.h"

#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneManager.h"
#include "levelmeta/map/SeaAreas.h"

namespace marlune {
namespace {

// The sea area is set as well, since a level can be started while the map of a later area is showing.
void LoadMapOf(int playedLevel, const GameStartLoadRecord& arrival) {
    PlayerprefsMg::Set(PlayerprefsStr::GAME_START_LOAD, arrival);
    PlayerprefsMg::Set(PlayerprefsStr::INTO_MAIN_SCENE_INFO, {.MapId = SeaAreaOfLevel(playedLevel)});
    FSceneManager::Instance().LoadNextScene(FSceneDefine::GetMainSceneName(playedLevel),
                                            AllEnum::LoadingViewType::LVT_V);
}

}  // namespace

void ReturnToMap(int playedLevel, int shownLevel) {
    LoadMapOf(playedLevel, {.Load = false, .LevelId = shownLevel, .CameraMove = true});
}

void ReturnToStartPopup(int playedLevel, int shownLevel) {
    LoadMapOf(playedLevel, {.Load = true, .LevelId = shownLevel, .CameraMove = true});
}

}  // namespace marlune
