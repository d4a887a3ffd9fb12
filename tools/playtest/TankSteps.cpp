/*
 * Adds two script steps for the fish tank scene, which TankSteps hands out as entries of name,
 * argument names, help text and function. One edits the server's account directly and belongs
 * before the login. The other drives a client that is already logged in through the scene change.
 */
#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneManager.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "playtest/Player.h"
#include "playtest/Steps.h"
#include "server/model/Account.h"

namespace marlune {
namespace {

constexpr int kKindsInFirstSeaArea = 18;

// More than a player can buy room for, so it is done behind the server's rules: copies of the first fish, of the first
// sea area's kinds in turn, and accessories of the kinds from 1 on, set out in two rows.
void CrowdFirstTank(server::Account& account, int fishCount, int accessoryCount) {
    // Both copies need a template, so an account that lacks either one is refused before anything
    // in it is changed.
    if (account.fish.empty() || account.ornaments.empty()) {
        throw PlayError("the account has no fish or no accessory to copy");
    }
    account.tanks.front().fishExpansions = fishCount;
    account.tanks.front().ornamentExpansions = accessoryCount;
    // Fish are only added: those already there keep their ids and kinds, and an account with more
    // than fishCount fish keeps them all.
    while (std::ssize(account.fish) < fishCount) {
        server::Fish fish = account.fish.front();
        fish.id = ++account.lastId;
        // Consecutive ids take the kinds in turn, from 1 to 18: id 35 gives kind 18, id 36 gives
        // 1, id 37 gives 2.
        fish.kind = 1 + fish.id % kKindsInFirstSeaArea;
        account.fish.push_back(fish);
    }
    // This has to be a copy, since assign replaces the element it comes from. Unlike the fish, all
    // earlier accessories go.
    const server::Ornament first = account.ornaments.at(0);
    account.ornaments.assign(accessoryCount, first);
    for (int index = 0; index < accessoryCount; ++index) {
        server::Ornament& ornament = account.ornaments[index];
        ornament.id = ++account.lastId;
        ornament.kind = 1 + index;
        ornament.position = Vec3(-57 + 6 * index, 0, index % 2 == 0 ? -10 : 20);
    }
}

void CrowdTank(Player& player, const StepArguments& words) {
    const int fishCount = words.Integer(0);
    const int accessoryCount = words.Integer(1);
    player.GetGame().Servers().EditAccount(
        Device::UniqueId(), [&](server::Account& account) { CrowdFirstTank(account, fishCount, accessoryCount); });
}

void EnterTank(Player& player, const StepArguments& words) {
    const std::string scene = FSceneDefine::GetFishTankSceneName(words.Integer(0));
    PlayerprefsMg::Set(PlayerprefsStr::INTO_FISH_TANK_INFO,
                       {.OpenFishTankId = words.Integer(0), .SceneName = FSceneDefine::MainScene_1});
    FSceneManager::Instance().LoadNextScene(scene, AllEnum::LoadingViewType::LVT_H);
    // An active scene can still be covered by the loading view, so the step ends only when that
    // view is gone too.
    player.WaitFor([&] { return Scenes::ActiveName() == scene; }, "the tank's scene");
    player.UntilGone("LoadingView_H(Clone)");
}

}  // namespace

std::vector<ScriptStep> TankSteps() {
    return {{"tank", "ID", "once logged in, enter that tank as the map's button would", EnterTank},
            {"crowd-tank", "FISH ACCESSORIES", "before logging in, fill the first tank past what its room allows",
             CrowdTank}};
}

}  // namespace marlune
