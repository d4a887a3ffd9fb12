/*
 * Draws the skill bar: gauges, buttons and animations for each slot, the banner of a release and a
 * timed tooltip. onViewAwake gathers the slots' widgets into parallel lists, and a Position cast
 * to an index picks the same slot from each of them. onViewEnable empties the slots, InitView
 * fills those of the line-up, and the view control then pushes energy, readiness and clicks
 * through the setters. Taps go back through the Actions that were handed in. A position without a
 * slot is skipped, though SkillAnimStart still plays the banner for it.
 */
#include "level/skillbar/FishActiveSkillView.h"

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/device/Display.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/skillbar/FishActiveSkillViewControl.h"

namespace marlune {
namespace {

// A gauge of 100 percent lifts the water by 140 units.
constexpr float kWaterPerPercent = 1.4f;
constexpr float kWaterRiseSeconds = 0.4f;

// The waves on the right, the left and the top show once the water has reached them.
constexpr float kRightWaveHeight = 48;
constexpr float kLeftWaveHeight = 53;
constexpr float kTopWaveHeight = 112;

constexpr const char* kTooltipRoutine = "showSkillDesc";
constexpr int kTooltipLineLength = 14;
constexpr float kTooltipLineHeight = 40;
constexpr float kTooltipMargin = 20;
constexpr float kTooltipSeconds = 2;

}  // namespace

void FishActiveSkillView::onViewAwake() {
    SetViewControl<FishActiveSkillViewControl>();
    m_Tf_FishSkills = Child("AnimGo/FishSkillItems");
    // Each list gets one entry per child, so the lists stay equally long and the order of the
    // children decides which Position a slot serves. Moving a child in the scene gives its slot to
    // another position.
    for (const Ref<SceneObject>& item : m_Tf_FishSkills->Children()) {
        m_Btn_FishSkillArr.push_back(item->Require<Button>("Kuang/SkillConten/Btn_FishSkill"));
        SkillProcessBackArr.push_back(item->Child("Kuang/SkillConten/EnergylProcessBack/SkillProcessBack"));
        SkillProcessFrontArr.push_back(item->Child("Kuang/SkillConten/EnergylProcessFront/SkillProcessFront"));
        Img_TopWarterArr.push_back(item->Require<Image>("Kuang/SkillConten/WaterWave/Img_TopWater"));
        Img_LeftWaterArr.push_back(item->Require<Image>("Kuang/SkillConten/WaterWave/Img_LeftWater"));
        Img_RightWaterArr.push_back(item->Require<Image>("Kuang/SkillConten/WaterWave/Img_RightWater"));
        m_Anim_FishSkillArr.push_back(item->Require<Animator>("Kuang"));
        m_Btn_FishIconArr.push_back(item->Require<Button>("Kuang/ReleaseSkill/Btn_FishIcon"));
        m_Img_FishIconArr.push_back(item->Require<Image>("Kuang/ReleaseSkill/Img_FishIcon"));
        m_SkillCompleteEff.push_back(item->Child("SkillCompleteEff"));
    }
    m_IsUnLockFlagArr.assign(m_Btn_FishSkillArr.size(), false);
    m_SKillActiveAnim = Require<Animator>("SkillActiveAnim");
    m_SkillTypeBg = Child("SkillActiveAnim/Safiya/SkillTypeBg");
    m_Img_SkillTxt = Require<Image>("SkillActiveAnim/Safiya/Img_SkillTxt");
    m_RTf_FishSkillDesc = Child("AnimGo/FishSkillDesc");
    m_Txt_SkillDesc = Require<Text>("AnimGo/FishSkillDesc/Txt_SkillDesc");
    m_SkillMask = Child("SkillMask");
    m_DebugText = Require<Text>("AnimGo/DebugText");
    m_DebugText->Object().SetActive(false);
}

bool FishActiveSkillView::HasSlot(Position position) const {
    const auto slot = static_cast<std::size_t>(position);
    // One comparison covers both ends, because a negative value becomes a huge unsigned number.
    // With five slots, 4 passes while 5 and -1 fail.
    return slot < m_Btn_FishSkillArr.size();
}

// The screen outlives a level, and the next one's line-up may be shorter.
void FishActiveSkillView::onViewEnable() {
    m_RTf_FishSkillDesc->SetActive(false);
    // The old handlers carry entry indices of the previous line-up, so they must not survive into
    // the next one.
    CancelAllSkillOnClick();
    for (int i = 0; i < std::ssize(m_Btn_FishSkillArr); ++i) {
        ShowFish(static_cast<Position>(i), nullptr, false);
    }
}

void FishActiveSkillView::InitView(const std::vector<Position>& fishBattlePositionTypes,
                                   const Pictures& fishSkillSprite, const std::vector<bool>& unlockFlagArr) {
    // Entry i of the three lists belongs together, but the slot comes from the position stored
    // there, so the line-up may be in any order. Slots it doesn't name stay as onViewEnable left
    // them.
    for (std::size_t i = 0; i < fishBattlePositionTypes.size(); ++i) {
        ShowFish(fishBattlePositionTypes[i], fishSkillSprite.at(i), unlockFlagArr.at(i));
    }
    SetSkillMask(false);
}

// Puts a slot into its starting state, with an empty gauge and no ready effect. A vacant slot has
// no picture, so both of its images are made clear and its Vacant child is shown instead.
void FishActiveSkillView::ShowFish(Position position, const std::shared_ptr<Picture>& icon, bool hasFish) {
    if (!HasSlot(position)) {
        return;
    }
    const auto slot = static_cast<std::size_t>(position);
    m_IsUnLockFlagArr[slot] = hasFish;
    for (Image* image : {&m_Btn_FishSkillArr[slot]->Object().Require<Image>(), m_Img_FishIconArr[slot].Get()}) {
        image->picture = icon;
        image->color = hasFish ? kWhite : kClear;
    }
    m_Anim_FishSkillArr[slot]->Object().Child("Vacant").SetActive(!hasFish);
    SetFishSkill(position, false);
    SetSkillEnergy(position, 0);
}

void FishActiveSkillView::SetSkillOnClickOfReleaseSkill(Position position, Action onClick) {
    if (HasSlot(position)) {
        ReplaceClick(*m_Btn_FishIconArr[static_cast<std::size_t>(position)], std::move(onClick));
    }
}

void FishActiveSkillView::SetSkillOnClickOfShowDescr(Position position, Action onClick) {
    if (HasSlot(position)) {
        ReplaceClick(*m_Btn_FishSkillArr[static_cast<std::size_t>(position)], std::move(onClick));
    }
}

void FishActiveSkillView::SetReleaseButtonInFront(Position position, bool isInFront) {
    if (HasSlot(position)) {
        // Only the upper button is switched. The description button keeps its own setting and gets
        // the touches that the release button lets through.
        m_Btn_FishIconArr[static_cast<std::size_t>(position)]->Object().Require<Image>().touchable = isInFront;
    }
}

void FishActiveSkillView::CancelAllSkillOnClick() {
    for (std::size_t slot = 0; slot < m_Btn_FishSkillArr.size(); ++slot) {
        m_Btn_FishIconArr[slot]->onClick.Clear();
        m_Btn_FishSkillArr[slot]->onClick.Clear();
    }
}

void FishActiveSkillView::SetSkillEnergy(Position position, int energyRate) {
    if (!HasSlot(position)) {
        return;
    }
    const auto slot = static_cast<std::size_t>(position);
    // The last gain can overfill a gauge, so the height is capped: 104 percent still gives 140.
    const float height = std::min(energyRate, 100) * kWaterPerPercent;
    for (const Ref<SceneObject>& water : {SkillProcessBackArr[slot], SkillProcessFrontArr[slot]}) {
        // A tween left from an earlier gain would go on moving the water, even after the jump to
        // zero below.
        Tween::KillAllOf(*water);
        // Zero is a reset, so the water drops at once, without a tween or the water animation.
        if (energyRate == 0) {
            water->SetAnchoredPosition(Vec2(0));
        } else {
            Tween::LocalMove(*water, Axis::Y, height, kWaterRiseSeconds);
        }
    }
    if (energyRate != 0) {
        m_Anim_FishSkillArr[slot]->SetTrigger("PlayWaterAnim");
    }
    // The waves go by the target height, not by how far the tween has come. 34 percent gives 47.6
    // and shows none, 35 gives 49 and shows the right one, 38 gives 53.2 and adds the left one.
    Img_RightWaterArr[slot]->Object().SetActive(height >= kRightWaveHeight);
    Img_LeftWaterArr[slot]->Object().SetActive(height >= kLeftWaveHeight);
    Img_TopWarterArr[slot]->Object().SetActive(height >= kTopWaveHeight);
}

void FishActiveSkillView::SetFishSkill(Position position, bool isSkillOk) {
    if (!HasSlot(position)) {
        return;
    }
    const auto slot = static_cast<std::size_t>(position);
    m_SkillCompleteEff[slot]->SetActive(isSkillOk);
    if (isSkillOk) {
        m_Anim_FishSkillArr[slot]->SetTrigger("IsSkillOk");
    }
}

void FishActiveSkillView::ShowFishSkillDesc(Position position, const std::string& skillDesc) {
    if (!HasSlot(position)) {
        return;
    }
    // The timer of an earlier tooltip would otherwise hide the new one too soon.
    StopRoutine(kTooltipRoutine);
    SceneObject& tooltip = *m_RTf_FishSkillDesc;
    tooltip.SetPosition(m_Btn_FishSkillArr[static_cast<std::size_t>(position)]->Object().Position());
    m_Txt_SkillDesc->SetText(skillDesc);

    // An estimate from the character count: 30 characters give 30 / 14 + 1 = 3 lines and a height
    // of 120. An empty text still gets one line.
    const int lines = CharacterCount(skillDesc) / kTooltipLineLength + 1;
    const float width = tooltip.Size().x;
    tooltip.SetSize({width, lines * kTooltipLineHeight});
    // The x at which the tooltip's left edge meets the screen's, measured from the centre. A width
    // of 400 on a screen of 1080 gives -340, and a tooltip further left than that is put at -320.
    // This needs the position set above.
    const float leftmost = (width - Display::Size().x) / 2;
    if (tooltip.AnchoredPosition().x < leftmost) {
        tooltip.SetAnchoredPosition({leftmost + kTooltipMargin, tooltip.AnchoredPosition().y});
    }
    StartRoutine(showSkillDesc(), kTooltipRoutine);
}

Routine FishActiveSkillView::showSkillDesc() {
    m_RTf_FishSkillDesc->SetActive(true);
    co_await WaitSeconds(kTooltipSeconds);
    m_RTf_FishSkillDesc->SetActive(false);
}

// The banner is the same for every fish of a colour.
void FishActiveSkillView::SkillAnimStart(Position position, std::shared_ptr<Picture>, const std::string&) {
    // The children of the background are picked by position number, so their order must match the
    // enum.
    ShowOnlyChild(*m_SkillTypeBg, static_cast<int>(position));
    if (HasSlot(position)) {
        m_Anim_FishSkillArr[static_cast<std::size_t>(position)]->SetTrigger("IsSkillRelease");
    }
    m_SKillActiveAnim->SetTrigger("IsPlay");
}

void FishActiveSkillView::SkillReleaseOver(Position position) {
    if (HasSlot(position)) {
        m_Anim_FishSkillArr[static_cast<std::size_t>(position)]->SetTrigger("IsSkillOver");
    }
}

std::vector<Vec3> FishActiveSkillView::GetFishSkilPosArr() {
    std::vector<Vec3> positions;
    for (const Ref<Button>& button : m_Btn_FishSkillArr) {
        // Read at the moment of the call, so the result holds only once the bar has stopped
        // moving.
        positions.push_back(button->Object().Position());
    }
    return positions;
}

}  // namespace marlune
