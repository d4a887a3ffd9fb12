// The widgets of the prop bar. Each prop has two faces, a large and a small one, and the switch changes which prop is
// the large one.
#pragma once

#include "core/ui/ViewBase.h"
#include "level/props/IGamePropView.h"

namespace marlune {

class GamePropView : public ViewBase<IGamePropView> {
public:
    void UpdateGNPropView(GNPropCounts counts) override;
    void SetGWPropUIActive(GWPropFlags flags) override;
    Vec3 GetGWPropImagePos(int index) override;
    void SetPropMask(bool isShown) override { Child("PropMask").SetActive(isShown); }
    void SetOnClickOfGNProp(AllEnum::GamePropType type, Action handler) override;
    void SetOnClickOfPropSwitch(Action handler) override;
    void PropSwitchAnim() override;
    Component& GetPropHost() override { return *this; }

private:
    void onViewAwake() override;
    void onViewEnable() override;

    std::array<Ref<SceneObject>, 2> FacesOf(int propIndex) const;
    Ref<SceneObject> GWPropIcon(int number) const;
};

}  // namespace marlune
