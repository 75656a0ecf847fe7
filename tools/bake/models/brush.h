#pragma once

#include <optional>

#include "bake/models/sculpture.h"

namespace bake {

// Adds the points of one copy of a directly built extra, with the colours, finish and bones that it asks for.
// An extra that names no bone moves with the surface at its `root`.
class Brush {
public:
    // Refuses keys that are neither among `ownKeys` nor common to all such extras.
    static void Allow(const Field& item, std::vector<std::string_view> ownKeys);

    // `root` and `end` are in model space.
    Brush(Sculpture& sculpture, const Field& item, Vector3 root, Vector3 end);

    // `tint` goes from "color" (0) to "tip" (1), `along` from the first bone to the last.
    Point At(Vector3 position, Vector3 normal, float tint, float along) const;
    uint32_t Add(Vector3 position, Vector3 normal, float tint) const {
        return sculpture.Add(At(position, normal, tint, tint));
    }

    Sculpture& sculpture;

private:
    Vector3 baseColor;
    Vector3 tipColor;
    float gloss;
    float glow;
    BoneChain chain;
    std::optional<Skin> rootSkin;
    bool liesOnSkin;
};

}  // namespace bake
