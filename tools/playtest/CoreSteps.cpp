/*
 * Script steps that call the game's own managers directly, without touches, to bring up a screen,
 * scene, event, toast or purchase popup. Each gets the game from the player before it calls them,
 * and none waits for the result, so a script has to wait for what it needs next.
 */
#include "core/Messaging.h"
#include "core/SharedPopups.h"
#include "core/loading/FSceneManager.h"
#include "core/overlays/ToastManager.h"
#include "core/ui/ScreenSlot.h"
#include "playtest/Player.h"
#include "playtest/Steps.h"

namespace marlune {
namespace {

using Words = const StepArguments&;

void ShowScreen(Player& player, Words words) {
    player.GetGame();
    ScreenSlot(std::string(ScreenFolder::kRoot) + "/" + words.Word(0), words.Word(1)).Show();
}

void SwitchScene(Player& player, Words words) {
    // The script's short word is completed to an enum name: V becomes LVT_V. An unknown name
    // throws before the game is asked for.
    const std::optional<int> kind = DescribeEnum(AllEnum::LoadingViewType{}).ValueOf("LVT_" + words.Word(1));
    if (!kind) {
        throw PlayError(words.Word(1) + " is not a kind of loading screen");
    }
    player.GetGame();
    FSceneManager::Instance().LoadNextScene(words.Word(0), static_cast<AllEnum::LoadingViewType>(*kind));
}

void PostEvent(Player& player, Words words) {
    player.GetGame();
    PostToClient(words.Integer(0));
}

void RaiseToast(Player& player, Words words) {
    player.GetGame();
    // Only the exact word "happy" gives true. The text is everything from the second word on, so
    // it may contain spaces.
    ToastManager::Instance().ShowToast(words.Rest(1), words.Word(0) == "happy");
}

void Offer(Player& player, Words words) {
    player.GetGame();
    OfferProp(words.Integer(0));
}

}  // namespace

std::vector<ScriptStep> CoreSteps() {
    return {
        {"show", "FOLDER NAME", "show a screen of Prefabs/UI/FOLDER directly", ShowScreen},
        {"switch", "SCENE V|H", "load a scene behind the portrait or landscape loading screen", SwitchScene},
        {"offer", "PROP", "once logged in, open the purchase popup on a prop", Offer},
        {"post", "NUMBER", "post a client event", PostEvent},
        {"toast", "happy|sad TEXT", "raise a toast", RaiseToast},
    };
}

}  // namespace marlune
