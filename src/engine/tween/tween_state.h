#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_track.h"

namespace engine {

// The record behind a Tween: what it was told to do, and how far it has come.
struct TweenState {
    // An object that may or may not have been named, and whose destruction ends the tween if it was.
    struct Tie {
        Handle<Object> object;
        bool isBinding = false;

        bool IsBroken() const { return isBinding && !object; }
    };

    struct Step {
        Tween tween;
        float start = 0;  // seconds into the sequence
    };

    struct Settings {
        Tie target, id, bound;
        bool outlivesId = false;
        float duration = 0;  // of one pass
        float delay = 0;
        float timeScale = 1;
        int passes = 1;
        LoopType loopType = LoopType::Restart;
        Easing easing = Easing::OutQuad;
        bool usesCurve = false;
        bool ignoresTimeScale = false;
        bool runsOnPhysicsSteps = false;
        bool isKept = false;
        bool isStep = false;
        TweenTrack track;
        Action onStart, onUpdate, onPassEnd, onComplete;
    };

    struct Progress {
        float waited = 0;  // of the delay
        float time = 0;    // into the current pass
        int pass = 0;
        bool hasStarted = false;
        bool hasEnded = false;
        bool isPaused = false;
    };

    bool IsOrphaned() const {
        return settings.target.IsBroken() || (!settings.outlivesId && settings.id.IsBroken()) ||
               settings.bound.IsBroken();
    }

    float Length() const { return settings.delay + settings.duration * static_cast<float>(settings.passes); }

    Settings settings;
    Progress progress;
    bool hasStartValue = false;
    bool isAlive = false;
    std::uint32_t generation = 0;
    std::uint32_t run = 0;  // changes whenever playing is cut short, so that a callback's caller notices

    // Outside the settings, so that the next tween in this slot reuses their memory.
    Curve curve;
    std::vector<Step> steps;
};

}  // namespace engine
