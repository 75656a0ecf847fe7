/*
 * Prepares a controller's authored states for the animators that share it, and answers their
 * lookups. Loading turns clip names into pointers, sorts the blend points and lists the states
 * whose blend clips were all found. Animators get their states from that list, so the blend code
 * uses resolved clips without checking them. Validation reads the same pointers, so it has to come
 * after loading.
 */
#include "engine/animation/animation_controller.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

bool ListsName(const std::vector<std::string>& names, AnimationId wanted) {
    return std::ranges::any_of(names, [wanted](const std::string& name) { return AnimationId(name) == wanted; });
}

}  // namespace

REGISTER(AnimationController);

// Pace over length is a clip's rate in plays. Halfway between clips of 1 s and 0.5 s, both at pace
// 1, the rate is 1.5, and both clips share that one progress.
float AnimationState::Mix::PlaysPerSecond() const {
    return Lerp(from.pace / from.resolved->Length(), to.pace / to.resolved->Length(), share);
}

// Needs sorted points and at least one. With points at 0, 2 and 6, a value of 3 lies between 2 and
// 6 with share 0.25. Outside the range both ends are the same point.
AnimationState::Mix AnimationState::MixAt(float value) const {
    const auto above = std::ranges::upper_bound(blend, value, {}, &BlendPoint::value);
    const BlendPoint& from = above == blend.begin() ? *above : *std::prev(above);
    const BlendPoint& to = above == blend.end() ? from : *above;
    return {from, to, InverseLerp(from.value, to.value, value)};
}

// Without an `on` list the state's own name is its trigger; an empty list matches no trigger at
// all.
bool AnimationState::IsEnteredBy(AnimationId trigger) const {
    return on ? ListsName(*on, trigger) : trigger == name;
}

// A missing list yields to every trigger, an empty one to none.
bool AnimationState::YieldsTo(AnimationId trigger) const {
    return !yieldsTo || ListsName(*yieldsTo, trigger);
}

const AnimationState* AnimationController::FindState(AnimationId name) const {
    const auto found = std::ranges::find(playableStates, name, &AnimationState::name);
    return found == playableStates.end() ? nullptr : *found;
}

const AnimationClip* AnimationController::FindClip(const std::string& name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second.Get();
}

void AnimationController::OnLoaded() {
    playableStates.clear();
    for (auto& [name, state] : states) {
        state.name = name;
        state.leanClip = FindClip(state.lean);
        // A state without a blend gets one point, whose clip defaults to the state's own name.
        if (state.blend.empty()) state.blend.push_back({.clip = state.clip.empty() ? name : state.clip});
        std::ranges::stable_sort(state.blend, {}, &AnimationState::BlendPoint::value);
        for (AnimationState::BlendPoint& point : state.blend) point.resolved = FindClip(point.clip);
        const auto hasClip = [](const AnimationState::BlendPoint& point) { return point.resolved != nullptr; };
        // Entries of a std::map stay where they are, so these pointers hold as long as the entries
        // do.
        if (std::ranges::all_of(state.blend, hasClip)) playableStates.push_back(&state);
    }
}

void AnimationController::Validate(Faults& faults) const {
    faults.Require(states.contains(start), fmt::format("start: there is no state \"{}\"", start));
    for (const auto& [name, state] : states) {
        const auto require = [&faults, &stateName = name](bool condition, std::string_view problem) {
            faults.Require(condition, fmt::format("states.{}: {}", stateName, problem));
        };
        for (const AnimationState::BlendPoint& point : state.blend) {
            require(point.resolved, fmt::format("there is no clip \"{}\"", point.clip));
        }
        require(state.lean.empty() || state.leanClip, fmt::format("there is no clip \"{}\"", state.lean));
        require(state.next.empty() || state.next == BACK_TO_REST || states.contains(state.next),
                fmt::format("there is no state \"{}\"", state.next));
        // The animator divides by this value.
        require(state.fullLean > 0.f, "fullLean must be above 0");
    }
}

}  // namespace engine
