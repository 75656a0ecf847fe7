#pragma once

#include "core/game.h"
#include "core/math/weighted_chance.h"

namespace game {

// Weighted random choice. An entry of weight 0 is never drawn, unless it is the last.
class WeightHandler {
public:
    // From any records with a `weight`. None for an empty list.
    template <class Entry>
    static const Entry* GetRandomEntry(const std::vector<Entry>& entries) {
        if (entries.empty()) return nullptr;
        float total = 0.f;
        for (const Entry& entry : entries) total += entry.weight;

        float draw = Random::Range(0.f, total);
        for (const Entry& entry : entries) {
            if (draw < entry.weight) return &entry;
            draw -= entry.weight;
        }
        return &entries.back();
    }

    // An empty list gives an empty item.
    template <class T>
    static T GetRandom(const std::vector<WeightedChance<T>>& entries) {
        const WeightedChance<T>* entry = GetRandomEntry(entries);
        return entry ? entry->item : T();
    }
};

}  // namespace game
