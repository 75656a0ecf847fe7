/*
 * Turns positions on an extra into finished points, with colour, finish, bones and occlusion. The
 * constructor reads the settings once per copy, and At applies them to each point.
 */
#include "bake/models/brush.h"

namespace bake {

void Brush::Allow(const Field& item, std::vector<std::string_view> ownKeys) {
    ownKeys.insert(ownKeys.end(), {"name", "color", "tip", "gloss", "glow", "bone"});
    item.Allow(std::move(ownKeys), PLACEMENT_KEYS);
}

Brush::Brush(Sculpture& sculpture, const Field& item, Vector3 root, Vector3 end)
    : sculpture(sculpture),
      baseColor(sculpture.palette.Read(item["color"])),
      tipColor(sculpture.palette.ReadOr(item["tip"], baseColor)),
      gloss(item["gloss"].NumberOr(item["leaf"] ? 0.05f : 0.2f, 0.0f, 1.0f)),
      glow(item["glow"].NumberOr(0.0f, 0.0f, 1.0f)),
      chain(sculpture.rig.ReadChain(item["bone"], root.x + end.x)),
      liesOnSkin(!item["bone"] && item["snap"].Flag()) {
    // Left unset when a bone is named or there is no part to follow; At then uses the bone chain.
    if (!item["bone"] && !sculpture.parts.empty()) rootSkin = sculpture.SkinNear(root);
}

// Skin comes from the nearest surface with "snap", else from the root, else from the chain.
// Occlusion is softened by half: 0.4 becomes 0.7.
Point Brush::At(Vector3 position, Vector3 normal, float tint, float along) const {
    return {.position = position,
            .normal = normal,
            .color = glm::mix(baseColor, tipColor, glm::clamp(tint, 0.0f, 1.0f)),
            .skin = liesOnSkin ? sculpture.SkinNear(position) : rootSkin.value_or(chain.At(along)),
            .gloss = gloss,
            .glow = glow,
            .occlusion = (1.0f + sculpture.Occlusion(position, Direction(normal))) / 2.0f};
}

}  // namespace bake
