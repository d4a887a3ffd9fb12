// "fish": a whole fish from its sketch, facing +z, centred on the origin and one unit long. It brings the material
// that wraps it in its skin and makes it swim, so it is a model's root and not one of its parts.
#pragma once

#include "engine/render/Model.h"
#include "engine/render/fish/FishSketch.h"

namespace marlune {

class FishShape : public MeshShape {
public:
    FishShape();

    void ListFields(FieldList& fields) override;
    Mesh Build(float detail) const override;
    std::shared_ptr<Material> OwnMaterial() const override;
    float DistantDetail() const override;

private:
    void Check() const;

    FishSketch m_Sketch;
    Material m_Material;
};

}  // namespace marlune
