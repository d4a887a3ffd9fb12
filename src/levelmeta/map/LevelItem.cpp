/*
 * Shows one level's number and stars and holds its animation speed. OnCreated must have run before
 * SetAnimatorSpeed or GetButton, which use the parts it finds.
 */
#include "levelmeta/map/LevelItem.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace marlune {
namespace {

constexpr std::array kStarMarks{"Image/One", "Image/Two", "Image/Three"};

}  // namespace

void LevelItem::SetAnimatorSpeed(float speed) {
    m_Animator->speed = speed;
}

void LevelItem::ShowLevel(int levelId, int star) {
    Object().Require<Text>("Image/Text").SetNumber(levelId);
    for (int index = 0; index < std::ssize(kStarMarks); ++index) {
        // A count of 2 shows the first two marks and hides the third. A count above three, such as
        // 4, shows none.
        const bool isEarned = index < star && star <= std::ssize(kStarMarks);
        SceneObject& mark = Object().Child(kStarMarks[index]);
        mark.SetActive(isEarned);
        mark.Child("Yes").SetActive(isEarned);
    }
}

void LevelItem::OnCreated() {
    m_Animator = Object().Require<Animator>();
    m_Button = Object().Require<Button>("Image");
    SetAnimatorSpeed(0);
}

}  // namespace marlune
