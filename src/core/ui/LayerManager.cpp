/*
 * Keeps a list of screens for each of eight layers and gives a screen's canvas the sorting order
 * of its layer. Adding and closing both find the list through GetListOfLayer, and the bulk closes
 * run through ClearOtherOfList with no screen to spare. Deactivating a screen can call back into
 * these methods, so it is unlisted before it is switched off.
 */
#include "core/ui/LayerManager.h"

#include <fmt/format.h>

#include "core/ui/ViewClass.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"

namespace marlune {

LayerManager::ViewList* LayerManager::GetListOfLayer(Layer layer) {
    using enum Layer;
    // In the order of the lists.
    static constexpr std::array kLayers{UILT_Background, UILT_Entity,  UILT_Function,  UILT_OverView,
                                        UILT_GuideView,  UILT_TipView, UILT_ToastView, UILT_LodingView};
    // The position found here indexes ListsOf, so both must keep the same order: UILT_Function is
    // at 2 and gives m_FunctionList.
    const auto found = std::ranges::find(kLayers, layer);
    return found == kLayers.end() ? nullptr : ListsOf(*this).at(found - kLayers.begin());
}

LayerManager::ViewList LayerManager::GetAllList() const {
    ViewList all;
    for (const ViewList* list : ListsOf(*this)) {
        all.insert(all.end(), list->begin(), list->end());
    }
    return all;
}

bool LayerManager::AddViewToLayer(SceneObject& view, Layer layerType, bool onlyShow, bool isCache) {
    ViewList* list = GetListOfLayer(layerType);
    if (!list) {
        Console::Error(fmt::format("LayerManager -- AddViewToLayer Add({0}) Don`t Find Layer({1})", view.Name(),
                                   EnumName(layerType)));
        return false;
    }
    if (onlyShow) {
        ClearOtherOfList(*list, view);
    }
    // A listed screen is switched on here and not listed twice. On the path below its active state
    // is left to the caller.
    if (std::ranges::count(*list, Ref(view)) > 0) {
        view.SetActive(true);
        return true;
    }
    // Without isCache the screen is drawn on the layer but not listed, so neither a later onlyShow
    // nor the bulk closes reach it.
    if (isCache) {
        list->emplace_back(view);
    }
    SetViewLayer(view, layerType);
    return true;
}

void LayerManager::SetViewLayer(SceneObject& view, Layer layer) {
    Canvas& canvas = view.GetOrAddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.takesTouches = true;
    // The enum's value is the drawing order itself, so renumbering the layers changes what covers
    // what.
    canvas.sortingOrder = static_cast<int>(layer);
}

bool LayerManager::CloseViewFromLayer(SceneObject& view, Layer layer) {
    // Unlisted first, because the screen's disable hook may show it again.
    if (ViewList* list = GetListOfLayer(layer)) {
        std::erase(*list, Ref(view));
    }
    // This also runs for a layer without a list, so a screen of the default layer is still
    // switched off.
    view.SetActive(false);
    return true;
}

bool LayerManager::CloseViewFromLayer(SceneObject& view) {
    const Ref<ViewClass> viewClass = view.GetComponent<ViewClass>();
    if (!viewClass) {
        Console::Log(fmt::format("CloseView {0} Filled,Check is have ViewClass components", view.Name()));
        return false;
    }
    // The layer is read from the screen, so it must be the one it was added under, or the screen
    // stays in that list.
    return CloseViewFromLayer(view, viewClass->m_UILayer);
}

bool LayerManager::CloseAllViewFromLayer(Layer layer) {
    if (ViewList* list = GetListOfLayer(layer)) {
        ClearList(*list);
    }
    return true;
}

bool LayerManager::CloseAllView() {
    for (ViewList* list : ListsOf(*this)) {
        ClearList(*list);
    }
    return true;
}

// Walks a copy, because the disable hooks may show and close screens of this very layer.
void LayerManager::ClearOtherOfList(ViewList& list, Ref<SceneObject> view) {
    for (const Ref<SceneObject>& other : ViewList(list)) {
        if (other && other != view) {
            std::erase(list, other);
            other->SetActive(false);
        }
    }
    // Screens destroyed while listed leave empty references, which the loop skips and this sweeps
    // out.
    std::erase(list, nullptr);
}

}  // namespace marlune
