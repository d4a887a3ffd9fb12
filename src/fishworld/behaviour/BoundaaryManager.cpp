/*
 * Builds one box for each layer marker and merges them on request. The constructor fills the
 * single layers and the total; GetBorderRangeByIndex treats its key as a set of layer bits and
 * stores each answer under that key. Callers with the same key share one box, so growing a
 * returned box changes it for all of them.
 */
#include "fishworld/behaviour/BoundaaryManager.h"

#include <fmt/format.h>

#include "data/DataEnums.h"
#include "engine/base/Log.h"

namespace marlune {
namespace {

using enum AllEnum::SwimBoardType;

constexpr std::array kLayers{static_cast<int>(SeaFloor_1), static_cast<int>(SeaFloor_2), static_cast<int>(SeaFloor_3)};

void Include(std::shared_ptr<BorderRange>& whole, const std::shared_ptr<BorderRange>& part) {
    if (whole) {
        whole->getMaxBorderRange(part);
    } else {
        // A new box, so that growing the whole leaves the layer's own box alone.
        whole = std::make_shared<BorderRange>(*part);
    }
}

}  // namespace

BoundaaryManager::BoundaaryManager(const SceneObject& boundaryTf) {
    boundaryTf.ForEachInTree(Search::ActiveOnly, [&](SceneObject& object) { boundaryTf_Arr.emplace_back(object); });
    std::size_t markers = 0;
    for (const Ref<SceneObject>& marker : boundaryTf_Arr) {
        // The boundary object is in its own list but is no marker. Markers take the layers in the
        // order of the walk, and those after the third are ignored.
        if (marker.Get() == &boundaryTf || markers == kLayers.size()) {
            continue;
        }
        const auto range = std::make_shared<BorderRange>(*marker, m_BorderRate);
        m_BorderRange_Dict[kLayers[markers++]] = range;
        Include(m_FishTankBorderRange, range);
    }
}

std::shared_ptr<BorderRange> BoundaaryManager::GetBorderRangeByIndex(int index) {
    if (const auto known = m_BorderRange_Dict.find(index); known != m_BorderRange_Dict.end()) {
        return known->second;
    }
    std::shared_ptr<BorderRange> range;
    for (const int layer : kLayers) {
        if ((index & layer) == 0) {
            continue;
        }
        const auto single = m_BorderRange_Dict.find(layer);
        // The entry may exist and be null, because an earlier request for a missing layer stored
        // its empty answer.
        if (single != m_BorderRange_Dict.end() && single->second) {
            Include(range, single->second);
        } else {
            Console::Error(fmt::format("BoundaryManager m_borderRangeDict边界字典中不包含key值[{0}]", layer));
        }
    }
    // Key 5 joins layers 1 and 4, and the box also spans whatever lies between them. Null answers
    // are stored too, so a missing layer is logged once for a given key.
    return m_BorderRange_Dict[index] = range;
}

}  // namespace marlune
