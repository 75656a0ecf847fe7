#pragma once

#include "core/game.h"

namespace game {

// Fills a list that content left empty with the matching components at and below `root`, inactive ones included.
template <class Found, class Listed, class Filter>
void CollectIfEmpty(std::vector<Handle<Listed>>& list, const SceneObject& root, Filter isWanted) {
    if (!list.empty()) return;
    for (Found* part : root.GetComponentsInChildren<Found>(Include::Inactive)) {
        if (isWanted(*part)) list.emplace_back(part);
    }
}

template <class T>
void CollectIfEmpty(std::vector<Handle<T>>& list, const SceneObject& root) {
    CollectIfEmpty<T>(list, root, [](const T&) { return true; });
}

// Switches the listed components that still exist.
template <class T>
void SetAllEnabled(const std::vector<Handle<T>>& list, bool isEnabled) {
    for (const Handle<T>& part : list) {
        if (part) part->SetEnabled(isEnabled);
    }
}

}  // namespace game
