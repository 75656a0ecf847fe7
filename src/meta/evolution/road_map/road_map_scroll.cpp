/*
 * Shows an endless road with a small row of cards, adding one where the row is about to run out
 * and pooling one where it reaches far beyond the screen. Opening it builds the row around the
 * current place; after a completed state it also walks to the next card, flies the reward to the
 * bar and unlocks that card. Input and the per-frame filling are off during the walk and come back
 * on arrival. The row's order, the sibling order and the places along the road must stay in step.
 */
#include "meta/evolution/road_map/road_map_scroll.h"

#include "engine/ui/ui.h"
#include "interface/windows/touch_manager.h"
#include "interface/windows/window_manager.h"
#include "meta/evolution/road_map/dna_flight.h"
#include "meta/evolution/road_map/road_map_manager.h"
#include "meta/evolution/road_map/road_map_state_preview.h"

namespace game {

REGISTER(RoadMapScroll);

void RoadMapScroll::CreateScrollElements(bool isNextStateUnlockedAnimation) {
    halfScreenWidth = WindowManager::Instance().CanvasRect().Width() / 2;
    currentEvolutionStateInRoadMap = RoadMapManager::Instance().GetCurrentEvolutionStateInRoadMap();
    isEndStateAnimation = isNextStateUnlockedAnimation;

    // The current card goes in first, as Extend looks for neighbours of the row's outermost cards
    // and needs at least one.
    RoadMapStatePreview& current = TakeCard(Side::Right);
    Dress(current, currentEvolutionStateInRoadMap);
    // A count of 5 runs this three times, for up to 7 cards with the current one. The left side
    // adds fewer near the start of the road.
    for (int made = 0; made * 2 < pregeneratedElementsCount; ++made) {
        Extend(Side::Left);
        Extend(Side::Right);
    }
    // Centring reads the card's position and the row's width, so the layout must be up to date
    // first.
    contentUiRect->RebuildLayout();
    contentUiRect->SetAnchoredPosition(GetScrollPositionForCenterPosition(current));
    PlaceRoadLine();
    isScrollCreated = true;

    if (!isEndStateAnimation) return;
    TouchManager::DisableInput(this);
    Tweens::After(this, delayForShowScrollAnimation,
                  [this, card = Handle(&current)] { ShowCompleteStateAnimation(*card); });
}

void RoadMapScroll::OnDestroy() {
    // The pass is raised once the scroll goes, because the walk and the cards' looks are worked
    // out against the old count.
    if (isEndStateAnimation && RoadMapManager::IsInstanceExist()) RoadMapManager::Instance().BeginNextPassIfDue();
    // Gives input back even when the scroll is destroyed in the middle of the walk.
    TouchManager::EnableInput(this);
}

// False at the start of the road.
bool RoadMapScroll::Extend(Side side) {
    const RoadMapManager& road = RoadMapManager::Instance();
    const EvolutionStateInRoadMap position =
        side == Side::Left ? road.GetPreviousStateInfo(existedRoadMapStatePreviews.front()->position)
                           : road.GetNextStateInfo(existedRoadMapStatePreviews.back()->position);
    if (position == EvolutionStateInRoadMap()) return false;
    Dress(TakeCard(side), position);
    return true;
}

void RoadMapScroll::Trim(Side side) {
    auto& cards = existedRoadMapStatePreviews;
    const auto end = side == Side::Left ? cards.begin() : std::prev(cards.end());
    (*end)->Owner().SetActive(false);
    // Must come before the erase, which ends the life of the handle that the iterator points to.
    pooledRoadMapStatePreviewsQueue.push_back(*end);
    cards.erase(end);
}

RoadMapStatePreview& RoadMapScroll::TakeCard(Side side) {
    auto& pool = pooledRoadMapStatePreviewsQueue;
    if (pool.empty()) pool.emplace_back(Instantiate(*roadMapStatePreviewTemplate, roadMapPreviewsParent));
    RoadMapStatePreview& card = *pool.front();
    pool.pop_front();
    card.Owner().SetActive(true);
    // A pooled card still wears the look of its last place.
    card.ResetPreview();
    if (side == Side::Left) {
        // The layout follows sibling order, so the card goes to the same end there as in the row.
        card.Owner().SetAsFirstSibling();
        existedRoadMapStatePreviews.emplace_front(card);
    } else {
        card.Owner().SetAsLastSibling();
        existedRoadMapStatePreviews.emplace_back(card);
    }
    return card;
}

// Take states A to C and a walk from C in pass 0 to A in pass 1. The stored pass is still 0, so
// IsCompletedState alone would rank C after A and lock it; comparing with the scroll's own pass
// first keeps it unlocked.
void RoadMapScroll::Dress(RoadMapStatePreview& card, EvolutionStateInRoadMap position) const {
    const RoadMapManager& road = RoadMapManager::Instance();
    const EvolutionStateInRoadMap& current = currentEvolutionStateInRoadMap;
    // The walk into a new pass comes before the stored pass is raised.
    const bool isBehind = position.replyCount < current.replyCount || road.IsCompletedState(position, current.state);
    const bool isLocked = position != current && !isBehind;

    card.position = position;
    card.CreatePreviewImage(position.state, !isLocked, isLocked, position.IsReplayLook());
    if (position == current) card.SetCurrent();
    if (!isLocked) return;
    card.ShowReward(road.GetDnkCountAfterOpenState(position));
    // True for the first state of each pass after pass 0. At the start of the road the default
    // place also has pass 0, so no mark is set there.
    if (road.GetPreviousStateInfo(position).replyCount != position.replyCount)
        card.SetNewEvolutionPreview(position.replyCount);
}

void RoadMapScroll::OnLateUpdate() {
    if (isScrollCreated) KeepFilled();
    // Runs during the walk as well, so the line keeps up with the moving row.
    PlaceRoadLine();
}

void RoadMapScroll::KeepFilled() {
    // How far the row reaches past each screen edge. A width of 3000 and a half screen of 500
    // leave 1000; with the row at -300 that is 700 on the right and 1300 on the left.
    const float spare = contentUiRect->Width() / 2 - halfScreenWidth;
    const float spareRight = spare + contentUiRect->AnchoredX();
    const float spareLeft = spare - contentUiRect->AnchoredX();
    // At most one card is added or removed per frame, and filling a gap goes before trimming.
    if (spareRight < SCROLL_BAR_OUT_SCREEN_MIN_VALUE) {
        if (Extend(Side::Right)) Relayout(Side::Right);
    } else if (spareLeft < SCROLL_BAR_OUT_SCREEN_MIN_VALUE) {
        if (Extend(Side::Left)) Relayout(Side::Left);
    } else if (std::max(spareLeft, spareRight) > VALUE_FOR_DESTROY_PREVIEW) {
        const Side side = spareRight > VALUE_FOR_DESTROY_PREVIEW ? Side::Right : Side::Left;
        Trim(side);
        Relayout(side);
    }
}

// The row grows and shrinks about its middle, so it is moved to keep the cards where they were.
void RoadMapScroll::Relayout(Side changedSide) {
    // Read before the rebuild. A card that widens the row by 200 on the right pushes the others
    // 100 to the left, so the row moves 100 to the right; a trimmed card gives a negative
    // difference and the opposite move.
    const float oldWidth = contentUiRect->Width();
    contentUiRect->RebuildLayout();
    const float shift = static_cast<float>(changedSide) * (contentUiRect->Width() - oldWidth) / 2;
    contentUiRect->SetAnchoredX(contentUiRect->AnchoredX() + shift);
}

void RoadMapScroll::PlaceRoadLine() {
    linkUiRect->SetWidth(contentUiRect->Width() + widthOffsetForLinkRect);
    linkUiRect->SetAnchoredX(contentUiRect->AnchoredX());
}

Vector2 RoadMapScroll::GetScrollPositionForCenterPosition(const RoadMapStatePreview& card) const {
    const float atLeftEdge = contentUiRect->Width() / 2 - halfScreenWidth;
    // The cap keeps the row's left edge from coming inside the screen: with a width of 1600 and a
    // half screen of 500, a card at -700 asks for 700 but gets 300. The right needs no cap, as the
    // road goes on there.
    return {std::min(-card.Owner().LocalPosition().x, atLeftEdge), contentUiRect->AnchoredY()};
}

void RoadMapScroll::ShowCompleteStateAnimation(RoadMapStatePreview& currentCard) {
    RoadMapManager& road = RoadMapManager::Instance();
    const Handle<RoadMapStatePreview> next =
        *std::next(std::ranges::find(existedRoadMapStatePreviews, Handle(&currentCard)));
    currentCard.ResetPreview();
    // Moved on before the walk, so that Dress treats the next card as the current one on arrival.
    currentEvolutionStateInRoadMap = next->position;
    // Filling would shift the row to make up for a new width, and so disturb the tween and its
    // target.
    isScrollCreated = false;

    // The reward is stored and its flag cleared before anything moves, so closing the window
    // midway neither loses it nor pays it twice.
    const int reward = road.GetDnkCountAfterOpenState(next->position);
    const int shownCount = StoreDnaAheadOfFlight(reward);
    road.SetIsNeedCompleteEvolutionState(false);

    const Vector2 target = GetScrollPositionForCenterPosition(*next);
    const auto fly = [=, this] { FlyReward(*next, shownCount, reward); };
    // Near the start of the road both cards can share the capped position, and then there is
    // nothing to scroll.
    if (Approximately(target.x, contentUiRect->AnchoredX())) return fly();
    // Leftover scrolling would work against the tween.
    scrollRect->StopMovement();
    moveScrollAnimationInfo.Setup(UiTweens::Move(*contentUiRect, target, moveScrollAnimationInfo.duration), this)
        .OnComplete(fly);
}

void RoadMapScroll::FlyReward(RoadMapStatePreview& card, int shownCount, int reward) {
    card.HideReward();
    card.PlayOpenStateEffect();
    FlyDnaToBar(card.DnkImage(), shownCount, reward, WhileAlive([this, reached = Handle(&card)] { Arrive(*reached); }));
}

void RoadMapScroll::Arrive(RoadMapStatePreview& card) {
    card.ResetPreview();
    // The card's place now equals the current one, so it is dressed as unlocked and current,
    // without a reward.
    Dress(card, card.position);
    TouchManager::EnableInput(this);
    isScrollCreated = true;
}

void RoadMapScroll::Validate(Faults& faults) const {
    // Even a count of 1 puts a card to the right of the current one. With 0 the row would hold the
    // current card alone, and ShowCompleteStateAnimation would step past its end.
    faults.Require(pregeneratedElementsCount > 0,
                   "pregeneratedElementsCount must be above 0, to have a stop to walk to");
}

}  // namespace game
