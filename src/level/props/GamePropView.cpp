/*
 * Finds the prop bar's widgets by path and sets their numbers, visibility and click handlers for
 * the control. Enabling the view hides the icons and the mask until the control asks for them.
 */
#include "level/props/GamePropView.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/LevelWidgets.h"
#include "level/props/GamePropViewControl.h"

namespace marlune {

void GamePropView::onViewAwake() {
    SetViewControl<GamePropViewControl>();
}

void GamePropView::onViewEnable() {
    SetGWPropUIActive({});
    SetPropMask(false);
}

// Index 0 gives PropItem_1 and PropItem_1_back. Counts and clicks are set on both faces, so they
// hold whichever one is in front.
std::array<Ref<SceneObject>, 2> GamePropView::FacesOf(int propIndex) const {
    const std::string path = "AnimGo/GNProps/PropItem_" + std::to_string(propIndex + 1);
    return {Child(path), Child(path + "_back")};
}

Ref<SceneObject> GamePropView::GWPropIcon(int number) const {
    return Object().Find("AnimGo/GWProps/GwProp_" + std::to_string(number));
}

void GamePropView::UpdateGNPropView(GNPropCounts counts) {
    for (int i = 0; i < std::ssize(counts); ++i) {
        for (const Ref<SceneObject>& face : FacesOf(i)) {
            face->Require<Text>("PropNum/Txt_PropNum").SetNumber(counts[i]);
        }
    }
}

void GamePropView::SetGWPropUIActive(GWPropFlags flags) {
    for (int i = 0; i < std::ssize(flags); ++i) {
        GWPropIcon(i + 1)->SetActive(flags[i]);
    }
}

// The index counts from one here, as the icons' names do, unlike the flags above. An icon that
// isn't found gives the origin.
Vec3 GamePropView::GetGWPropImagePos(int index) {
    const Ref<SceneObject> icon = GWPropIcon(index);
    return icon ? icon->Position() : Vec3(0);
}

void GamePropView::SetOnClickOfGNProp(AllEnum::GamePropType type, Action handler) {
    // A type that has no place on the bar is ignored.
    if (const int index = GNPropIndex(type); index >= 0) {
        for (const Ref<SceneObject>& face : FacesOf(index)) {
            // The handler is copied, not moved, because the second face needs it too.
            ReplaceClick(face->Require<Button>("Btn_Prop"), handler);
        }
    }
}

void GamePropView::SetOnClickOfPropSwitch(Action handler) {
    ReplaceClick(Require<Button>("AnimGo/GNProps/Btn_SwitchProp"), std::move(handler));
}

void GamePropView::PropSwitchAnim() {
    Require<Animator>("AnimGo/GNProps").SetTrigger("PropSwitch");
}

}  // namespace marlune
