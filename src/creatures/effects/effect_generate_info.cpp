/*
 * Makes an effect from its template and starts it at once or after a delay. Both ways of playing
 * create the instance first, then hand it to StartAfter with a lambda that starts it, so a missing
 * template and the delay are handled in one place.
 */
#include "creatures/effects/effect_generate_info.h"

#include "creatures/effects/effect_handler.h"
#include "engine/tween/tweens.h"

namespace game {

namespace {

template <class Play>
EffectHandler* StartAfter(float delay, EffectHandler* handler, Play play) {
    if (!handler) return nullptr;
    // Silences the new instance, so that nothing of it shows while the delay runs.
    handler->Clear();
    if (Approximately(delay, 0.f)) {
        play(*handler);
    } else {
        Tweens::Sequence(handler).Interval(delay).Call([handler, play] { play(*handler); });
    }
    return handler;
}

}  // namespace

EffectHandler* EffectGenerateInfo::CreateEffect(std::optional<Vector3> position) const {
    if (!effect) return nullptr;
    EffectHandler& handler = Instantiate(*effect, parent);
    if (position) handler.Owner().SetPosition(*position);
    return &handler;
}

EffectHandler* EffectGenerateInfo::CreateAndPlayEffect(std::optional<Vector3> position) const {
    // loopAll counts only together with isLoop. With isLoop alone the systems play once, but the
    // instance stays.
    return isLoop ? CreateAndPlayLoopingEffect(loopAll, position) : CreateAndPlayEffectNonLooping(position);
}

EffectHandler* EffectGenerateInfo::CreateAndPlayLoopingEffect(bool isAllLoop, std::optional<Vector3> position) const {
    return StartAfter(delay, CreateEffect(position),
                      [isAllLoop](EffectHandler& made) { made.PlayLoopingEffect(isAllLoop); });
}

EffectHandler* EffectGenerateInfo::CreateAndPlayEffectNonLooping(std::optional<Vector3> position) const {
    return StartAfter(delay, CreateEffect(position), [](EffectHandler& made) { made.PlayEffect(true); });
}

}  // namespace game
