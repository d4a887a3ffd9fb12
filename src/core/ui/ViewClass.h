// The component on the root of every screen's prefab: where the screen goes and how it comes and leaves.
// All but the animation root come from the screen's row in assets/Screens.json.
#pragma once

#include "core/AllEnum.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class ViewClass : public Component {
public:
    // When the show animation has ended, after every show.
    virtual void OnShowComplete() {}
    // A view with fields of its own calls this too.
    void ListFields(FieldList& fields) override;

    AllEnum::UIContainerType m_UIContainer = AllEnum::UIContainerType::UICT_Center;
    AllEnum::UILayerType m_UILayer = AllEnum::UILayerType::UILT_DefaultLayer;
    AllEnum::UIAnimType m_UIAnim = AllEnum::UIAnimType::UIAT_None;
    // Showing this screen deactivates the others of its layer.
    bool m_SingleShow = false;
    // The child that slides or grows while the rest stays put; "animationRoot" in the prefab. Each show puts it back
    // at its parent's centre. One that slides should cover the screen, or it will not start out of sight.
    Ref<SceneObject> m_UIAnimGo;
};

}  // namespace marlune
