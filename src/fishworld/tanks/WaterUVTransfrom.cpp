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
        if (material->name == "FishTankFloot (Instance)" || material->name == "FishTankItem (Instance)") {
            materialList.push_back(material);
        }
    }
    if (materialList.empty()) {
        return;
    }
    for (Rate* rate : {&uvX, &uvY}) {
        rate->value = materialList.front()->GetFloat(rate->parameter);
    }
    CallAfter(kFirstDriftDelay, [this] { SwitchX(); });
    CallAfter(kFirstDriftDelay, [this] { SwitchY(); });
}

void WaterUVTransfrom::OnFrame() {
    for (const auto& material : materialList) {
        material->SetFloat(uvX.parameter, uvX.value);
        material->SetFloat(uvY.parameter, uvY.value);
    }
}

// The next drift begins before this one has ended, and the two overlap.
void WaterUVTransfrom::Drift(Rate& rate, void (WaterUVTransfrom::*again)()) {
    rate.value = materialList.front()->GetFloat(rate.parameter);
    const float target = std::clamp(rate.value + static_cast<float>(std::tan(Time::RealTime())), rate.min, rate.max);
    Tween::Float(*this, rate.value, target, kDriftSeconds).SetEase(Ease::Linear);
    CallAfter(Random::Range(kShortestPause, kLongestPause), [this, again] { (this->*again)(); });
}

}  // namespace marlune
