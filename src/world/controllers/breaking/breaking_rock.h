#pragma once

#include "core/game.h"
#include "creatures/effects/effect_generate_info.h"
#include "world/controllers/breaking/part_position.h"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace game {

class EffectHandler;

// A rock in pieces, which stands in for the whole one once the player has cracked it.
class BreakingRock : public Component {
public:
    // One of each for every piece.
    const std::vector<Handle<Body>>& BreakingBodies() const { return breakingBodies; }
    const std::vector<Handle<Collider>>& BreakingColliders() const { return breakingColliders; }
    const EffectGenerateInfo& BreakEffectGenerationInfo() const { return breakEffectGenerationInfo; }
    // May be empty.
    Handle<EffectHandler> BreakEffectTemplate() const {
        return breakEffectTemplate ? breakEffectTemplate : breakEffectGenerationInfo.effect;
    }
    void PlayEffect(Vector3 position) const;

    // Whether that piece has been knocked loose.
    bool IsTriggeredCollider(Collider& collider) const;
    void TriggerCollider(Collider& collider);
    void ResetRocks();

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;

    std::vector<Handle<Body>> breakingBodies;  // none: all below
    std::vector<Handle<Collider>> breakingColliders;
    Handle<EffectHandler> breakEffectTemplate;
    EffectGenerateInfo breakEffectGenerationInfo;

    std::vector<PartPosition> rockPartPositions;
    std::vector<Handle<Collider>> triggeredColliders;

    AUTHORED(BreakingRock, Component, breakingBodies, breakingColliders, breakEffectTemplate,
             breakEffectGenerationInfo);
};

}  // namespace game
