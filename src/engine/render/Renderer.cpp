/*
 * Ranks sorting layers by name, places bounds in the world and lists the fields that all renderers
 * share.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/reflect/JsonFields.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

int Renderer::SortingLayerRank(const std::string& name) {
    // Read on the first call and kept from then on. If reading throws, the list stays unset and
    // the next call tries again. The rank is the index, so the first name listed has rank 0.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> listed;
        ReadJson(Resources::Require("SortingLayers", ".json"), listed, "SortingLayers.json");
        return listed;
    }();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        throw ContentError("SortingLayers.json does not list \"" + name + "\"");
    }
    return static_cast<int>(found - names.begin());
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(Object().WorldMatrix());
}

void Renderer::ListFields(FieldList& fields) {
    fields.Add("sortingLayer", sortingLayer);
    fields.Add("sortingOrder", sortingOrder);
    fields.Add("sortingNudge", sortingNudge);
    fields.Add("depthTest", depthTest);
}

}  // namespace marlune
