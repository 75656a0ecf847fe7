/*
 * Looks up a clip player and gives its clips their authored speeds by name, once on creation;
 * validation checks beforehand that the player and the names exist.
 */
#include "core/components/change_animation_speed.h"

#include "core/diagnostics/custom_debug.h"
#include "engine/animation/clip_player.h"

namespace game {

REGISTER(ChangeAnimationSpeed);

void ChangeAnimationSpeed::OnCreate() {
    if (!animation) animation = Owner().GetComponent<ClipPlayer>();
    for (const auto& [name, speed] : animationNames) {
        // An unknown name is logged and skipped, so the remaining clips still get their speeds.
        if (animation->SetClipSpeed(name, speed)) continue;
        CustomDebug::LogError("State " + name + " in " + Owner().Name() + " doesn't exit");
    }
}

void ChangeAnimationSpeed::Validate(Faults& faults) const {
    // Finds the player as OnCreate does, but without storing it.
    const ClipPlayer* player = animation ? animation.Get() : Owner().GetComponent<ClipPlayer>();
    faults.Require(player, "a ClipPlayer is needed");
    if (!player) return;
    for (const auto& [name, speed] : animationNames)
        faults.Require(player->FindClip(name), fmt::format("the ClipPlayer has no clip \"{}\"", name));
}

}  // namespace game
