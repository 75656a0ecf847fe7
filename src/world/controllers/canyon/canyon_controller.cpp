/*
 * Runs the player along a spline from one end of a passage to the other, with movement locked on
 * the way. UpdateController waits for the head to come near an end, StartCanyonMove fits the
 * spline to this run and starts a tween, RunAt moves the player at each step, and FinishRun gives
 * control back. The player records which canyon holds it, and a canyon unlocks movement only while
 * it is still that holder.
 */
#include "world/controllers/canyon/canyon_controller.h"

#include <utility>

#include "core/extensions/vectors.h"
#include "creatures/creature/creature.h"
#include "creatures/player/player.h"
#include "engine/spline/spline.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(CanyonController);

void CanyonController::Initialize(Player& player) {
    // A run in progress is ended first, while currentPlayer is still the player being run.
    FinishRun();
    BaseGroundController::Initialize(player);
}

void CanyonController::UpdateController(Vector3 playerHeadPosition) {
    if (isPlayerInCanyon) return;
    const auto isNear = [&](Vector3 end) {
        return Length(Extensions::OnGround(end - playerHeadPosition)) <= radiusForStartMove;
    };
    // After a run the player stands near the exit, which would at once count as an entrance. The
    // block lifts on the first update that finds the head outside the radius, and a new run can
    // start from the update after that.
    if (exitPosition) {
        if (!isNear(*exitPosition)) exitPosition.reset();
        return;
    }

    const Vector3 first = Extensions::OnGround(firstPoint->Position());
    const Vector3 second = Extensions::OnGround(secondPoint->Position());
    if (isNear(first) && CanTakePlayer()) {
        StartCanyonMove(second, false);
    } else if (isNear(second) && CanTakePlayer()) {
        StartCanyonMove(first, true);
    }
}

// One canyon may take over from another, but not from a fight or the level's finish.
bool CanyonController::CanTakePlayer() const {
    return currentPlayer &&
           (currentPlayer->GetCreature().IsMoveAndRotateEnabled() || currentPlayer->GetCanyonController());
}

void CanyonController::StartCanyonMove(Vector3 endPosition, bool isReverse) {
    currentPlayer->ChangeMovementState(false);
    currentPlayer->SetCanyonController(this);
    InvokePlayerEnter();
    isPlayerInCanyon = true;
    exitPosition = endPosition;

    const int last = splineComputer->PointCount() - 1;
    // The first point faces into the canyon, so its forward leads out past the second end. A
    // reverse run leaves past the first end and needs the opposite sign.
    const Vector3 runOut = firstPoint->Forward() * (isReverse ? -zOffsetForEndMove : zOffsetForEndMove);
    // The spline keeps its direction, so a reverse run starts at its last point and ends at point
    // 0. RunAt mirrors the share to match: 0.2 of the way is read at 0.8.
    splineComputer->SetPoint(isReverse ? last : 0, currentPlayer->Owner().Position());
    splineComputer->SetPoint(isReverse ? 0 : last, endPosition + runOut);

    const Tween run = Tweens::Value(currentPlayer, 0.f, 1.f, movePlayerAnimationInfo.duration,
                                    [this, isReverse](float share) { RunAt(share, isReverse); });
    movePlayerAnimationInfo.Setup(run, this).OnPhysicsSteps().OnComplete([this] { FinishRun(); });
}

void CanyonController::RunAt(float share, bool isReverse) {
    constexpr float LAST_TURN = 0.95f;  // beyond it there is too little path ahead to look at
    const float height = currentPlayer->Owner().Position().y;
    const auto pointAt = [&](float along) {
        return Extensions::SetValues(splineComputer->PositionAt(isReverse ? 1.f - along : along), Extensions::KEEP,
                                     height);
    };
    currentPlayer->MoveToPositionWithAnimation(pointAt(share), share < LAST_TURN ? rotatePlayerSpeed : 0.f,
                                               pointAt(share + addedFactorForRotation));
}

void CanyonController::FinishRun() {
    if (!std::exchange(isPlayerInCanyon, false)) return;
    Tweens::Kill(this);
    InvokePlayerExit();
    // If another canyon has taken the player over meanwhile, movement must stay locked for that
    // run.
    if (!currentPlayer || currentPlayer->GetCanyonController() != this) return;
    currentPlayer->SetCanyonController(nullptr);
    currentPlayer->ChangeMovementState(true);
}

void CanyonController::Validate(Faults& faults) const {
    faults.Require(firstPoint && secondPoint, "a canyon needs both ends");
    faults.Require(splineComputer && splineComputer->PointCount() > 1, "a canyon needs a path");
}

}  // namespace game
