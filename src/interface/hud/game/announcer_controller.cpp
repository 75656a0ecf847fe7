/*
 * When a creature worth points is destroyed in a game chunk, the controller takes a text element
 * from its pool, writes the points into it and lets it rise near the spot where the creature was
 * seen. The start is chosen by sampling where the text will be over its flight and comparing that
 * with the texts in `rising` and the labels over the player. When the flight is over, the callback
 * takes the element out of `rising` and gives it back to the pool. SetCount has to come first,
 * since the search and the flight both use the size and lifetime that it measures.
 */
#include "interface/hud/game/announcer_controller.h"

#include <algorithm>
#include <array>

#include "core/camera/camera_controller.h"
#include "core/config/ab_test_controller.h"
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "interface/animation/local_move_animation.h"
#include "interface/hud/world/base_score_canvas.h"
#include "interface/hud/world/health_bar.h"
#include "interface/windows/window_manager.h"

namespace game {
namespace {

Rect Shifted(const Rect& rect, Vector2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

// The smallest box that holds all the rects, or a default Rect when there are none.
Rect Around(std::span<const Rect> rects) {
    if (rects.empty()) return Rect();
    Rect around = rects.front();
    for (const Rect& rect : rects.subspan(1)) around = around.Joined(rect);
    return around;
}

}  // namespace

REGISTER(AnnouncerElement);
REGISTER(AnnouncerController);

void AnnouncerElement::SetCount(int textCount) {
    // Elements are reused, so the label may still have the special size from an earlier count. The
    // size found on the first call is kept to go back to.
    if (!normalFontSize) normalFontSize = countText->FontSize();
    countText->SetFontSize(textCount > 1 ? static_cast<float>(specialFontSize) : *normalFontSize);
    countText->SetText(Format("+{0}", textCount));
    const float size = countText->FittedFontSize();
    const Vector2 letters(countText->PreferredWidth(), countText->PreferredHeight());
    // The letters are measured at the set size and scaled to the fitted one, then the gap is
    // added. Letters of 100 by 50 at size 100, fitted to 80, give 80 by 40 plus 28, so 108 by 68.
    roomSize = letters * (size / countText->FontSize()) + size * ROOM_EMS;
    lifetime = MeasureLifetime();
}

void AnnouncerElement::Play(Vector2 anchoredPosition, Action callback) {
    announcerUiRect->SetAnchoredPosition(anchoredPosition);
    risingFrom = anchoredPosition;
    risingSince = Time::Now();
    for (BaseAnimation* animation : showHideAnimations) {
        // The element has just been placed anew, so its moves recalculate their positions before
        // they play.
        if (auto* move = dynamic_cast<LocalMoveAnimation*>(animation)) move->ReCalculatePositions();
        animation->Play();
    }
    Tweens::After(this, lifetime, std::move(callback));
}

// The animations run side by side, so the longest one counts: 0.3 + 0.5 and 0.6 + 0.1 seconds give
// 0.8. Without animations it is zero.
float AnnouncerElement::MeasureLifetime() const {
    float longest = 0.f;
    for (const BaseAnimation* animation : showHideAnimations) {
        longest = std::max(longest, animation->ShowTime() + animation->HideTime());
    }
    return longest;
}

Rect AnnouncerElement::RoomAt(Vector2 anchoredPosition, float seconds) const {
    Vector2 center = anchoredPosition + countText->GetRect().AnchoredPosition();
    for (const BaseAnimation* animation : showHideAnimations) {
        if (const auto* move = dynamic_cast<const LocalMoveAnimation*>(animation))
            center += move->PlayedShiftAt(seconds);
    }
    return Rect::FromCorners(center - roomSize / 2.f, center + roomSize / 2.f);
}

std::vector<Rect> AnnouncerElement::RoomsFrom(Vector2 anchoredPosition, float since, float now) const {
    std::vector<Rect> rooms;
    // Samples start at `now`, not at `since`, so the same index means the same moment in lists
    // made with the same `now`. With 0.11 seconds left there are seven rooms; once the lifetime
    // has passed there are none.
    for (float time = now; time <= since + lifetime; time += ROOM_CHECK_STEP) {
        rooms.push_back(RoomAt(anchoredPosition, time - since));
    }
    return rooms;
}

void AnnouncerController::OnCreate() {
    if (!AbTestController::IsAnnouncerAvailable()) return;
    EnemyCreature::OnEnemyDestroyed.Add(this, &AnnouncerController::EnemyCreature_OnEnemyDestroyed);
    pool = SimplePool<AnnouncerElement>(announcerElementTemplate, POOL_COUNT, &Owner());
}

void AnnouncerController::EnemyCreature_OnEnemyDestroyed(EnemyCreature& creature) {
    const Level* level = LevelManager::Instance().CurrentLevel();
    if (!level || level->GetChunkType() != ChunkType::Game || creature.Worth() <= 0) return;
    const Vector2 seen(CameraController::Instance().GetCamera().WorldToViewportPoint(creature.Owner().Position()));
    // More texts than POOL_COUNT can be in flight at once, so an empty pool gets one more object
    // before it is asked for one.
    if (pool.PoolObjectsCount() == 0) pool.AddObject(&Owner());
    AnnouncerElement& element = pool.GetObject(&Owner());
    element.SetCount(creature.Worth());
    // The viewport position is a share of the screen, and the canvas size turns it into canvas
    // units: 0.5 of a width of 1080 is 540.
    element.Play(ClearPlaceFor(element, seen * WindowManager::Instance().CanvasRect().Size() + announcerOffset),
                 [this, &element] {
                     std::erase(rising, Handle(&element));
                     pool.StoreObject(&element);
                 });
    // Added only after the search, so that the element is not in its own way.
    rising.emplace_back(&element);
}

// The nearest point to the wanted one, by steps of half the count's room, from which it rises clear of the others and
// of the labels over the player.
Vector2 AnnouncerController::ClearPlaceFor(const AnnouncerElement& count, Vector2 wanted) const {
    // Built once: 17 by 17 offsets, of which the first is zero, so the wanted place itself is
    // tried first.
    static const std::vector<Vector2> steps = [] {
        std::vector<Vector2> all;
        for (int x = -ROOM_SEARCH_STEPS; x <= ROOM_SEARCH_STEPS; ++x) {
            for (int y = -ROOM_SEARCH_STEPS; y <= ROOM_SEARCH_STEPS; ++y) all.emplace_back(x, y);
        }
        // Nearest first; of two as near, the higher, as the counts rise.
        std::ranges::sort(all, {}, [](Vector2 step) { return std::pair(Length(step), -step.y); });
        return all;
    }();
    struct Way {
        std::vector<Rect> rooms;
        Rect around;
    };
    const float now = Time::Now();
    const Way own = [&] {
        // Sampled once from the origin; each candidate place then only shifts these rooms.
        std::vector<Rect> rooms = count.RoomsFrom(Vector2(0.f), now, now);
        return Way{rooms, Around(rooms)};
    }();
    std::vector<Way> others;
    for (const Handle<AnnouncerElement>& other : rising) {
        if (!other) continue;
        std::vector<Rect> rooms = other->RoomsFrom(now);
        others.push_back({rooms, Around(rooms)});
    }
    // A label counts as standing still, so its box is repeated for each sample of the new text's
    // flight.
    for (const Rect& label : LabelsOverPlayer()) others.push_back({std::vector<Rect>(own.rooms.size(), label), label});
    const Vector2 stride = count.RoomSize() / 2.f;
    for (const Vector2& step : steps) {
        // For a room of 108 by 68, the step (1, -1) leads 54 to the right and 34 down.
        const Vector2 place = wanted + step * stride;
        const auto isInTheWay = [&](const Way& other) {
            if (!Shifted(own.around, place).Overlaps(other.around)) return false;
            // The boxes around whole flights rule out most pairs cheaply. Then only rooms of the
            // same moment are compared, so paths may cross at different times, and the comparison
            // ends when the shorter flight does.
            for (std::size_t index = 0; index < std::min(own.rooms.size(), other.rooms.size()); ++index) {
                if (Shifted(own.rooms[index], place).Overlaps(other.rooms[index])) return true;
            }
            return false;
        };
        if (std::ranges::none_of(others, isInTheWay)) return place;
    }
    // No place was free, so the text is shown where it was wanted, even though it overlaps.
    return wanted;
}

// They follow the player, whom the camera keeps in its place, so where they are now is where they stay while a count
// rises.
std::vector<Rect> AnnouncerController::LabelsOverPlayer() const {
    std::vector<Rect> boxes;
    const Level* level = LevelManager::Instance().CurrentLevel();
    if (!level) return boxes;
    const auto& rect = *Owner().GetComponent<UiRect>();
    const auto fromScreen = [&](Vector2 point) {
        // Measured from the minimum corner of the rect instead of from its pivot.
        return Vector2(Owner().InverseTransformPoint(Vector3(point, 0.f))) - rect.Area().Min();
    };
    HealthBar* hearts = level->playerCreature ? level->playerCreature->GetHealthBar() : nullptr;
    for (WorldUi* label : std::array<WorldUi*, 2>{level->ScoreCanvas(), hearts}) {
        if (!label) continue;
        if (const std::optional<Rect> box = label->SeenScreenBox())
            boxes.push_back(Rect::FromCorners(fromScreen(box->Min()), fromScreen(box->Max())));
    }
    return boxes;
}

}  // namespace game
