/*
 * Keeps one Fog for each scene, made when first asked for, and drops entries whose scene handle
 * has become empty.
 */
#include "engine/render/fog.h"

#include <map>

#include "engine/scene/scenes.h"

namespace engine {
namespace {

Global<std::map<Handle<Scene>, Fog>> fogOfScene;

}  // namespace

Fog& Fog::Current() {
    return Of(Scenes::Active());
}

Fog& Fog::Of(Scene& scene) {
    std::erase_if(*fogOfScene, [](const auto& entry) { return !entry.first; });
    return (*fogOfScene)[scene];
}

}  // namespace engine
