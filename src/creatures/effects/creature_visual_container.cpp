/*
 * Remembers the shared material of each renderer at creation and puts it back after a swap. The
 * two lists run in parallel: defaultMaterials[i] belongs to renderers[i], so their order must not
 * change afterwards.
 */
#include "creatures/effects/creature_visual_container.h"

#include <utility>

#include "creatures/creature/part_lists.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"

namespace game {

REGISTER(CreatureVisualContainer);

void CreatureVisualContainer::OnCreate() {
    CollectIfEmpty<ModelRenderer>(renderers, Owner(), [](const ModelRenderer&) { return true; });
    for (const Handle<Renderer>& renderer : renderers) defaultMaterials.push_back(renderer->SharedMaterial());
}

void CreatureVisualContainer::SetMaterial(Material* material) {
    if (!material) return;
    for (const Handle<Renderer>& renderer : renderers) renderer->SetMaterial(material);
    isMaterialChanged = true;
}

void CreatureVisualContainer::TryRevertMaterials() {
    // Reads and clears the flag in one step, so a revert without an earlier swap touches no
    // renderer.
    if (!std::exchange(isMaterialChanged, false)) return;
    for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->SetMaterial(defaultMaterials[i]);
}

Animator* CreatureVisualContainer::GetAnimator() const {
    return animator;
}

}  // namespace game
