// The widgets of the skill bar: its slots, the banner of a release, and the tooltip that describes a skill.
#pragma once

#include "core/ui/ViewBase.h"
#include "level/skillbar/IFishActiveSkillView.h"

namespace marlune {

class Animator;

class FishActiveSkillView : public ViewBase<IFishActiveSkillView> {
public:
    void InitView(const std::vector<Position>& fishBattlePositionTypes, const Pictures& fishSkillSprite,
                  const std::vector<bool>& unlockFlagArr) override;
    void SetSkillOnClickOfReleaseSkill(Position position, Action onClick) override;
    void SetSkillOnClickOfShowDescr(Position position, Action onClick) override;
    void SetReleaseButtonInFront(Position position, bool isInFront) override;
    void CancelAllSkillOnClick() override;
    void SetSkillEnergy(Position position, int energyRate) override;
    void SetFishSkill(Position position, bool isSkillOk) override;
    void ShowFishSkillDesc(Position position, const std::string& skillDesc) override;
    void SkillAnimStart(Position position, std::shared_ptr<Picture> fishSp, const std::string& skillDescr) override;
    void SkillReleaseOver(Position position) override;
    void SetSkillMask(bool isShow) override { m_SkillMask->SetActive(isShow); }
    Component& GetSkillHost() override { return *this; }
    std::vector<Vec3> GetFishSkilPosArr() override;

private:
    struct Slot {
        explicit Slot(const SceneObject& item);

        Ref<Animator> animator;
        // It also shows the fish while the gauge fills.
        Ref<Button> descriptionButton;
        Ref<Button> releaseButton;
        Ref<Image> releaseIcon;
        std::vector<Ref<SceneObject>> waterLayers;
        Ref<SceneObject> waves;
        Ref<SceneObject> readyEffect;
    };

    void onViewAwake() override;
    void onViewEnable() override;

    const Slot& SlotAt(Position position) const { return m_Slots.at(static_cast<std::size_t>(position)); }
    void ShowFish(Position position, const std::shared_ptr<Picture>& icon, bool hasFish);
    Routine showSkillDesc();

    std::vector<Slot> m_Slots;
    Ref<Animator> m_SKillActiveAnim;
    Ref<SceneObject> m_SkillTypeBg;
    Ref<SceneObject> m_RTf_FishSkillDesc;
    Ref<Text> m_Txt_SkillDesc;
    Ref<SceneObject> m_SkillMask;
};

}  // namespace marlune
