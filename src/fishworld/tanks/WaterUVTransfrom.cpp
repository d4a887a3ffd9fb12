/*
 * Drifts two water rates and writes them to the matching materials below this object. OnStarted
 * collects the materials and schedules one chain of drifts for each axis; each drift picks a
 * target, starts a tween towards it and schedules its successor. The tweens change uvX and uvY,
 * and OnFrame copies these to the materials.
 */
#include "fishworld/tanks/WaterUVTransfrom.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace marlune {
namespace {

constexpr float kFirstDriftDelay = 1;
constexpr float kDriftSeconds = 15;
constexpr float kShortestPause = 5;
constexpr float kLongestPause = 15;

}  // namespace

void WaterUVTransfrom::OnStarted() {
    for (const Ref<MeshRenderer>& renderer : Object().GetComponentsInChildren<MeshRenderer>()) {
        const std::shared_ptr<Material>& material = renderer->OwnMaterial();
        // The whole name has to match, suffix included; other materials are left alone.
        if (material->name == "FishTankFloot (Instance)" || material->name == "FishTankItem (Instance)") {
            materialList.push_back(material);
        }
    }
    if (materialList.empty()) {
        // No timer is started without a material, because Drift reads the first one in the list.
        return;
    }
    // The first material supplies the starting rates for all of them.
    uvX = materialList.front()->GetFloat("_WaterRateX");
    uvY = materialList.front()->GetFloat("_WaterRateY");
    CallAfter(kFirstDriftDelay, [this] { SwitchX(); });
    CallAfter(kFirstDriftDelay, [this] { SwitchY(); });
}

void WaterUVTransfrom::OnFrame() {
    for (const auto& material : materialList) {
        material->SetFloat("_WaterRateX", uvX);
        material->SetFloat("_WaterRateY", uvY);
    }
}

// The next drift begins before this one has ended, and the two overlap.
void WaterUVTransfrom::Drift(const Axis& axis, void (WaterUVTransfrom::*again)()) {
    // The tangent of the running time serves as an irregular offset and can be huge, hence the
    // clamp below. From an X rate of 0.04, an offset of 0.03 leads to 0.07, while one of -3 is cut
    // to 0.
    axis.pos = static_cast<float>(std::tan(Time::RealTime()));
    const float before = materialList.front()->GetFloat(axis.parameter);
    axis.uv = before;
    axis.pos = std::clamp(before + axis.pos, axis.min, axis.max);
    Tween::Float(*this, axis.uv, axis.pos, kDriftSeconds).SetEase(Ease::Linear);
    // The axis is a temporary of SwitchX or SwitchY, so the callback must not capture it; it calls
    // that method again, which builds a new one.
    CallAfter(Random::Range(kShortestPause, kLongestPause), [this, again] { (this->*again)(); });
}

}  // namespace marlune
