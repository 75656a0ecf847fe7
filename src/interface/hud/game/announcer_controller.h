#pragma once

#include "core/game.h"
#include "core/pools/simple_pool.h"
#include "interface/animation/base_animation.h"

namespace engine {
class Label;
class UiRect;
}  // namespace engine

namespace game {

class EnemyCreature;

// One "+1" that pops up, rises and fades.
class AnnouncerElement : public Component {
public:
    // Writes the points; more than one takes the special size.
    void SetCount(int textCount);
    // Rises from `anchoredPosition`, in the parent's units; `callback` runs when it has gone again.
    void Play(Vector2 anchoredPosition, Action callback);
    // The room that the text keeps around itself, in the parent's units, from `now` on for as long as it is shown,
    // in steps of ROOM_CHECK_STEP: for the count that rose from `anchoredPosition` at `since`.
    std::vector<Rect> RoomsFrom(Vector2 anchoredPosition, float since, float now) const;
    // Those of the present flight.
    std::vector<Rect> RoomsFrom(float now) const { return RoomsFrom(risingFrom, risingSince, now); }
    // The size of the room, in the parent's units.
    Vector2 RoomSize() const { return roomSize; }

private:
    // A frame; the room's gap is wider than two counts close in on each other within one.
    static constexpr float ROOM_CHECK_STEP = 1.f / 60.f;
    // The share of the font size by which a text's room is larger than its letters: the pop's overshoot and a gap
    // that keeps two numbers from reading as one.
    static constexpr float ROOM_EMS = 0.35f;

    float MeasureLifetime() const;
    // The room of the text `seconds` after it began to rise from `anchoredPosition`.
    Rect RoomAt(Vector2 anchoredPosition, float seconds) const;

    AnimationList showHideAnimations;
    Handle<UiRect> announcerUiRect;
    Handle<Label> countText;
    int specialFontSize = 95;  // for more than one point

    std::optional<float> normalFontSize;
    Vector2 roomSize;
    float lifetime = 0.f;
    Vector2 risingFrom;
    float risingSince = -INFINITY;  // scaled seconds

    AUTHORED(AnnouncerElement, Component, showHideAnimations, announcerUiRect, countText, specialFontSize);
};

// Shows the points of each creature where it was eaten, or as near there as keeps them clear of those still rising and
// of the counter and the hearts over the player.
class AnnouncerController : public Component {
    static constexpr int POOL_COUNT = 10;
    // How far the search for room goes each way, in steps of half a text's room.
    static constexpr int ROOM_SEARCH_STEPS = 8;

    void OnCreate() override;
    void EnemyCreature_OnEnemyDestroyed(EnemyCreature& creature);
    Vector2 ClearPlaceFor(const AnnouncerElement& count, Vector2 wanted) const;
    // The boxes of the labels that follow the player, as they are seen now, in the counts' units.
    std::vector<Rect> LabelsOverPlayer() const;

    Handle<AnnouncerElement> announcerElementTemplate;
    Vector2 announcerOffset;  // canvas units

    SimplePool<AnnouncerElement> pool;
    std::vector<Handle<AnnouncerElement>> rising;

    AUTHORED(AnnouncerController, Component, announcerElementTemplate, announcerOffset);
};

}  // namespace game
