/*
 * Connects parts that do not call each other directly, by registering components and by filling in
 * function objects that lower floors call. Those functions look up their managers when called, so
 * wiring itself creates no manager and no screen creator. The game's constructor runs it before it
 * creates the root and loads a scene.
 */
#include "app/Game.h"
#include "board/BoardGuide.h"
#include "board/Register.h"
#include "core/CoreWiring.h"
#include "core/Register.h"
#include "data/Register.h"
#include "fishworld/FishWorldWiring.h"
#include "fishworld/Register.h"
#include "level/GameSceneManager.h"
#include "level/LevelWiring.h"
#include "level/Register.h"
#include "levelmeta/Register.h"
#include "levelmeta/guide/GameGuideManager.h"
#include "levelmeta/rank/LevelRankViewCreator.h"
#include "levelmeta/start/StartGamePopUpViewCreator.h"
#include "mainscene/Register.h"
#include "mainscene/rewards/ShowItemInfoViewCreator.h"
#include "mainscene/wealth/bar/WealthViewCreator.h"
#include "metascreens/Register.h"
#include "metascreens/purchase/CommonShopViewCreator.h"
#include "net/Register.h"
#include "pieces/Register.h"
#include "social/Register.h"
#include "social/accessories/FishTankAccessoryViewCreator.h"
#include "social/friends/FishTankFriendsViewCreator.h"
#include "tankscreens/Register.h"
#include "tankscreens/book/FishTankFishIllustrationViewCreator.h"
#include "tankscreens/fodder/FishTankFeedingViewCreator.h"

namespace marlune {
namespace {

// The one bound last hears an event first, so the order matters: fish book, accessories, fodder, friends, level start
// popup, level ranking, common shop, currency bar, reward popup.
std::vector<std::shared_ptr<IBindable>> MakeScreenCreators() {
    return {
        std::make_shared<FishTankFishIllustrationViewCreator>(),
        std::make_shared<FishTankAccessoryViewCreator>(),
        std::make_shared<FishTankFeedingViewCreator>(),
        std::make_shared<FishTankFriendsViewCreator>(),
        std::make_shared<StartGamePopUpViewCreator>(),
        std::make_shared<LevelRankViewCreator>(),
        std::make_shared<CommonShopViewCreator>(),
        std::make_shared<WealthViewCreator>(),
        std::make_shared<ShowItemInfoViewCreator>(),
    };
}

// Without these assignments the board keeps its defaults, which report that no step is running and
// ignore slides.
void WireTutorial() {
    BoardGuide::IsGuiding = [] { return GameGuideManager::Instance().IsGuiding(); };
    BoardGuide::PieceSlidingGuideJudge = [](CellPos origin, CellPos other) {
        GameGuideManager::Instance().PieceSlidingGuideJudge(origin, other);
    };
    // The two judges reach different overloads: the fish world hands over a list of guide ids, a
    // level a single one.
    FishWorldWiring::guideJudge = [](const std::vector<int>& ids) { GameGuideManager::Instance().GuideJudge(ids); };
    LevelWiring::guideJudge = [](int guideId) { GameGuideManager::Instance().GuideJudge(guideId); };
}

}  // namespace

void WireFloors() {
    RegisterCoreComponents();
    RegisterNetComponents();
    RegisterDataComponents();
    RegisterBoardComponents();
    RegisterPieceComponents();
    RegisterFishWorldComponents();
    RegisterLevelComponents();
    RegisterLevelMetaComponents();
    RegisterMainSceneComponents();
    RegisterMetaScreenComponents();
    RegisterTankScreenComponents();
    RegisterSocialComponents();

    // Stores the function and not its result, so each call builds a fresh set of creators.
    CoreWiring::makeCreators = MakeScreenCreators;
    // The manager is looked up when the level ends and is used without a null check, so a level
    // may report its end only while a game scene manager exists.
    CoreWiring::gameOver = [](bool won) { GameSceneManager::Existing()->GameOverHandler(won); };
    WireTutorial();
}

}  // namespace marlune
