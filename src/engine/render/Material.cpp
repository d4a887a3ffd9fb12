/*
 * Fills materials from JSON and reaches their floats by name. One table pairs each float's name
 * with a pointer to its member, and GetFloat, SetFloat and ListFields go through it, so a row
 * added there serves the three of them at once. Fields that are not floats are listed by hand.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include "engine/resource/JsonAsset.h"

namespace marlune {
namespace {

struct NamedFloat {
    std::string_view name;
    float Material::*member;
};

constexpr NamedFloat kFloats[] = {
    {"_WaterRateX", &Material::waterRateX},
    {"_WaterRateY", &Material::waterRateY},
    {"_OutLineWidth", &Material::outlineWidth},
    {"glow", &Material::glow},
    {"shine", &Material::shine},
    {"rim", &Material::rim},
    {"fog", &Material::fog},
    {"caustics", &Material::caustics},
    {"causticSize", &Material::causticSize},
    {"swim", &Material::swim},
    {"swimRate", &Material::swimRate},
    {"swimWaves", &Material::swimWaves},
    {"swimLift", &Material::swimLift},
    {"sway", &Material::sway},
    {"swayRate", &Material::swayRate},
};

// Gives a pointer to a member and not an address, so the const getter and the setter can share the
// search and apply it to their own material. Names match by exact spelling: "Glow" is not "glow",
// and throws.
float Material::*FloatNamed(std::string_view name) {
    for (const NamedFloat& entry : kFloats) {
        if (entry.name == name) {
            return entry.member;
        }
    }
    throw std::invalid_argument("a material has no float named " + std::string(name));
}

}  // namespace

std::shared_ptr<Material> Material::Load(const std::string& key) {
    return LoadJsonAsset<Material>(key, [](Material& material, const JsonSource& source) {
        // Goes in before ReadJson, since set afterwards it would overwrite a "name" read from the
        // text.
        material.name = source.name;
        ReadJson(source.text, material, source.where);
    });
}

const Material& Material::Plain() {
    static const Material plain;
    return plain;
}

float Material::GetFloat(std::string_view floatName) const {
    return this->*FloatNamed(floatName);
}

void Material::SetFloat(std::string_view floatName, float value) {
    this->*FloatNamed(floatName) = value;
}

void Material::ListFields(FieldList& fields) {
    fields.Add("name", name);
    fields.Add("color", color);
    fields.Add("picture", picture);
    fields.Add("transparent", transparent);
    fields.Add("blend", blend);
    fields.Add("outlineColor", outlineColor);
    for (const NamedFloat& entry : kFloats) {
        fields.Add(entry.name, this->*entry.member);
    }
}

}  // namespace marlune
