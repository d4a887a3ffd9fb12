/*
 * Wanders through the game by tapping what it has tapped least, and can search for the way back to
 * the bare map. Both ways rest on TouchLeastUsed but count apart: roaming uses the lasting
 * m_Touches, while each search starts a tally of its own. Every touch ends in WaitAndLook, which
 * lets some frames run and adds the shown screens to m_Seen.
 */
#include "soak/Explorer.h"

#include "board/BrizzGameManager.h"
#include "board/PieceTracker.h"
#include "engine/base/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "level/GameSceneManager.h"
#include "levelmeta/guide/GameGuideManager.h"
#include "playtest/BoardSteps.h"
#include "playtest/GuideSteps.h"
#include "playtest/Screen.h"
#include "soak/Support.h"

namespace marlune::soak {
namespace {

// Room for an ad, a slow fish, and a tutorial that leads through several levels.
constexpr double kLongestWayBack = 900;
constexpr int kLongestPauseFrames = 40;
// How many more touches a way out gets than any other control, before the others have their turn.
constexpr int kExitHeadStart = 3;

const std::set<std::string> kBareMap = {"SceneFuncView", "TopMenuView", "LeftMenuView",    "RightMenuView",
                                        "WealthView",    "Toast",       "AchievementView", "GameGuideView"};
const std::string kTypedTexts[] = {"1", "100001", "小鱼", " ", "'\"&=%{0}<b>", std::string(40, 'W')};

bool IsOnBareMap() {
    const std::set<std::string> shown = ShownScreens();
    // The function views must be there, and each shown screen must be in kBareMap, so a single
    // open dialog makes this false. std::ranges::includes needs sorted ranges, which std::set
    // provides.
    return shown.contains("SceneFuncView") && std::ranges::includes(kBareMap, shown) &&
           !GameGuideManager::Instance().IsGuiding();
}

bool LooksLikeExit(const std::string& name) {
    // Any part of the name will do, but case counts: "Btn_Close" matches and "btn_close" does not.
    const auto isInName = [&](const char* word) { return name.find(word) != std::string::npos; };
    return std::ranges::any_of(std::array{"Exit", "Close", "Back", "Return", "Cancel", "OkButton"}, isInName);
}

std::vector<Ref<SceneObject>> Touchables() {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<Selectable>& control : World::FindComponents<Selectable>()) {
        if (control->IsActiveAndEnabled() && control->IsInteractable()) {
            objects.emplace_back(control->Object());
        }
    }
    for (const Ref<BoxCollider>& collider : World::FindComponents<BoxCollider>()) {
        // Pieces of the board are left out, since Touch reaches them through TryBoardMove.
        if (!collider->Object().GetComponent<PieceTracker>()) {
            objects.emplace_back(collider->Object());
        }
    }
    return objects;
}

}  // namespace

void Explorer::Touch() {
    m_Player.GetGame();
    const int choice = Roll(m_Player.Dice(), 10);
    const bool isPlaying = GameSceneManager::Existing() && choice < 6;
    // A choice of 0 goes straight to random touches. In a level, 1 to 5 try a board move first; if
    // there is none, the least used control is next, and random touches are the last resort.
    if (choice == 0 || !((isPlaying && TryBoardMove(m_Player)) || TouchLeastUsed(m_Touches, false))) {
        m_Player.Monkey(1);
    }
    WaitAndLook();
}

void Explorer::Roam(double seconds) {
    m_Player.GetGame();
    for (const double end = Time::RealTime() + seconds; Time::RealTime() < end;) {
        Touch();
    }
}

void Explorer::FindWayBack() {
    const std::string start = DescribeScreens();
    Tally tally;
    for (const double end = Time::RealTime() + kLongestWayBack; !IsOnBareMap(); WaitAndLook()) {
        if (Time::RealTime() > end) {
            throw PlayError("found no way back to the map from " + start);
        }
        StepBack(tally);
    }
}

void Explorer::StepBack(Tally& tally) {
    if (GameGuideManager::Instance().IsGuiding()) {
        // What was tapped before the tutorial stepped in counts as untouched again afterwards.
        tally.clear();
        TouchWhatGuideAsks(m_Player);
    } else if (Roll(m_Player.Dice(), 10) == 0 || !TouchLeastUsed(tally, true)) {
        m_Player.Monkey(Time::kFrameSeconds);
    }
}

bool Explorer::TouchLeastUsed(Tally& tally, bool prefersExits) {
    std::vector<Ref<SceneObject>> objects = Touchables();
    // The multimap keeps equal keys in the order of insertion, so this shuffle decides between
    // controls that were used equally often.
    std::ranges::shuffle(objects, m_Player.Dice());
    std::multimap<int, Ref<SceneObject>> byUse;
    for (const Ref<SceneObject>& object : objects) {
        const int uses = tally[object->Path()];
        const bool isExit = prefersExits && LooksLikeExit(object->Name());
        // An exit has key -1 for its first three taps, ahead of everything else. After 3 taps its
        // key is 0, level with an untouched control, and after 6 it is 1.
        byUse.emplace(isExit ? uses / kExitHeadStart - 1 : uses, object);
    }
    for (const auto& [uses, object] : byUse) {
        if (const std::optional<Vec2> point = screen::PointOn(*object)) {
            ++tally[object->Path()];
            // Asked before the tap, which may take the object away.
            const bool takesText = static_cast<bool>(object->GetComponent<InputField>());
            m_Player.TapAt(*point);
            if (takesText) {
                m_Player.Type(Pick(m_Player.Dice(), kTypedTexts));
            }
            return true;
        }
    }
    return false;
}

void Explorer::WaitAndLook() {
    m_Player.RunFrames(Roll(m_Player.Dice(), kLongestPauseFrames));
    m_Seen.merge(ShownScreens());
}

}  // namespace marlune::soak
