#pragma once

#include <deque>
#include <vector>

#include "engine/tween/tween_state.h"

namespace engine {

// Holds all tweens and plays them. A record never moves, and a dead one is recycled only between updates, so that
// callbacks may do anything to any tween.
class TweenPlayer {
public:
    static TweenPlayer& Get();

    Tween Create(Handle<Object> target, float seconds);
    TweenState* Find(Tween tween);
    void Update(bool isPhysicsStep, float scaledDelta, float unscaledDelta);
    int Count() const;

    void AddStep(TweenState& sequence, Tween step, float start);
    void Kill(TweenState& state);
    void Complete(TweenState& state, bool withCallbacks);
    void Rewind(TweenState& state);

    // Visits the tweens that have `id` now, and not those that `visit` makes.
    template <class Visit>
    void ForEachWithId(Handle<Object> id, Visit visit) {
        if (!id) return;
        for (std::size_t i = 0, count = order.size(); i < count; ++i) {
            const TweenState& state = states[order[i]];
            if (state.settings.id.object == id && !state.settings.isStep) visit(Tween(order[i], state.generation));
        }
    }

private:
    // Those that return a bool give false when a callback has cut the playing short.
    void Advance(TweenState& state, float seconds, bool withCallbacks);
    bool Start(TweenState& state, bool withCallbacks);
    bool EndPass(TweenState& state, bool withCallbacks);
    void End(TweenState& state, bool withCallbacks);
    bool Show(TweenState& state, float time, bool withCallbacks);
    bool PlaySteps(TweenState& sequence, float time, bool withCallbacks);
    void RewindSteps(TweenState& sequence);
    void RecycleDead();

    std::deque<TweenState> states;
    std::vector<std::uint32_t> order;  // slots in use, oldest first
    std::vector<std::uint32_t> freeSlots;
};

}  // namespace engine
