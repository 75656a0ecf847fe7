#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

// One state of a controller. See docs/engine/animation.md for what each key does.
struct AnimationState {
    // The clip that plays alone when the blend parameter is at `value`.
    struct BlendPoint {
        float value = 0.f;
        std::string clip;
        float pace = 1.f;

        const AnimationClip* resolved = nullptr;

        RECORD(value, clip, pace);
    };

    // Two neighbouring clips of the blend, and the share of the second.
    struct Mix {
        float PlaysPerSecond() const;
        const AnimationClip& Leading() const { return *(share > 0.5f ? to : from).resolved; }

        const BlendPoint& from;
        const BlendPoint& to;
        float share;
    };

    Mix MixAt(float value) const;
    bool IsLooping() const { return blend.front().resolved->IsLooping(); }
    bool IsEnteredBy(AnimationId trigger) const;
    bool YieldsTo(AnimationId trigger) const;

    std::string clip;
    std::vector<BlendPoint> blend;  // after loading it has at least one point
    std::string blendBy = "Speed";
    std::string lean;
    std::string leanBy = "Rotation";
    float fullLean = 4.f;
    float speed = 1.f;
    std::string speedBy;
    float fade = 0.12f;
    std::optional<std::vector<std::string>> on;
    std::map<std::string, int> when;
    std::optional<std::vector<std::string>> yieldsTo;
    std::string next;
    bool rest = false;
    bool layered = false;
    BehaviourList behaviours;

    AnimationId name;
    const AnimationClip* leanClip = nullptr;

    RECORD(clip, blend, blendBy, lean, leanBy, fullLean, speed, speedBy, fade, on, when, yieldsTo, next, rest, layered,
           behaviours);
};

// A state machine with its clips, shared by the animators that run it.
class AnimationController : public Asset {
public:
    static constexpr std::string_view FOLDER = "animations";
    // As a state's `next`: the resting state that was entered last.
    static constexpr std::string_view BACK_TO_REST = "rest";

    const std::map<std::string, Handle<AnimationClip>>& Clips() const { return clips; }
    // Only those whose clips all exist.
    const std::vector<const AnimationState*>& States() const { return playableStates; }
    const AnimationState* FindState(AnimationId name) const;
    const AnimationState* StartState() const { return FindState(start); }

    void Validate(Faults& faults) const override;

private:
    void OnLoaded() override;
    const AnimationClip* FindClip(const std::string& name) const;

    std::string start = "Movement";
    std::map<std::string, Handle<AnimationClip>> clips;
    std::map<std::string, AnimationState> states;

    std::vector<const AnimationState*> playableStates;

    AUTHORED(AnimationController, Asset, start, clips, states);
};

}  // namespace engine
