// The cane's own motion: it pops up, glides to its place, rocks there, and shrinks away.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace marlune {

class MagicCane : public Component {
public:
    // Whether it is growing or up, and not hiding.
    bool IsShowIng() const { return m_IsShowIng; }
    void MagicCaneShow(Vec3 showPos, Vec3 targetPos);
    void MagicCaneClose() { m_IsShowIng = false; }
    // Lets each star that is hidden twinkle once, somewhere around the cane.
    void StarFlicker(float deltaTime);

    void ListFields(FieldList& fields) override;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static constexpr float m_ShowTotalTime = 0.5f;

    void MagicCaneShake(float deltaTime);
    void Rock(float deltaTime);
    void Grow(float deltaTime);
    void Shrink(float deltaTime);
    Routine starFlicker(std::size_t index);

    // The part that swings, and its pivot.
    Ref<SceneObject> m_TfMagicCane;
    Ref<SceneObject> m_TfRot;
    Vec3 m_RotPos{0};
    Vec3 m_RotDir = kForward;
    Vec3 m_TransDir = -kRight;
    // Degrees and units, each second.
    float m_RotSpeed = 180;
    float m_TransSpeed = 2;
    float m_MagicCaneRotMin = -30;
    float m_MagicCaneRotMax = 30;

    std::vector<Ref<SceneObject>> m_StarTfArr;
    float m_StarScaleMin = 1;
    float m_StarScaleMax = 5;

    bool m_IsShowIng = false;
    Vec3 m_StartShowPos{0};
    Vec3 m_TargetShowPos{0};
    float m_CurShowTime = 0;
};

}  // namespace marlune
