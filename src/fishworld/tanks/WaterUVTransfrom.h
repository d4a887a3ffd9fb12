// Keeps the water's light moving over the floor and the rocks below it, by letting its rates drift at random times.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace marlune {

struct Material;

class WaterUVTransfrom : public Component {
protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    // One axis of the pattern: its parameter, the span that a drift stays in, and the values it drives.
    struct Axis {
        const char* parameter;
        float min;
        float max;
        float& uv;
        float& pos;
    };

    void SwitchX() { Drift({"_WaterRateX", 0, 0.1f, uvX, posX}, &WaterUVTransfrom::SwitchX); }
    void SwitchY() { Drift({"_WaterRateY", -0.005f, 0.005f, uvY, posY}, &WaterUVTransfrom::SwitchY); }
    void Drift(const Axis& axis, void (WaterUVTransfrom::*again)());

    std::vector<std::shared_ptr<Material>> materialList;
    // Where the current drifts are going.
    float posX = 0;
    float posY = 0;
    // What every frame writes.
    float uvX = 0;
    float uvY = 0;
};

}  // namespace marlune
