/*
 * Takes a logged-in player into a level and through the choice of fish. EnterLevel goes from the
 * server's payment to the stored selection to the scene load, and ChooseLevelFish then works on
 * the screen that follows. The script steps at the end only turn words into arguments for these
 * two.
 */
#include "playtest/LevelSteps.h"

#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneDefine.h"
#include "core/loading/FSceneManager.h"
#include "data/player/PlayerLookup.h"
#include "engine/reflect/JsonFields.h"
#include "engine/ui/Button.h"
#include "level/GameSceneManager.h"
#include "net/ProtocolMessageDefine.h"
#include "net/messages/Actions.h"
#include "playtest/Login.h"
#include "playtest/Player.h"
#include "playtest/Steps.h"

namespace marlune {
namespace {

using Words = const StepArguments&;

// A fish that is called while it rests keeps its slow pace.
constexpr double kSlowestArrival = 90;

// The request goes out even when no props are chosen, as the level itself is paid for here. Each
// prop number is looked up to add its PropSoleId. A result other than 1 throws, so no scene is
// loaded for a refused level.
void PayForLevel(Player& player, const std::vector<int>& props) {
    std::vector<Action24041::LvBuyProps> chosen;
    for (const int prop : props) {
        chosen.push_back({.PropsTypeId = prop, .PropId = lookup::Prop(prop)->PropSoleId});
    }
    const ActionResult reply = AskServer(player, ProtocolMessageDefine::BS_UseProp, {{"lvBuyProps", WriteJson(chosen)}},
                                         NetServerType::BranchServer);
    if (const int result = reply.Get<int>("_result"); result != 1) {
        throw PlayError("the server refused to start the level, with the result " + std::to_string(result));
    }
}

void EnterLevelStep(Player& player, Words words) {
    std::vector<int> props;
    // The first word is the level and the rest are props: "level 7 1 3" enters level 7 with props
    // 1 and 3.
    for (int i = 1; i < words.Count(); ++i) {
        props.push_back(words.Integer(i));
    }
    EnterLevel(player, words.Integer(0), props);
}

void ChooseStep(Player& player, Words words) {
    ChooseLevelFish(player, words.Count() > 0 ? words.Integer(0) : 1);
}

}  // namespace

void EnterLevel(Player& player, int level, const std::vector<int>& props) {
    player.GetGame();
    PayForLevel(player, props);
    const Ref<GameSceneManager> previous = GameSceneManager::Existing();
    // Stored before the load starts, so that the level and its props are in place by the time the
    // new scene comes up.
    PlayerprefsMg::Set(PlayerprefsStr::SELECT_LEVEL_INFO, {.LevelNo = level, .GWPropIdList = props});
    FSceneManager::Instance().LoadNextScene(FSceneDefine::GetGameSceneName(level), AllEnum::LoadingViewType::LVT_V);
    // Waits for the manager held from before the load to be gone as well as for one to exist.
    // Otherwise, going from one level to the next, the old level's manager would end the wait at
    // once.
    player.WaitFor([&] { return !previous && GameSceneManager::Existing(); }, "the level's scene");
    player.UntilGone("LoadingView_V(Clone)");
}

void ChooseLevelFish(Player& player, int slot) {
    player.Tap("FishList/FishItem_" + std::to_string(slot));
    const Ref<Button> ok = player.Until("ChoosedFishItem/Desc/Btn_Ok").Require<Button>();
    // The button exists before it can be pressed, so finding it is not enough. The tap has to wait
    // until it is interactable.
    player.WaitFor([&] { return ok->IsInteractable(); }, "the fish to arrive", kSlowestArrival);
    player.Tap("ChoosedFishItem/Desc/Btn_Ok");
}

std::vector<ScriptStep> LevelSteps() {
    return {
        {"level", "NUMBER [PROP...]", "once logged in, enter a level as the start popup would, with props 1 to 3",
         EnterLevelStep},
        {"choose", "[SLOT]", "pick a level's target fish, by default the first, and confirm it", ChooseStep},
    };
}

}  // namespace marlune
