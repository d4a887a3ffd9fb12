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
    struct Rate {
        const char* parameter;
        float min;
        float max;
        float value = 0;
    };

    void SwitchX() { Drift(uvX, &WaterUVTransfrom::SwitchX); }
    void SwitchY() { Drift(uvY, &WaterUVTransfrom::SwitchY); }
    void Drift(Rate& rate, void (WaterUVTransfrom::*again)());

    std::vector<std::shared_ptr<Material>> materialList;
    Rate uvX{"_WaterRateX", 0, 0.1f};
    Rate uvY{"_WaterRateY", -0.005f, 0.005f};
};

}  // namespace marlune
