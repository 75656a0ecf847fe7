/*
 * Keeps the shown overlays in the order they were shown: showing a listed one again keeps its
 * place, and hiding an absent one changes nothing.
 */
#include "engine/render/overlay.h"

#include <algorithm>
#include <vector>

#include "engine/object/global.h"

namespace engine {
namespace {

Global<std::vector<Overlay*>> shownOverlays;

}  // namespace

std::span<Overlay* const> Overlay::Shown() {
    return *shownOverlays;
}

void Overlay::ShowOverlay() {
    if (std::ranges::find(*shownOverlays, this) == shownOverlays->end()) {
        shownOverlays->push_back(this);
    }
}

void Overlay::HideOverlay() {
    std::erase(*shownOverlays, this);
}

}  // namespace engine
