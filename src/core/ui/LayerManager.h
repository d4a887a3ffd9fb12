// Gives screens their drawing order, and lists those of each layer that have been shown and not closed since.
// Leaving a list deactivates a screen and never destroys it.
#pragma once

#include <array>
#include <vector>

#include "core/AllEnum.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class LayerManager {
public:
    using Layer = AllEnum::UILayerType;
    using ViewList = std::vector<Ref<SceneObject>>;

    // Null for the default layer and for unknown values.
    ViewList* GetListOfLayer(Layer layer);
    ViewList GetAllList() const;

    // onlyShow deactivates the layer's other screens. False, after an error, when the layer has no list.
    bool AddViewToLayer(SceneObject& view, Layer layerType, bool onlyShow, bool isCache);
    static void SetViewLayer(SceneObject& view, Layer layer);

    bool CloseViewFromLayer(SceneObject& view, Layer layer);
    // False for an object that is no screen.
    bool CloseViewFromLayer(SceneObject& view);
    bool CloseAllViewFromLayer(Layer layer);
    // The lowest layer first.
    bool CloseAllView();

private:
    static void ClearOtherOfList(ViewList& list, Ref<SceneObject> view);
    static void ClearList(ViewList& list) { ClearOtherOfList(list, nullptr); }
    // The lowest layer first.
    template <class Self>
    static auto ListsOf(Self& self) {
        return std::array{&self.m_BackgroundList, &self.m_EntityList,  &self.m_FunctionList,  &self.m_OverViewList,
                          &self.m_GuideViewList,  &self.m_TipViewList, &self.m_ToastViewList, &self.m_LodingViewList};
    }

    ViewList m_BackgroundList;
    ViewList m_EntityList;
    ViewList m_FunctionList;
    ViewList m_OverViewList;
    ViewList m_GuideViewList;
    ViewList m_TipViewList;
    ViewList m_ToastViewList;
    ViewList m_LodingViewList;
};

}  // namespace marlune
