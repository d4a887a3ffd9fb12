/*
 * Shows what a won level brought and animates it. SetValue fills the panel and notes in isHaveFish
 * and starMoveNum what there is to move; OnShowComplete reads them and starts the bobbing fish,
 * the hopping stars and the confetti. So SetValue has to run after onViewEnable, which clears
 * both, and before OnShowComplete. onViewDisable stops the bobbing and the confetti and destroys
 * the pieces still listed.
 */
#include "levelmeta/results/LevelVetoryInfoView.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/resource/ImageResManager.h"
#include "core/ui/TweenAnimationManager.h"
#include "data/tables/PropData.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levelmeta/StarMarks.h"
#include "levelmeta/WealthEntries.h"
#include "levelmeta/results/LevelVetoryInfoViewControl.h"

namespace marlune {
namespace {

// Without scales to show, the currency rewards take their place.
constexpr Vec2 kRewardsAboveScales{12, 0};
constexpr Vec2 kRewardsAlone{12, -200};

constexpr float kStarHopSeconds = 0.5f;
constexpr float kConfettiSeconds = 2;
constexpr Vec2 kBobHeight{0, 5};
constexpr float kBobPauseSeconds = 1;
constexpr float kBobSeconds = 0.25f;

}  // namespace

void LevelVetoryInfoView::SetValue(int levelNum, const PropBaseInfo* propBaseInfo, int score, int star, int gold,
                                   int crystal, int energy, int num) {
    ShowScales(propBaseInfo, num);
    SceneObject& rewards = m_InfoPanel->Child("ScorePanel/BG");
    rewards.SetAnchoredPosition(propBaseInfo ? kRewardsAboveScales : kRewardsAlone);
    ShowWealthEntries(
        rewards, {{WealthPicture::Gold, gold}, {WealthPicture::Crystal, crystal}, {WealthPicture::Energy, energy}});
    m_InfoPanel->Require<Text>("LevelPanel/Image/Text").SetText(fmt::format("第{}关", levelNum));
    // A count that IsStarCount rejects is taken as 0, so that StarMove does not ask for a star
    // beyond the three homes it has.
    starMoveNum = IsStarCount(star) ? star : 0;
    UncoverStars(m_InfoPanel->Child("StarPanel"), starMoveNum);
    m_InfoPanel->Require<Text>("ScorePanel/Score").SetNumber(score);
}

void LevelVetoryInfoView::SetButtonActive(bool active) {
    m_Sell->SetInteractable(active);
    m_FishTank->SetInteractable(active);
}

bool LevelVetoryInfoView::GetButtonActive() const {
    // Sell can answer for both buttons, because SetButtonActive changes them together.
    return m_Sell->IsInteractable();
}

void LevelVetoryInfoView::ShowFishButtons(bool shown) {
    m_InfoPanel->Child("FishPanel/Button").SetActive(shown);
}

void LevelVetoryInfoView::OnShowComplete() {
    ViewBase::OnShowComplete();
    // A star rests at the centre of its place, so a hop that the last showing cut short cannot shift it.
    for (int index = 0; index < std::ssize(kStarNames); ++index) {
        EarnedStar(index).SetAnchoredPosition(Vec2(0));
    }
    // Taken after the reset above, so that StarMove brings the stars back to their true places.
    starPos1 = EarnedStar(0).Position();
    starPos2 = EarnedStar(1).Position();
    starPos3 = EarnedStar(2).Position();
    if (isHaveFish) {
        FishMove();
    }
    settlementFly = true;
    TweenAnimationManager::Instance().AddButton(*m_Go);
    if (starMoveNum != 0) {
        StarMove();
    }
}

void LevelVetoryInfoView::DestroySettlementItem(SceneObject& item) {
    // Takes the piece off the list without destroying it, so that onViewDisable does not come
    // across it later.
    std::erase(settlementList, Ref(item));
}

void LevelVetoryInfoView::onViewAwake() {
    SetViewControl<LevelVetoryInfoViewControl>();
    m_InfoPanel = Child("Middle/InfoPanel");
    m_RewardIcon = m_InfoPanel->Child("FishPanel/Rare/Normal/Icon");
    // The resting place, noted before FishMove first shifts the icon; the bobbing is measured from
    // it and onViewDisable restores it.
    fishPos = m_RewardIcon->AnchoredPosition();
    m_Go = m_InfoPanel->Child("FuncPanel/Go");
    m_FishTank = NameButton("FishTank", "Middle/InfoPanel/FishPanel/Button/FishTank");
    m_Sell = NameButton("Sell", "Middle/InfoPanel/FishPanel/Button/Sell");
    m_FishTank->onClick.Add(PlayClickSound);
    m_Sell->onClick.Add(PlayClickSound);
    for (const std::string name : {"Go", "Main", "Back"}) {
        NameButton(name, "Middle/InfoPanel/FuncPanel/" + name).onClick.Add(PlayClickSound);
    }
}

void LevelVetoryInfoView::onViewEnable() {
    isHaveFish = false;
    starMoveNum = 0;
}

void LevelVetoryInfoView::onViewUpdate() {
    if (settlementFly && Random::Range(0, 2) == 1) {
        ThrowConfetti();
    }
}

void LevelVetoryInfoView::onViewDisable() {
    // Killed before the icon is put back, or the bob would move it away again.
    fishMoveSequence.Kill();
    m_RewardIcon->SetAnchoredPosition(fishPos);
    settlementFly = false;
    // The list is emptied before the loop, so a call to DestroySettlementItem during it could not
    // disturb the pieces being walked through.
    for (const Ref<SceneObject>& piece : std::exchange(settlementList, {})) {
        if (piece) {
            piece->Destroy();
        }
    }
    TweenAnimationManager::Instance().RemoveTween(*m_Go, AllEnum::MainAnimation::Button);
}

void LevelVetoryInfoView::ShowScales(const PropBaseInfo* scales, int count) {
    SceneObject& panel = m_InfoPanel->Child("FishPanel");
    // Null hides the whole fish panel and leaves isHaveFish false, as onViewEnable set it.
    panel.SetActive(scales != nullptr);
    panel.Require<Text>("Rare/Num").SetText(scales ? fmt::format("x {}", count) : "");
    if (scales) {
        const ImageResManager& images = ImageResManager::Instance();
        m_RewardIcon->Require<Image>().picture = images.GetImage(ImageResType::IRT_FTS_FishIcon, scales->RelateOtherId);
        panel.Require<Image>("Rare").picture = images.GetImage(ImageResType::IRT_FTS_ScaleRare, scales->ScaleRare);
        isHaveFish = true;
    }
}

SceneObject& LevelVetoryInfoView::EarnedStar(int index) const {
    return m_InfoPanel->Child("StarPanel").Child(kStarNames.at(index)).Child("Star");
}

// The stars hop one after another, after a pause of 0.5 seconds. A hop takes 0.5 seconds out and
// 0.5 back, so the third star starts at 2.5 and lands at 3.5. starPos is the offset of the hop,
// not a place.
void LevelVetoryInfoView::StarMove() {
    const std::array homes{starPos1, starPos2, starPos3};
    const Sequence hops = Sequence(*this).AppendInterval(kStarHopSeconds);
    for (int index = 0; index < starMoveNum; ++index) {
        SceneObject& star = EarnedStar(index);
        const Vec3 home = homes.at(index);
        star.SetPosition(home);
        hops.Append(Tween::Move(star, home + starPos, kStarHopSeconds))
            .Append(Tween::Move(star, home, kStarHopSeconds));
    }
}

void LevelVetoryInfoView::FishMove() {
    SceneObject& icon = *m_RewardIcon;
    // One round lasts 2 seconds: 1 of rest, 0.25 to 5 above the resting place, 0.5 to 5 below it,
    // 0.25 back. The middle part has twice the time because it covers twice the way.
    fishMoveSequence = Sequence(icon)
                           .AppendInterval(kBobPauseSeconds)
                           .Append(Tween::AnchoredMove(icon, fishPos + kBobHeight, kBobSeconds))
                           .Append(Tween::AnchoredMove(icon, fishPos - kBobHeight, 2 * kBobSeconds))
                           .Append(Tween::AnchoredMove(icon, fishPos, kBobSeconds));
    fishMoveSequence.SetLoops(Tween::kForever);
}

void LevelVetoryInfoView::ThrowConfetti() {
    const SceneObject& pieceTemplate = Child("Middle/Settlement");
    SceneObject& piece = pieceTemplate.Clone(pieceTemplate.Parent());
    piece.SetAsFirstSibling();
    piece.SetActive(true);
    // Listed so that onViewDisable can destroy the pieces left over when the screen closes.
    settlementList.emplace_back(piece);
    const Vec3 flight{Random::Range(-dis, dis), Random::Range(-dis, dis), Random::Range(-dis, dis)};
    Tween::Move(piece, pieceTemplate.Position() + flight, kConfettiSeconds).SetEase(Ease::OutQuint);
}

}  // namespace marlune
