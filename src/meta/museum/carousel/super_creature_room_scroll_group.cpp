/*
 * Moves a row of cards as one body by shifting the owner, and works out from the cards' distance
 * to the centre which one is current. Drag steps and glides both end in MoveRow, which updates the
 * current index and raises the events. When a drag ends, the row glides to the nearest card. The
 * current index follows the row, while the target index remembers where a glide is heading, so
 * that repeated TryScroll calls add up.
 */
#include "meta/museum/carousel/super_creature_room_scroll_group.h"

#include "core/extensions/lists.h"
#include "core/input/drag_controller.h"
#include "engine/tween/tweens.h"
#include "meta/museum/carousel/super_creature_group_placeholder.h"

namespace game {

REGISTER(SuperCreatureRoomScrollGroup);

void SuperCreatureRoomScrollGroup::OnCreate() {
    DragController::OnDragBegin.Add(this, [this](Vector2 point) { lastDragPosition = point; });
    DragController::OnProcessDrag.Add(this, [this](Vector2 point, Vector2) { DragController_OnProcessDrag(point); });
    DragController::OnDragEnd.Add(this, &SuperCreatureRoomScrollGroup::DragController_OnDragEnd);
}

SuperCreatureGroupPlaceholder& SuperCreatureRoomScrollGroup::AddNewCreature(
    RoomSuperCreature* creature, Texture& miniWorldTexture, bool showUnlockPlate, Color unlockColor,
    const SceneObject* additionalEnvironmentToCreatureStand, bool addToScroll) {
    Card& card = Instantiate(*placeholderTemplate, &Owner());
    if (additionalEnvironmentToCreatureStand) Instantiate(*additionalEnvironmentToCreatureStand, &card.Owner());
    card.Setup(creature, showUnlockPlate, unlockColor);
    card.SetPortalTexture(miniWorldTexture);
    card.Owner().SetLocalPosition(currentPosition);
    // Moves on even for a card outside the scroll list, so with an offset of 3 the cards stand at
    // 0, 3 and 6 whichever of them can be scrolled to.
    currentPosition.x += xOffset;
    if (addToScroll) superCreaturesPlaceholders.emplace_back(card);
    return card;
}

void SuperCreatureRoomScrollGroup::DestroyAll() {
    // Comes first, since a running glide would go on measuring cards that are being destroyed.
    Tweens::Kill(&scrollId);
    Extensions::DestroyAllFromScene(superCreaturesPlaceholders);
    currentPosition = ZERO;
    // With -1 the next update sees a change even when card 0 is the nearest, so OnElementChange is
    // raised for a new row.
    currentSuperCreatureIndex = -1;
    targetSuperCreatureIndex = -1;
}

SuperCreatureGroupPlaceholder* SuperCreatureRoomScrollGroup::SuperCreaturePlaceholder() const {
    return IsCardIndex(currentSuperCreatureIndex) ? superCreaturesPlaceholders[currentSuperCreatureIndex].Get()
                                                  : nullptr;
}

std::vector<RoomSuperCreature*> SuperCreatureRoomScrollGroup::SuperCreatures() const {
    std::vector<RoomSuperCreature*> creatures;
    for (const Card* card : superCreaturesPlaceholders) {
        if (RoomSuperCreature* creature = card->SuperCreature()) creatures.push_back(creature);
    }
    return creatures;
}

float SuperCreatureRoomScrollGroup::DistanceToCenter(int index) const {
    // Also the shift that would centre the card: with the centre at 0 and the card at 5 it is -5,
    // so a row at 2 has to go to -3.
    return Center().x - superCreaturesPlaceholders[index]->Owner().Position().x;
}

int SuperCreatureRoomScrollGroup::GetClosestToCenterCreature() const {
    int closest = 0;
    for (int index = 1; IsCardIndex(index); ++index) {
        // The strict comparison leaves a tie with the card of the lower index. An empty row gives
        // 0, which is no card, so callers check for that first.
        if (std::abs(DistanceToCenter(index)) < std::abs(DistanceToCenter(closest))) closest = index;
    }
    return closest;
}

void SuperCreatureRoomScrollGroup::UpdateCurrentCreatureIndex() {
    if (superCreaturesPlaceholders.empty()) return;
    const int closest = GetClosestToCenterCreature();
    // The new index is stored before the event, so listeners that ask for the current card get the
    // new one.
    if (std::exchange(currentSuperCreatureIndex, closest) != closest)
        OnElementChange.Raise(*SuperCreaturePlaceholder());
    // A row of one card reports the left limit and not the right.
    if (closest == 0) {
        OnLeftLimitReached.Raise();
    } else if (!IsCardIndex(closest + 1)) {
        OnRightLimitReached.Raise();
    }
}

void SuperCreatureRoomScrollGroup::MoveRow(float x, bool isTrackTargetIndex) {
    Owner().SetPosition({x, Owner().Position().y, Owner().Position().z});
    // Needs the row at its new place, because the distances are read from the cards' world
    // positions.
    UpdateCurrentCreatureIndex();
    // Skipped for TryScroll, as the cards passed on the way would otherwise overwrite its target.
    if (isTrackTargetIndex) targetSuperCreatureIndex = currentSuperCreatureIndex;
    OnScrollElements.Raise();
}

void SuperCreatureRoomScrollGroup::ScrollTo(int creatureIndex, bool isImmedietly, bool isTrackTargetIndex) {
    if (!CanMove() || !IsCardIndex(creatureIndex)) return;
    // Two glides at once would both write the row's position.
    Tweens::Kill(&scrollId);
    const float from = Owner().Position().x;
    const AnimationInfo& info = moveToNewCreatureAnimationInfo;
    const auto move = [this, isTrackTargetIndex](float x) { MoveRow(x, isTrackTargetIndex); };
    const Tween glide =
        info.Setup(Tweens::Value(this, from, from + DistanceToCenter(creatureIndex), info.duration, move), &scrollId);
    // Attached before Complete, so that an immediate move finds it in place.
    glide.OnComplete([this] { OnElementSetuped.Raise(*SuperCreaturePlaceholder()); });
    if (isImmedietly) glide.Complete();
}

void SuperCreatureRoomScrollGroup::TryScroll(int addIndex) {
    // A step past an end is dropped rather than shortened: with five cards and target 3, adding 2
    // does nothing.
    if (!CanMove() || addIndex == 0 || !IsCardIndex(targetSuperCreatureIndex + addIndex)) return;
    targetSuperCreatureIndex += addIndex;
    ScrollTo(targetSuperCreatureIndex, false, false);
}

void SuperCreatureRoomScrollGroup::ScrollTo(float xDirection) {
    if (!CanMove()) return;
    // The drag takes over from a glide that is still running.
    Tweens::Kill(&scrollId);
    const float move = speedMultiply * xDirection * Time::Delta();
    MoveRow(Owner().Position().x + move * farFromLimitsCurve.Evaluate(Freedom(move)), true);
}

// 1, unless the move pulls the row further beyond one of its ends.
float SuperCreatureRoomScrollGroup::Freedom(float move) const {
    const int last = static_cast<int>(superCreaturesPlaceholders.size()) - 1;
    // True when this move would bring the last card to the middle or past it on the left, or the
    // first card likewise on the right.
    const bool isBeyondEnd = move <= DistanceToCenter(last) || move >= DistanceToCenter(0);
    const float distance = DistanceToCenter(GetClosestToCenterCreature());
    // A negative product means that the move leads away from the nearest card. With the last card
    // 1 left of the middle, farFromLimits 4 and a move to the left, the result is 1 - 1/4 = 0.75;
    // the way back gives 1.
    return isBeyondEnd && move * distance < 0.f ? Clamp01(1.f - std::abs(distance) / farFromLimits) : 1.f;
}

void SuperCreatureRoomScrollGroup::DragController_OnProcessDrag(Vector2 point) {
    const float step = point.x - lastDragPosition.x;
    // Returns without storing the point, so tiny steps add up until they count.
    if (Approximately(step, 0.f)) return;
    ScrollTo(step);
    // Stored even when scrolling is off and ScrollTo did nothing, so the row does not jump once it
    // is allowed again.
    lastDragPosition = point;
}

void SuperCreatureRoomScrollGroup::DragController_OnDragEnd() {
    if (!CanMove()) return;
    UpdateCurrentCreatureIndex();
    ScrollTo(currentSuperCreatureIndex, false, true);
}

void SuperCreatureRoomScrollGroup::Validate(Faults& faults) const {
    // Freedom divides by farFromLimits, and without an offset the cards would lie on top of each
    // other.
    faults.Require(xOffset > 0.f && farFromLimits > 0.f, "xOffset and farFromLimits must be above 0");
}

}  // namespace game
