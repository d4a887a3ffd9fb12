/*
 * Hangs a screen under one of five container objects and puts it into a rest pose. The overload
 * that takes a type only looks the object up with ChooseContainer and passes it on.
 */
#include "core/ui/ContainerManager.h"

#include "core/ui/ViewClass.h"
#include "engine/reflect/FieldList.h"

namespace marlune {
namespace {

void ResetPose(SceneObject& object) {
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(Vec3(1));
    object.SetLocalRotation(kNoRotation);
}

}  // namespace

void ContainerManager::AddViewToContainer(SceneObject& view, AllEnum::UIContainerType container) const {
    AddViewToContainer(view, ChooseContainer(container));
}

void ContainerManager::AddViewToContainer(SceneObject& view, Ref<SceneObject> containerTf) {
    // The parent comes first, because the sibling order and the local pose set below are relative
    // to it.
    view.SetParent(containerTf, KeepPose::Local);
    view.SetAsLastSibling();
    view.SetSizeDelta(Vec2(0));
    ResetPose(view);

    const Ref<ViewClass> viewClass = view.GetComponent<ViewClass>();
    // The animation root has a pose of its own, which resetting the screen would leave as it was.
    if (viewClass && viewClass->m_UIAnimGo) {
        view.SetAnchoredPosition(Vec2(0));
        ResetPose(*viewClass->m_UIAnimGo);
    }
}

Ref<SceneObject> ContainerManager::ChooseContainer(AllEnum::UIContainerType container) const {
    // The order must match the values of UIContainerType, which index this array from 0.
    const std::array byType = {Top_Container, Left_Container, Center_Container, Right_Container, Bottom_Container};
    const auto index = static_cast<std::size_t>(container);
    // The cast makes a negative value huge, so it gives null too.
    return index < byType.size() ? byType[index] : nullptr;
}

void ContainerManager::ListFields(FieldList& fields) {
    fields.Add("top", Top_Container);
    fields.Add("left", Left_Container);
    fields.Add("center", Center_Container);
    fields.Add("right", Right_Container);
    fields.Add("bottom", Bottom_Container);
}

}  // namespace marlune
