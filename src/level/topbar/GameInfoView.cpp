/*
 * Shows the moves or time left, the score with its stars, and the collection targets, and plays
 * the effects on them. onViewAwake finds the widgets that the other methods use unchecked, so it
 * must run first. The Update methods write new values when called, while the pulse of a low move
 * count advances in onViewUpdate. The opening hint for the targets runs as a named routine that
 * can be restarted at any moment.
 */
#include "level/topbar/GameInfoView.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/device/Display.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/CurrentLevel.h"
#include "level/topbar/GameInfoViewControl.h"
#include "level/topbar/StarProgress.h"

namespace marlune {
namespace {

constexpr float kMovesFontSize = 70;
constexpr float kSmallestPulse = 60;
constexpr float kLargestPulse = 80;
constexpr float kCollectPopSeconds = 0.3f;

// Stopping and starting go by this name, so both must use the same one.
constexpr const char* kHintRoutine = "ConditionHimtEff";
// How far below their places the targets are first shown, as a share of the screen.
constexpr float kHintDrop = 0.2f;
constexpr float kHintHoldSeconds = 0.3f;
constexpr float kHintStepSeconds = 0.5f;
constexpr float kHintPopScale = 1.5f;

}  // namespace

void GameInfoView::onViewAwake() {
    SetViewControl<GameInfoViewControl>();
    Txt_Moves = Require<Text>("AnimGo/GmaeInfoBg/MoveAndScore/Moves/Txt_Moves");
    Txt_Scores = Require<Text>("AnimGo/GmaeInfoBg/MoveAndScore/Scores/Txt_Scores");
    Img_StarProcess = Require<Image>("AnimGo/GmaeInfoBg/StarLevels/Img_StarProcess");
    m_StarMarks = Child("AnimGo/GmaeInfoBg/StarLevels/StarImage");
    Tf_GameCondition = TargetSlots(Child("AnimGo/GameCondition"), "MoveItemGO");
}

void GameInfoView::onViewUpdate() {
    if (!m_IsMoveTipFlag || HasPlayEnded()) {
        return;
    }
    m_FontSizeSpeed += Time::DeltaTime();
    float& size = Txt_Moves->style.size;
    size += m_DeltaDir ? 1 : -1;
    const bool wasGrowing = m_DeltaDir;
    // Growth goes on until the size reaches 80, and shrinking until it is down to 60. Starting at
    // 70, the text swells to 80, falls to 60 and rises again.
    m_DeltaDir = m_DeltaDir ? size < kLargestPulse : size <= kSmallestPulse;
    if (m_DeltaDir != wasGrowing) {
        m_FontSizeSpeed = 0;
    }
}

void GameInfoView::StopPulse() {
    m_IsMoveTipFlag = false;
    m_FontSizeSpeed = 0;
    // The pulse can be stopped at any size, so the normal one has to be put back.
    Txt_Moves->style.size = kMovesFontSize;
}

void GameInfoView::InitConditionItemDisplay(const Pictures& pictures, const std::vector<int>& counts) {
    Tf_GameCondition.Show(pictures, counts);
}

void GameInfoView::UpdateMovesText(int moves) {
    Txt_Moves->SetNumber(moves);
    // The limit itself already counts as low. Gaining moves beyond it ends the pulse.
    if (moves > m_MinMoveTip) {
        StopPulse();
    } else {
        m_IsMoveTipFlag = true;
        m_DeltaDir = true;
    }
}

void GameInfoView::UpdateTimeText(int seconds) {
    // Uses the same text as the moves. 125 seconds read 02:05, and minutes run on past 59, so 3700
    // seconds read 61:40.
    Txt_Moves->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void GameInfoView::UpdateSorcesText(int score) {
    Txt_Scores->SetText(FormatThousands(score));
    // Needs the three thresholds, so InitStarDisplay has to come before the first score.
    const StarProgress progress = StarProgressOf(score, {m_FisrstStarScore, m_SecondStarScore, m_ThirdStarScore});
    Img_StarProcess->SetFillAmount(progress.fill);
    ShowStars(progress.stars);
}

void GameInfoView::InitStarDisplay(int first, int second, int third) {
    m_FisrstStarScore = first;
    m_SecondStarScore = second;
    m_ThirdStarScore = third;
    ShowStars(0);
}

void GameInfoView::ShowStars(int stars) const {
    constexpr int kStarMarks = 3;
    for (int i = 0; i < kStarMarks; ++i) {
        // Sets each mark on or off, so a lower count also puts stars out. With 2, the first two
        // marks light up and the third goes dark.
        m_StarMarks->ChildAt(i).Child("Img_Star_full").SetActive(i < stars);
    }
}

// Pops overlap and may end in any order, so the count never rises.
void GameInfoView::UpdateConditionItem(int index, int count) {
    const TargetSlots::Slot* slot = Tf_GameCondition.Find(index);
    if (slot == nullptr) {
        return;
    }
    PopWidget(
        slot->icon->Object(), m_ImageNewSize, kCollectPopSeconds,
        [text = slot->count, count] { text->SetNumber(std::min(count, ParseInt(text->GetText()).value_or(count))); },
        m_ImageBeginSize);
}

Vec3 GameInfoView::GetConditionItemPos(int index) {
    const TargetSlots::Slot* slot = Tf_GameCondition.Find(index);
    return slot ? slot->icon->Object().Position() : Vec3(0);
}

SceneObject& GameInfoView::GetConditionItemTransfrom(int index) {
    const TargetSlots::Slot* slot = Tf_GameCondition.Find(index);
    // A reference cannot be null, so an unknown index gets the view's own object.
    return slot ? slot->icon->Object() : Object();
}

void GameInfoView::SetExitBtnOnClick(Action handler) {
    ReplaceClick(Require<Button>("AnimGo/Btn_Exit"), std::move(handler));
}

Vec3 GameInfoView::GetMovesOrTimeTxtPos() {
    return Txt_Moves->Object().Position();
}

void GameInfoView::OpenConditionHimt() {
    // Ends a hint still under way, so that two never move the targets at the same time.
    StopRoutine(kHintRoutine);
    StartRoutine(ConditionHimtEff(), kHintRoutine);
}

Routine GameInfoView::ConditionHimtEff() {
    const std::vector<TargetSlots::Slot>& slots = Tf_GameCondition.All();
    for (const TargetSlots::Slot& slot : slots) {
        slot.body->SetActive(false);
    }
    co_await WaitSeconds(1);

    // A hint stopped halfway leaves the targets away from their places and the flag set. The next
    // run then keeps the saved positions instead of recording the displaced ones as home.
    if (!m_HintDisplaced) {
        m_HintRestPositions.clear();
        for (const TargetSlots::Slot& slot : slots) {
            m_HintRestPositions.push_back(slot.body->LocalPosition());
        }
    }
    m_HintDisplaced = true;
    for (const TargetSlots::Slot& slot : slots) {
        // On a screen 1000 high this is y = -200, in the parent's coordinates.
        slot.body->SetLocalPosition({0, -kHintDrop * Display::Size().y, 0});
        slot.body->SetActive(true);
    }
    co_await WaitSeconds(kHintHoldSeconds);

    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Positions were saved in slot order, so index i belongs to the same target in both lists.
        Tween::LocalMove(*slots[i].body, m_HintRestPositions[i], kHintStepSeconds).SetEase(Ease::Linear);
    }
    co_await WaitSeconds(kHintStepSeconds);
    // Cleared only after a wait as long as the move itself. Done earlier, a restart during the
    // move could save positions from halfway.
    m_HintDisplaced = false;

    for (const TargetSlots::Slot& slot : slots) {
        PopWidget(slot.icon->Object(), kHintPopScale, kHintStepSeconds);
        // The wait is inside the loop, so the targets pop one after another: three of them take
        // 1.5 seconds.
        co_await WaitSeconds(kHintStepSeconds);
    }
}

}  // namespace marlune
