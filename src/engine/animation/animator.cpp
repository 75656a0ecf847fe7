/*
 * Steps a state machine once a frame and poses the model from it. Play, FadeTo and SetTrigger only
 * note what is wanted; Advance then enters the requested state, lets the machine choose a
 * following one, moves time on and sends the clip events. Posing comes last and reads the same
 * playbacks, mixing the current state with a frozen pose while a fade lasts. Behaviours and
 * listeners run in the middle of a step and may swap the controller, so the step works on copies
 * and looks at the current state again after calling them.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/render/model_renderer.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"

namespace engine {

REGISTER(Animator);

Handle<AnimationController> Animator::Controller() {
    Prepare();
    return controller;
}

void Animator::SetController(Handle<AnimationController> value) {
    // The exit must go out before the behaviours are cleared, or none would hear it. By then the
    // current state is already empty.
    Notify(&StateBehaviour::OnStateExit, std::exchange(current, {}));
    controller = value;
    resting = {};
    requested = {};
    behaviours.clear();
    triggers.clear();
    isSetUp = false;
}

void Animator::SetFloat(AnimationId name, float value) {
    const auto known = std::ranges::find(parameters, name, &Parameter::name);
    (known == parameters.end() ? parameters.emplace_back(name, 0.f) : *known).value =
        std::isfinite(value) ? value : 0.f;
}

// The exponential makes the result independent of the frame rate: two half steps leave the same
// remainder as one whole step. From 0 towards 10, with both times at 0.1, the parameter reaches
// about 6.32.
void Animator::SetFloat(AnimationId name, float value, float dampTime, float deltaTime) {
    SetFloat(name, dampTime > 0.f ? Lerp(GetFloat(name), value, 1.f - std::exp(-deltaTime / dampTime)) : value);
}

float Animator::ParameterOr(AnimationId name, float fallback) const {
    const auto known = std::ranges::find(parameters, name, &Parameter::name);
    return known == parameters.end() ? fallback : known->value;
}

// Controller() comes first because it may drop the triggers from before a deactivation, and the
// new one must not go with them. A trigger already waiting keeps its place in the order.
void Animator::SetTrigger(AnimationId name) {
    if (!Controller() || std::ranges::count(triggers, name) > 0) return;
    const auto listens = [name](const AnimationState* state) { return state->IsEnteredBy(name); };
    if (std::ranges::any_of(controller->States(), listens)) triggers.push_back(name);
}

void Animator::ResetTrigger(AnimationId name) {
    std::erase(triggers, name);
}

// A later request replaces an earlier one that has not been entered yet. The fade stays 0, which
// makes this a cut.
void Animator::Play(AnimationId stateName, float normalizedTime) {
    if (const AnimationState* state = Controller() ? controller->FindState(stateName) : nullptr) {
        requested = {{state, normalizedTime}};
    }
}

void Animator::FadeTo(AnimationId stateName) {
    if (const AnimationState* state = Controller() ? controller->FindState(stateName) : nullptr) {
        requested = {{state}, state->fade};
    }
}

void Animator::OnLateUpdate() {
    Advance(Time::Delta());
    mixer.BindModel(model);
    if (mixer.IsWorthPosing()) ApplyPose();
}

// The set-up flag is raised even when no controller turns up, so the search is not repeated until
// SetController lowers it. After a deactivation the old state stays current until Advance enters
// the start state, so its behaviours still get their exit.
void Animator::Prepare() {
    if (!std::exchange(isSetUp, true)) SetUp();
    const uint32_t deactivations = Owner().DeactivationCount();
    if (std::exchange(seenDeactivations, deactivations) == deactivations || !controller) return;
    triggers.clear();
    RequestStart();
}

void Animator::SetUp() {
    if (!model) model = Owner().GetComponentInChildren<ModelRenderer>(Include::Inactive);
    if (!controller && model) controller = Resources::Load<AnimationController>(model->Data().bodyPlan);
    if (!controller) return;
    for (const auto& [name, clip] : controller->Clips()) {
        if (clip) mixer.BindObjects(*clip, Owner());
    }
    // The controller is shared, so each animator copies the behaviours to keep their data to
    // itself.
    for (const AnimationState* state : controller->States()) {
        for (const auto& original : state->behaviours.originals)
            behaviours.push_back({state, CopyBehaviour(*original)});
    }
    RequestStart();
}

// Creatures that appear together begin their rest at different moments, without drawing on the game's random numbers.
void Animator::RequestStart() {
    constexpr float GOLDEN_SECTION = 0.618034f;
    const AnimationState* start = controller->StartState();
    // Multiples of this fraction spread well over the clip: indices 1, 2 and 3 give about 0.618,
    // 0.236 and 0.854. The remainder keeps the product small, so that a float still holds its
    // fraction precisely.
    const float ownMoment = Repeat(static_cast<float>(Id().index % 1024) * GOLDEN_SECTION, 1.f);
    requested = {{start, start && start->rest && start->IsLooping() ? ownMoment : 0.f}};
}

void Animator::Advance(float seconds) {
    Prepare();
    // The request is emptied before entering, so one made by a behaviour during Enter is kept for
    // the next step.
    if (requested.state) Enter(std::exchange(requested, {}));
    const Playback before = current;
    const Request next = current.state ? ChooseNextState() : Request();
    if (next.state) Enter(next);
    // A behaviour told of the change may have swapped the controller, which leaves no current
    // state.
    if (!current.state) return;

    const float fromPlays = current.plays;
    fadeLeft = std::max(fadeLeft - seconds, 0.f);
    MoveOn(current, seconds);
    // While the resting state is current its playback is a plain copy; beneath another state it
    // moves on by itself.
    if (current.state == resting.state) {
        resting = current;
    } else if (resting.state) {
        MoveOn(resting, seconds);
    }
    // The copy outlasts a controller swap by an event listener, which would empty `current`.
    const Playback played = current;
    MixOf(*played.state).Leading().SendEvents(Owner(), fromPlays, played.plays);
    // A state chosen in this step gets its first update in the next one. Nothing is sent either if
    // a listener has changed the state meanwhile.
    if (!next.state && current.state == before.state) Notify(&StateBehaviour::OnStateUpdate, played);
}

// Triggers go before parameters, and parameters before the end of the clip. A looping resting
// state resumes where its own playback has got to instead of starting over.
Animator::Request Animator::ChooseNextState() {
    const AnimationState* state = TakeTrigger();
    if (!state) state = StateEnteredByParameters();
    if (!state) state = StateAfterEnd();
    if (!state) return {};
    return {{state, state == resting.state && state->IsLooping() ? resting.plays : 0.f}, state->fade};
}

// A trigger that no state can take now stays in the list and is tried again in the next step.
const AnimationState* Animator::TakeTrigger() {
    for (const AnimationId trigger : triggers) {
        for (const AnimationState* state : controller->States()) {
            if (!state->IsEnteredBy(trigger) || !AreConditionsMet(*state)) continue;
            const bool yields = current.state->YieldsTo(trigger);
            // A trigger for the current state is used up without a restart if the state has no
            // `next` and either loops or does not yield to it. A clip that plays once and does
            // yield is started again.
            const bool isThereToStay = state == current.state && state->next.empty() && (state->IsLooping() || !yields);
            if (!yields && !isThereToStay) continue;
            // This changes the list being looped over, so the method must return right after it.
            ResetTrigger(trigger);
            return isThereToStay ? nullptr : state;
        }
    }
    return nullptr;
}

// Only a resting state is left this way, and only for a state with conditions and an `on` list
// that is present but empty.
const AnimationState* Animator::StateEnteredByParameters() const {
    if (!current.state->rest) return nullptr;
    for (const AnimationState* state : controller->States()) {
        const bool needsNoTrigger = !state->when.empty() && state->on && state->on->empty();
        if (needsNoTrigger && state != current.state && AreConditionsMet(*state)) return state;
    }
    return nullptr;
}

// One full play is enough, even for a looping clip. The result is null if no resting state has
// been entered yet or the named state is not playable, and then the current state goes on.
const AnimationState* Animator::StateAfterEnd() const {
    const std::string& next = current.state->next;
    if (next.empty() || current.plays < 1.f) return nullptr;
    return next == AnimationController::BACK_TO_REST ? resting.state : controller->FindState(next);
}

bool Animator::AreConditionsMet(const AnimationState& state) const {
    return std::ranges::all_of(state.when,
                               [this](const auto& wanted) { return GetInteger(wanted.first) == wanted.second; });
}

// The new state is in place before anyone is notified, so a behaviour that asks during the exit
// already sees it. If the exit swaps the controller, `current` is empty and the enter reaches
// nobody.
void Animator::Enter(const Request& request) {
    const Playback left = std::exchange(current, request);
    if (current.state->rest) resting = current;
    fadeLength = fadeLeft = request.fade;
    mixer.Freeze();
    Notify(&StateBehaviour::OnStateExit, left);
    Notify(&StateBehaviour::OnStateEnter, current);
}

// By index and on a shared copy, since a behaviour's listeners may swap the controller.
void Animator::Notify(Notification notification, Playback playback) {
    for (size_t index = 0; index < behaviours.size(); ++index) {
        if (behaviours[index].state != playback.state) continue;
        const std::shared_ptr<StateBehaviour> behaviour = behaviours[index].behaviour;
        Guarded([&] { (*behaviour.*notification)(*this, {playback.state->name, playback.plays}); });
    }
}

// An unset `speedBy` parameter counts as 1, so it does not stop the clip. Negative rates become 0,
// since time never runs backwards. At speed 1, state speed 2 and parameter 0.5, a clip of 2 s at
// pace 1 gains 0.05 plays in 0.1 s.
void Animator::MoveOn(Playback& playback, float seconds) const {
    const AnimationState& state = *playback.state;
    const float rate = speed * state.speed * (state.speedBy.empty() ? 1.f : ParameterOr(state.speedBy, 1.f));
    playback.plays += seconds * std::max(rate, 0.f) * MixOf(state).PlaysPerSecond();
}

// The sign is dropped, so -3 blends like 3. With a single point the parameter does not matter.
AnimationState::Mix Animator::MixOf(const AnimationState& state) const {
    return state.MixAt(state.blend.size() > 1 ? std::abs(GetFloat(state.blendBy)) : 0.f);
}

void Animator::ApplyPose() {
    if (!current.state) return;
    mixer.BindModel(model);
    // The frozen pose fades out along a smooth curve: weight 0.5 with half the fade left, about
    // 0.16 with a quarter left. Time left implies a length above 0, so the division holds.
    const float frozenWeight = fadeLeft > 0.f ? SmoothStep(0.f, 1.f, fadeLeft / fadeLength) : 0.f;
    mixer.Begin(frozenWeight);
    if (current.state->layered && resting.state) AddToPose(resting, 1.f - frozenWeight);
    AddToPose(current, 1.f - frozenWeight);
    mixer.Apply();
}

void Animator::AddToPose(const Playback& playback, float weight) {
    const AnimationState& state = *playback.state;
    const AnimationState::Mix mix = MixOf(state);
    // Where both points use the same clip, it is added once at full weight.
    const float share = mix.from.resolved == mix.to.resolved ? 0.f : mix.share;
    mixer.Add(*mix.from.resolved, playback.plays, weight * (1.f - share));
    if (share > 0.f) mixer.Add(*mix.to.resolved, playback.plays, weight * share);

    // The lean clip is held at its start and weighted by the lean. With `fullLean` 4, a parameter
    // of 2 gives 0.5 and one of -6 gives -1.
    const float lean = state.leanClip ? Clamp(GetFloat(state.leanBy) / state.fullLean, -1.f, 1.f) : 0.f;
    if (lean != 0.f) mixer.Add(*state.leanClip, 0.f, weight * lean);
}

}  // namespace engine
