#pragma once

#include "core/game.h"
#include "interface/animation/animation_info.h"

namespace engine {
class Texture;
}

namespace game {

class RoomSuperCreature;
class SuperCreatureGroupPlaceholder;

// The museum's carousel: a row of cards along x that is dragged, resists beyond its ends, and glides until a card
// stands in the middle.
class SuperCreatureRoomScrollGroup : public Component {
public:
    using Card = SuperCreatureGroupPlaceholder;

    Event<Card&> OnElementChange;   // another card is nearest to the middle
    Event<Card&> OnElementSetuped;  // a glide has settled
    // After every move with the first or the last card in the middle.
    Event<> OnLeftLimitReached;
    Event<> OnRightLimitReached;
    Event<> OnScrollElements;

    // Without `addToScroll` the card takes its place in the row but is never scrolled to, and the caller destroys it.
    Card& AddNewCreature(RoomSuperCreature* creature, Texture& miniWorldTexture, bool showUnlockPlate,
                         Color unlockColor, const SceneObject* additionalEnvironmentToCreatureStand, bool addToScroll);
    void DestroyAll();

    // Starts with that card in the middle.
    void Init(int index) { ScrollTo(index, true, true); }
    void ScrollTo(int creatureIndex, bool isImmedietly, bool isTrackTargetIndex);
    // Aims so many cards beyond the one that it is gliding to.
    void TryScroll(int addIndex);
    // One step of a drag, in screen widths.
    void ScrollTo(float xDirection);
    void CanScroll(bool canScroll) { isCanScroll = canScroll; }
    void UpdateCurrentCreatureIndex();

    Vector3 Center() const { return center->Position(); }
    int GetClosestToCenterCreature() const;
    int CurrentSuperCreatureIndex() const { return currentSuperCreatureIndex; }
    int TargetSuperCreatureIndex() const { return targetSuperCreatureIndex; }
    const std::vector<Handle<Card>>& SuperCreaturesPlaceholders() const { return superCreaturesPlaceholders; }
    // The card in the middle; none in an empty row.
    Card* SuperCreaturePlaceholder() const;
    // Those on show, in the order of their cards.
    std::vector<RoomSuperCreature*> SuperCreatures() const;

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void DragController_OnProcessDrag(Vector2 point);
    void DragController_OnDragEnd();

    bool CanMove() const { return isCanScroll && !superCreaturesPlaceholders.empty(); }
    bool IsCardIndex(int index) const { return index >= 0 && index < std::ssize(superCreaturesPlaceholders); }
    float DistanceToCenter(int index) const;  // positive for a card left of the middle
    float Freedom(float move) const;
    void MoveRow(float x, bool isTrackTargetIndex);

    Handle<SceneObject> center;
    Handle<Card> placeholderTemplate;
    float xOffset = 0.f;        // between cards
    float speedMultiply = 0.f;  // of a drag
    float farFromLimits = 1.f;  // how far beyond an end the resistance is full
    Curve farFromLimitsCurve = Curve::Linear();
    AnimationInfo moveToNewCreatureAnimationInfo;

    std::vector<Handle<Card>> superCreaturesPlaceholders;
    Vector3 currentPosition = ZERO;  // of the next card
    int currentSuperCreatureIndex = -1;
    int targetSuperCreatureIndex = -1;
    Vector2 lastDragPosition{0.f};
    Object scrollId;
    bool isCanScroll = true;

    AUTHORED(SuperCreatureRoomScrollGroup, Component, center, placeholderTemplate, xOffset, speedMultiply,
             farFromLimits, farFromLimitsCurve, moveToNewCreatureAnimationInfo);
};

}  // namespace game
