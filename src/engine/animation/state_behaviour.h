#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_id.h"
#include "engine/object/authored.h"

namespace engine {

class Animator;

struct StateInfo {
    AnimationId name;
    float normalizedTime = 0.f;  // 0 at the state's start and 1 at its end; it goes on growing from there
};

// Code that runs with one state of a controller. Subclasses need AUTHORED and REGISTER, and are named on the state:
// "behaviours": {"EnterExitBehaviour": {}}. Each animator has its own copies, which last as long as it keeps the
// controller, so a Handle to one reads as empty after a swap.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&, const StateInfo&) {}
    // Each frame in the state, after the frame of entering it.
    virtual void OnStateUpdate(Animator&, const StateInfo&) {}
    // Also when the state is interrupted or started again; always before the next state's OnStateEnter.
    virtual void OnStateExit(Animator&, const StateInfo&) {}

    AUTHORED(StateBehaviour, Object);
};

// The behaviours that are authored on a state.
struct BehaviourList {
    std::vector<std::shared_ptr<const StateBehaviour>> originals;
};

void ReadValue(BehaviourList& list, const Reader& reader);
void WriteValue(const BehaviourList& list, const Writer& writer);

std::unique_ptr<StateBehaviour> CopyBehaviour(const StateBehaviour& original);

}  // namespace engine
