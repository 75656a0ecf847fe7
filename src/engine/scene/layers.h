#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class Reader;
class Writer;

inline constexpr int LAYER_COUNT = 32;

// The number of a layer that is named in the "Layers" asset.
std::optional<int> FindLayer(std::string_view name);
// Reads a layer's name or number.
void ReadLayer(int& layer, const Reader& reader);

// A set of layers. Authored as a list of names or numbers, as "all", or as {"except": [...]}.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    constexpr bool Contains(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

void ReadValue(LayerMask& mask, const Reader& reader);
void WriteValue(const LayerMask& mask, const Writer& writer);

}  // namespace engine
