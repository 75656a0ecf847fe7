#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/pose_mixer.h"
#include "engine/scene/component.h"

namespace engine {

class Animator;

// Directs a cutscene: one clip moves the objects below its own, cameras included, while cues switch objects on and
// off and tell their animators what to play. Sounds and particles start by being switched on.
class TimelinePlayer : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER - 3;

    // At the end of a timeline that does not loop, and on Stop() while playing or paused.
    Event<TimelinePlayer&> OnStopped;

    // Goes on from the present time; after the end, from the start.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return status == Status::Playing; }

    // Seconds. A looping timeline wraps.
    double GetTime() const { return time; }
    // Takes effect in the timeline's next frame, with all cues up to that time.
    void SetTime(double seconds);
    double Duration() const { return clip ? clip->Length() : 0.0; }

    void Validate(Faults& faults) const override;

private:
    enum class Status { Stopped, Playing, Paused };

    struct Cue {
        void Perform() const;

        float time = 0.f;
        Handle<SceneObject> target;
        std::optional<bool> active;
        std::string state;  // this and the parameters are for the animator on or below the target
        std::map<std::string, float> parameters;

        RECORD(time, target, active, state, parameters);
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void PerformCuesUpTo(double seconds);

    Handle<AnimationClip> clip;
    std::vector<Cue> cues;  // in the order of their times
    bool playOnCreate = true;

    Status status = Status::Stopped;
    double time = 0.0;
    size_t nextCue = 0;
    PoseMixer mixer;

    AUTHORED(TimelinePlayer, Component, clip, cues, playOnCreate);
};

}  // namespace engine
