// The five objects under the UI root that shown screens become children of.
#pragma once

#include "core/AllEnum.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class ContainerManager : public Component {
public:
    // Puts the screen on top of the container's others, and it and its animation root into their rest pose.
    // Without a container it becomes a root of the scene.
    void AddViewToContainer(SceneObject& view, AllEnum::UIContainerType container) const;
    static void AddViewToContainer(SceneObject& view, Ref<SceneObject> containerTf);
    // Empty for an unknown type.
    Ref<SceneObject> ChooseContainer(AllEnum::UIContainerType container) const;

    void ListFields(FieldList& fields) override;

private:
    Ref<SceneObject> Top_Container;
    Ref<SceneObject> Left_Container;
    Ref<SceneObject> Center_Container;
    Ref<SceneObject> Right_Container;
    Ref<SceneObject> Bottom_Container;
};

}  // namespace marlune
