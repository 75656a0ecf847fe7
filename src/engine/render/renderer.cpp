/*
 * Keeps the list of enabled renderers and each renderer's material slots. A slot has a shared
 * material and, once OwnMaterial is called, a private copy that MaterialOf prefers. Slot 0 is
 * stored apart from the further ones, so slot n is found at n - 1 in that list.
 */
#include "engine/render/renderer.h"

#include "engine/render/material.h"
#include "engine/time/time.h"

namespace engine {
namespace {

Global<std::vector<Renderer*>> enabledRenderers;

}  // namespace

REGISTER(Renderer);

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

std::span<Renderer* const> Renderer::All() {
    return *enabledRenderers;
}

void Renderer::OnEnable() {
    listIndex = static_cast<int>(enabledRenderers->size());
    enabledRenderers->push_back(this);
}

void Renderer::OnDisable() {
    // The last renderer fills the gap, so removal needs no search or shifting: taking B from A, B,
    // C leaves A, C, and C's index becomes 1. It also works when this renderer is itself the last.
    Renderer* last = enabledRenderers->back();
    (*enabledRenderers)[listIndex] = last;
    last->listIndex = listIndex;
    enabledRenderers->pop_back();
}

void Renderer::SetMaterial(Handle<Material> value) {
    // Given its own copy back, the renderer keeps it; going on would destroy the very material
    // that the handle refers to.
    const bool isOwn = !ownMaterials.empty() && value && value.Get() == ownMaterials[0].get();
    if (isOwn) {
        return;
    }
    material = value;
    if (!ownMaterials.empty()) {
        ownMaterials[0].reset();
    }
}

std::vector<Handle<Material>> Renderer::SharedMaterials() const {
    std::vector<Handle<Material>> slots{material};
    slots.insert(slots.end(), furtherMaterials.begin(), furtherMaterials.end());
    return slots;
}

void Renderer::SetSharedMaterials(std::span<const Handle<Material>> values) {
    material = values.empty() ? nullptr : values.front();
    furtherMaterials.assign(values.begin() + (values.empty() ? 0 : 1), values.end());
    ownMaterials.clear();
}

Material& Renderer::OwnMaterial(int slot) {
    // With two further materials the slots are 0 to 2, so 5 gives slot 2 and a negative one gives
    // slot 0.
    const auto index = static_cast<std::size_t>(Clamp(slot, 0, static_cast<int>(furtherMaterials.size())));
    ownMaterials.resize(furtherMaterials.size() + 1);
    if (!ownMaterials[index]) {
        auto copy = std::make_unique<Material>();
        if (const Material* shared = MaterialOf(static_cast<int>(index))) {
            copy->CopyFrom(*shared);
        }
        ownMaterials[index] = std::move(copy);
    }
    return *ownMaterials[index];
}

const Material* Renderer::MaterialOf(int slot) const {
    const std::size_t index = std::min(static_cast<std::size_t>(slot), furtherMaterials.size());
    if (index < ownMaterials.size() && ownMaterials[index]) {
        return ownMaterials[index].get();
    }
    return index == 0 ? material.Get() : furtherMaterials[index - 1].Get();
}

bool Renderer::IsVisible() const {
    // The starting value of -2 keeps a renderer that was never drawn invisible even in frame 0.
    return visibleFrame >= Time::Frame() - 1;
}

void Renderer::MarkVisible() {
    visibleFrame = Time::Frame();
}

void Renderer::DrawFlat(OverlayBatch& /*batch*/, const View& /*view*/) {}

}  // namespace engine
