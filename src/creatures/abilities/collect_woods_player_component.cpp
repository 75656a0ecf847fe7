/*
 * Stacks pieces of wood under backTransform and later flies them to a building. Pieces come from
 * the starting count and from each destroyed enemy. FlyToBuilding takes them newest first,
 * schedules their departures and returns when the last one lands; Fly moves a single piece, hides
 * it and reports the landing.
 */
#include "creatures/abilities/collect_woods_player_component.h"

#include "core/extensions/scene_objects.h"
#include "core/extensions/vectors.h"
#include "creatures/enemy/enemy_creature.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(CollectWoodsPlayerComponent);

void CollectWoodsPlayerComponent::OnCreate() {
    EnemyCreature::OnEnemyDestroyed.Add(this, &CollectWoodsPlayerComponent::AddPiece);
    for (int i = 0; i < woodCountFromStart; ++i) AddPiece();
}

void CollectWoodsPlayerComponent::AddPiece() {
    constexpr int COLUMNS = 3;
    const int count = static_cast<int>(collectedWoodSceneObjects.size());
    const auto layer = static_cast<float>(count);
    // Cycles through -1, 0 and 1, while the layer rises with every piece.
    const auto column = static_cast<float>(count % COLUMNS - 1);

    // A piece has its own size, however the carrier is scaled.
    SceneObject& piece = Instantiate(*woodBackTemplate, backTransform);
    piece.SetLocalScale(Extensions::Invert(backTransform->WorldScale()));
    // The offset lies in the carrier's space, so it shrinks with the piece: at a carrier scale of
    // 2, the local scale of 0.5 halves it and the spacing in the world stays the same.
    const Vector3 offset = offsetBetweenWood * Vector3(0.f, layer, column) * piece.LocalScale().x;
    piece.SetLocalPosition(piece.LocalPosition() + offset);
    collectedWoodSceneObjects.emplace_back(piece);
}

float CollectWoodsPlayerComponent::FlyToBuilding(const std::vector<BuildingBartInfo>& parts,
                                                 std::function<void(int)> onPartBuilt) {
    auto piece = collectedWoodSceneObjects.rbegin();
    float delay = 0.f;
    float end = 0.f;
    for (int part = 0; part < std::ssize(parts); ++part) {
        const std::vector<Handle<SceneObject>>& targets = parts[part].TransformsForFlyingWood;
        for (const Handle<SceneObject>& target : targets) {
            // When the pieces run out, parts whose last target got none are not reported as built.
            if (piece == collectedWoodSceneObjects.rend()) return end;
            // Compares addresses, so a target listed twice still ends its part only once.
            const bool isLast = &target == &targets.back();
            const Action onLanded = [isLast, onPartBuilt, part] {
                if (isLast && onPartBuilt) onPartBuilt(part);
            };
            Tweens::After(this, delay, [this, wood = *piece++, target, onLanded] { Fly(wood, target, onLanded); });
            end = delay + flyToBuildingAnimationInfo.delay + flyToBuildingAnimationInfo.duration;
            // With 0.1 inside a part and 0.5 between parts, three pieces leave at 0, 0.1 and 0.2,
            // and the next part starts at 0.7.
            if (!isLast) delay += delayBetweenFlyToBuildingPart;
        }
        delay += delayBetweenFlyToNewBuildingPart;
    }
    return end;
}

void CollectWoodsPlayerComponent::Fly(Handle<SceneObject> piece, Handle<SceneObject> target, Action onLanded) {
    // Either may be gone after the delay; the landing is then not reported.
    if (!piece || !target) return;
    Extensions::DoTransform(*piece, target->Position(), target->EulerAngles(), {}, flyToBuildingAnimationInfo, this,
                            [piece, onLanded = std::move(onLanded)] {
                                piece->SetActive(false);
                                onLanded();
                            });
}

void CollectWoodsPlayerComponent::Validate(Faults& faults) const {
    faults.Require(woodBackTemplate && backTransform, "woodBackTemplate and backTransform are needed");
}

}  // namespace game
