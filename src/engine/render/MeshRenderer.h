// Draws a model, lit by the camera's lighting. Without a material of its own it uses the model's.
//
//     "MeshRenderer": {"model": "Models/Coral", "material": "Materials/FishTankItem"}
//     "MeshRenderer": {"model": {"parts": [{"kind": "ellipsoid", "size": [2, 1, 3], "color": "#FF8A3C"}]}}
//
// A clip can drive "tint", "flash", "swimSpeed" and "swimStrength".
#pragma once

#include <memory>

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace marlune {

class MeshRenderer : public Renderer {
public:
    // This renderer's own copy of its material, named "<name> (Instance)", made when it is first asked for.
    const std::shared_ptr<Material>& OwnMaterial();
    // The one it draws with now.
    const Material& CurrentMaterial() const;

    Bounds LocalBounds() const override;
    void Draw(RenderContext& context) override;
    bool IsSolid() const override;
    bool IsDrawnByCamera() const override { return model && model->PrepareMesh(); }
    void ListFields(FieldList& fields) override;

    std::shared_ptr<Model> model;
    std::shared_ptr<Material> material;
    Color tint;            // an alpha below 1 fades it
    Color flash = kClear;  // laid over it as strongly as its alpha
    float swimSpeed = 1;   // these two multiply the material's
    float swimStrength = 1;

private:
    void AdvanceMotion(const Material& current);

    std::shared_ptr<Material> m_OwnMaterial;
    // Rates change while the game runs, so what they move is summed up and not worked out from the time.
    double m_MovedUntil = -1;
    float m_SwimPhase = 0;
    Vec2 m_WaterOffset{0};
};

}  // namespace marlune
