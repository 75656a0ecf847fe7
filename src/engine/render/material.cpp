/*
 * Reads and writes a material's values by property name. Constant tables pair each name with a
 * pointer to a member, FieldNamed searches them, and the getters and setters apply the pointer to
 * their own object. Floats and colours have separate tables, so a name is known only to the
 * accessors of its type: GetFloat("_Color") gives 0.
 */
#include "engine/render/material.h"

#include <array>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::string_view MAIN_TEXTURE = "_MainTex";

template <class Value>
struct MaterialProperty {
    std::string_view name;
    Value Material::*field;
};

// The fields belong to the SurfaceLook base, whose member pointers convert to those of Material. A
// new entry needs the array's count raised too.
constexpr std::array<MaterialProperty<float>, 6> FLOAT_PROPERTIES{{{"_RimPower", &Material::rimPower},
                                                                   {"_Unlit", &Material::unlit},
                                                                   {"_Outline", &Material::outline},
                                                                   {"_Sway", &Material::sway},
                                                                   {"_Saturation", &Material::saturation},
                                                                   {"_HueShift", &Material::hueShift}}};
constexpr std::array<MaterialProperty<Color>, 3> COLOR_PROPERTIES{
    {{"_Color", &Material::color}, {"_RimColor", &Material::rimColor}, {"_Fill", &Material::fill}}};

// Names must match exactly, case included. Null means that no entry has the name, and callers must
// test for it before use.
template <class Value, std::size_t Count>
Value Material::*FieldNamed(const std::array<MaterialProperty<Value>, Count>& properties, std::string_view name) {
    const auto found = std::ranges::find(properties, name, &MaterialProperty<Value>::name);
    return found == properties.end() ? nullptr : found->field;
}

}  // namespace

REGISTER(Material);

float Material::GetFloat(std::string_view name) const {
    const auto field = FieldNamed(FLOAT_PROPERTIES, name);
    return field ? this->*field : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
    if (const auto field = FieldNamed(FLOAT_PROPERTIES, name)) {
        this->*field = value;
    }
}

Color Material::GetColor(std::string_view name) const {
    const auto field = FieldNamed(COLOR_PROPERTIES, name);
    return field ? this->*field : CLEAR;
}

void Material::SetColor(std::string_view name, const Color& value) {
    if (const auto field = FieldNamed(COLOR_PROPERTIES, name)) {
        this->*field = value;
    }
}

void Material::SetTexture(std::string_view name, Handle<Texture> value) {
    if (name == MAIN_TEXTURE) {
        texture = value;
    }
}

// Assigning through the base copies the whole SurfaceLook, so a field added there is covered at
// once. A field added to Material itself needs its own line here. The Asset part is left alone, so
// this material remains the same asset.
void Material::CopyFrom(const Material& other) {
    static_cast<SurfaceLook&>(*this) = other;
    color = other.color;
    texture = other.texture;
}

}  // namespace engine
