/*
 * Tweens one named float or colour of a material through lambdas that look the value up by name
 * each time.
 */
#include <string>

#include "engine/render/material.h"
#include "engine/tween/tweens.h"

namespace engine {

Tween Tweens::MaterialFloat(Handle<Material> target, std::string_view name, float to, float seconds) {
    // Each lambda owns a string made from `name`, since the view's characters may be gone when the
    // tween reads or writes later.
    return Property(
        target, [target, key = std::string(name)] { return target->GetFloat(key); },
        [target, key = std::string(name)](float value) { target->SetFloat(key, value); }, to, seconds);
}

Tween Tweens::MaterialColor(Handle<Material> target, std::string_view name, Color to, float seconds) {
    return Property(
        target, [target, key = std::string(name)] { return target->GetColor(key); },
        [target, key = std::string(name)](Color value) { target->SetColor(key, value); }, to, seconds);
}

}  // namespace engine
