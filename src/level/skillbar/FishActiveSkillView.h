// The widgets of the skill bar: its slots, the banner of a release, and the tooltip that describes a skill.
#pragma once

#include "core/ui/ViewBase.h"
#include "level/skillbar/IFishActiveSkillView.h"

namespace marlune {

class Animator;
class Image;
class Text;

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
    void onViewAwake() override;
    void onViewEnable() override;

    // A position that has no slot is left alone.
    bool HasSlot(Position position) const;
    void ShowFish(Position position, const std::shared_ptr<Picture>& icon, bool hasFish);
    Routine showSkillDesc();

    // By position: the slots are its children, in that order.
    Ref<SceneObject> m_Tf_FishSkills;
    // It also shows the fish while the gauge fills.
    std::vector<Ref<Button>> m_Btn_FishSkillArr;
    std::vector<Ref<SceneObject>> SkillProcessBackArr;
    std::vector<Ref<SceneObject>> SkillProcessFrontArr;
    std::vector<Ref<Image>> Img_TopWarterArr;
    std::vector<Ref<Image>> Img_LeftWaterArr;
    std::vector<Ref<Image>> Img_RightWaterArr;
    std::vector<Ref<Animator>> m_Anim_FishSkillArr;
    // The release button and its icon.
    std::vector<Ref<Button>> m_Btn_FishIconArr;
    std::vector<Ref<Image>> m_Img_FishIconArr;
    std::vector<Ref<SceneObject>> m_SkillCompleteEff;
    std::vector<bool> m_IsUnLockFlagArr;

    Ref<Animator> m_SKillActiveAnim;
    Ref<SceneObject> m_SkillTypeBg;
    Ref<Image> m_Img_SkillTxt;
    Ref<SceneObject> m_RTf_FishSkillDesc;
    Ref<Text> m_Txt_SkillDesc;
    Ref<SceneObject> m_SkillMask;
    Ref<Text> m_DebugText;
};

}  // namespace marlune
