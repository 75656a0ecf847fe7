#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/animation/pose_mixer.h"
#include "engine/scene/component.h"

namespace engine {

// Runs a state machine on a model and on the objects below its own. States change, behaviours run and clip events are
// sent once a frame, after all updates and tweens, never inside the call that asks for them.
//
// Switching the component off pauses it. Deactivating its object drops the triggers and starts it afresh afterwards.
// While no camera sees the model, time and events go on and the pose is not computed.
class Animator : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER - 2;

    // The authored controller, or else the body plan of the model.
    Handle<AnimationController> Controller();
    // Leaves the current state, makes new behaviours and starts the new machine. Parameters keep their values.
    void SetController(Handle<AnimationController> value);

    // Parameters need no declaration and read as 0 until set.
    void SetFloat(AnimationId name, float value);
    // Moves the parameter towards the value; it covers about two thirds of the way in `dampTime` seconds.
    void SetFloat(AnimationId name, float value, float dampTime, float deltaTime);
    float GetFloat(AnimationId name) const { return ParameterOr(name, 0.f); }
    void SetInteger(AnimationId name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInteger(AnimationId name) const { return RoundToInt(GetFloat(name)); }
    void SetBool(AnimationId name, bool value) { SetInteger(name, value); }
    bool GetBool(AnimationId name) const { return GetInteger(name) != 0; }
    // A trigger stays set until a state takes it. One that no state knows is ignored.
    void SetTrigger(AnimationId name);
    void ResetTrigger(AnimationId name);

    // Cuts to the state, also when it is the current one. An unknown name is ignored.
    void Play(AnimationId stateName, float normalizedTime = 0.f);
    // The same with the state's own fade.
    void FadeTo(AnimationId stateName);
    StateInfo CurrentState() const { return {current.state ? current.state->name : AnimationId(), current.plays}; }

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    // This animator's first behaviour of the class, or none.
    template <class T>
    T* GetBehaviour() {
        Prepare();
        for (const OwnBehaviour& own : behaviours) {
            if (auto* match = dynamic_cast<T*>(own.behaviour.get())) return match;
        }
        return nullptr;
    }

    // One step of the machine; the engine makes one each frame.
    void Advance(float seconds);
    // Writes the present pose even if nobody sees it.
    void ApplyPose();

private:
    using Notification = void (StateBehaviour::*)(Animator&, const StateInfo&);

    struct Playback {
        const AnimationState* state = nullptr;
        float plays = 0.f;
    };
    struct Request : Playback {
        float fade = 0.f;
    };
    struct OwnBehaviour {
        const AnimationState* state;
        std::shared_ptr<StateBehaviour> behaviour;
    };
    struct Parameter {
        AnimationId name;
        float value;
    };

    void OnLateUpdate() override;

    // Sets the machine up on first use, and starts it afresh after a deactivation.
    void Prepare();
    void SetUp();
    void RequestStart();
    Request ChooseNextState();
    const AnimationState* TakeTrigger();
    const AnimationState* StateEnteredByParameters() const;
    const AnimationState* StateAfterEnd() const;
    bool AreConditionsMet(const AnimationState& state) const;
    void Enter(const Request& request);
    void Notify(Notification notification, Playback playback);
    void MoveOn(Playback& playback, float seconds) const;
    AnimationState::Mix MixOf(const AnimationState& state) const;
    void AddToPose(const Playback& playback, float weight);
    float ParameterOr(AnimationId name, float fallback) const;

    Handle<AnimationController> controller;
    Handle<ModelRenderer> model;  // by default the first on or below this object
    float speed = 1.f;

    bool isSetUp = false;
    uint32_t seenDeactivations = 0;
    std::vector<OwnBehaviour> behaviours;
    std::vector<Parameter> parameters;
    std::vector<AnimationId> triggers;  // oldest first
    Playback current;
    Playback resting;  // goes on beneath layered states
    Request requested;
    float fadeLength = 0.f;
    float fadeLeft = 0.f;
    PoseMixer mixer;

    AUTHORED(Animator, Component, controller, model, speed);
};

}  // namespace engine
