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

constexpr float kWaterPerPercent = 1.4f;
constexpr float kWaterRiseSeconds = 0.4f;

// Each shows once the water has reached it.
struct Wave {
    const char* name;
    float height;
};
constexpr Wave kWaves[] = {{"Img_RightWater", 48}, {"Img_LeftWater", 53}, {"Img_TopWater", 112}};

constexpr const char* kTooltipRoutine = "showSkillDesc";
constexpr int kTooltipLineLength = 14;
constexpr float kTooltipLineHeight = 40;
constexpr float kTooltipMargin = 20;
constexpr float kTooltipSeconds = 2;

}  // namespace

FishActiveSkillView::Slot::Slot(const SceneObject& item)
    : animator(item.Require<Animator>("Kuang")),
      descriptionButton(item.Require<Button>("Kuang/SkillConten/Btn_FishSkill")),
      releaseButton(item.Require<Button>("Kuang/ReleaseSkill/Btn_FishIcon")),
      releaseIcon(item.Require<Image>("Kuang/ReleaseSkill/Img_FishIcon")),
      waterLayers{item.Child("Kuang/SkillConten/EnergylProcessBack/SkillProcessBack"),
                  item.Child("Kuang/SkillConten/EnergylProcessFront/SkillProcessFront")},
      waves(item.Child("Kuang/SkillConten/WaterWave")),
      readyEffect(item.Child("SkillCompleteEff")) {}

void FishActiveSkillView::onViewAwake() {
    SetViewControl<FishActiveSkillViewControl>();
    for (const Ref<SceneObject>& item : Child("AnimGo/FishSkillItems").Children()) {
        m_Slots.emplace_back(*item);
    }
    m_SKillActiveAnim = Require<Animator>("SkillActiveAnim");
    m_SkillTypeBg = Child("SkillActiveAnim/Safiya/SkillTypeBg");
    m_RTf_FishSkillDesc = Child("AnimGo/FishSkillDesc");
    m_Txt_SkillDesc = Require<Text>("AnimGo/FishSkillDesc/Txt_SkillDesc");
    m_SkillMask = Child("SkillMask");
    Child("AnimGo/DebugText").SetActive(false);
}

// The screen outlives a level, and the next one's line-up may be shorter.
void FishActiveSkillView::onViewEnable() {
    m_RTf_FishSkillDesc->SetActive(false);
    CancelAllSkillOnClick();
    for (int i = 0; i < std::ssize(m_Slots); ++i) {
        ShowFish(static_cast<Position>(i), nullptr, false);
    }
}

void FishActiveSkillView::InitView(const std::vector<Position>& fishBattlePositionTypes,
                                   const Pictures& fishSkillSprite, const std::vector<bool>& unlockFlagArr) {
    for (std::size_t i = 0; i < fishBattlePositionTypes.size(); ++i) {
        ShowFish(fishBattlePositionTypes[i], fishSkillSprite.at(i), unlockFlagArr.at(i));
    }
    SetSkillMask(false);
}

void FishActiveSkillView::ShowFish(Position position, const std::shared_ptr<Picture>& icon, bool hasFish) {
    const Slot& slot = SlotAt(position);
    for (Image* image : {&slot.descriptionButton->Object().Require<Image>(), slot.releaseIcon.Get()}) {
        image->picture = icon;
        image->color = hasFish ? kWhite : kClear;
    }
    slot.animator->Object().Child("Vacant").SetActive(!hasFish);
    SetFishSkill(position, false);
    SetSkillEnergy(position, 0);
}

void FishActiveSkillView::SetSkillOnClickOfReleaseSkill(Position position, Action onClick) {
    ReplaceClick(*SlotAt(position).releaseButton, std::move(onClick));
}

void FishActiveSkillView::SetSkillOnClickOfShowDescr(Position position, Action onClick) {
    ReplaceClick(*SlotAt(position).descriptionButton, std::move(onClick));
}

void FishActiveSkillView::SetReleaseButtonInFront(Position position, bool isInFront) {
    SlotAt(position).releaseButton->Object().Require<Image>().touchable = isInFront;
}

void FishActiveSkillView::CancelAllSkillOnClick() {
    for (const Slot& slot : m_Slots) {
        slot.releaseButton->onClick.Clear();
        slot.descriptionButton->onClick.Clear();
    }
}

void FishActiveSkillView::SetSkillEnergy(Position position, int energyRate) {
    const Slot& slot = SlotAt(position);
    const float height = std::min(energyRate, 100) * kWaterPerPercent;
    for (const Ref<SceneObject>& water : slot.waterLayers) {
        Tween::KillAllOf(*water);
        if (energyRate == 0) {
            water->SetAnchoredPosition(Vec2(0));
        } else {
            Tween::LocalMove(*water, Axis::Y, height, kWaterRiseSeconds);
        }
    }
    if (energyRate != 0) {
        slot.animator->SetTrigger("PlayWaterAnim");
    }
    for (const Wave& wave : kWaves) {
        slot.waves->Child(wave.name).SetActive(height >= wave.height);
    }
}

void FishActiveSkillView::SetFishSkill(Position position, bool isSkillOk) {
    const Slot& slot = SlotAt(position);
    slot.readyEffect->SetActive(isSkillOk);
    if (isSkillOk) {
        slot.animator->SetTrigger("IsSkillOk");
    }
}

void FishActiveSkillView::ShowFishSkillDesc(Position position, const std::string& skillDesc) {
    StopRoutine(kTooltipRoutine);
    SceneObject& tooltip = *m_RTf_FishSkillDesc;
    tooltip.SetPosition(SlotAt(position).descriptionButton->Object().Position());
    m_Txt_SkillDesc->SetText(skillDesc);

    const int lines = CharacterCount(skillDesc) / kTooltipLineLength + 1;
    const float width = tooltip.Size().x;
    tooltip.SetSize({width, lines * kTooltipLineHeight});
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
    ShowOnlyChild(*m_SkillTypeBg, static_cast<int>(position));
    SlotAt(position).animator->SetTrigger("IsSkillRelease");
    m_SKillActiveAnim->SetTrigger("IsPlay");
}

void FishActiveSkillView::SkillReleaseOver(Position position) {
    SlotAt(position).animator->SetTrigger("IsSkillOver");
}

std::vector<Vec3> FishActiveSkillView::GetFishSkilPosArr() {
    std::vector<Vec3> positions;
    for (const Slot& slot : m_Slots) {
        positions.push_back(slot.descriptionButton->Object().Position());
    }
    return positions;
}

}  // namespace marlune
