#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneManager.h"
#include "engine/scene/Scenes.h"
#include "playtest/Player.h"
#include "playtest/Steps.h"

namespace marlune {
namespace {

void EnterTank(Player& player, const StepArguments& words) {
    const std::string scene = FSceneDefine::GetFishTankSceneName(words.Integer(0));
    PlayerprefsMg::Set(PlayerprefsStr::INTO_FISH_TANK_INFO,
                       {.OpenFishTankId = words.Integer(0), .SceneName = FSceneDefine::MainScene_1});
    FSceneManager::Instance().LoadNextScene(scene, AllEnum::LoadingViewType::LVT_H);
    player.WaitFor([&] { return Scenes::ActiveName() == scene; }, "the tank's scene");
    player.UntilGone("LoadingView_H(Clone)");
}

}  // namespace

std::vector<ScriptStep> TankSteps() {
    return {{"tank", "ID", "once logged in, enter that tank as the map's button would", EnterTank}};
}

}  // namespace marlune
