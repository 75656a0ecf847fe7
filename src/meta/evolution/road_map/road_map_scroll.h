#pragma once

#include <deque>

#include "core/game.h"
#include "interface/animation/animation_info.h"
#include "meta/evolution/road_map/evolution_state_in_road_map.h"

namespace engine {
class ScrollView;
class UiRect;
}  // namespace engine

namespace game {

class RoadMapStatePreview;

// The road map's endless row of stops. Only those near the screen exist: one is added or taken away each frame as the
// row moves. After a completed state it walks on to the next stop and pays that stop's reward.
class RoadMapScroll : public Component {
public:
    void CreateScrollElements(bool isNextStateUnlockedAnimation);
    // From left to right.
    const std::deque<Handle<RoadMapStatePreview>>& Cards() const { return existedRoadMapStatePreviews; }

    void Validate(Faults& faults) const override;

private:
    // Canvas units beyond the screen's edge.
    static constexpr float SCROLL_BAR_OUT_SCREEN_MIN_VALUE = 350.f;
    static constexpr float VALUE_FOR_DESTROY_PREVIEW = 700.f;

    enum class Side { Left = -1, Right = 1 };

    void OnLateUpdate() override;
    void OnDestroy() override;

    bool Extend(Side side);
    void Trim(Side side);
    RoadMapStatePreview& TakeCard(Side side);
    void Dress(RoadMapStatePreview& card, EvolutionStateInRoadMap position) const;
    void KeepFilled();
    void Relayout(Side changedSide);
    void PlaceRoadLine();
    Vector2 GetScrollPositionForCenterPosition(const RoadMapStatePreview& card) const;

    void ShowCompleteStateAnimation(RoadMapStatePreview& currentCard);
    void FlyReward(RoadMapStatePreview& card, int shownCount, int reward);
    void Arrive(RoadMapStatePreview& card);

    Handle<RoadMapStatePreview> roadMapStatePreviewTemplate;
    Handle<SceneObject> roadMapPreviewsParent;
    Handle<UiRect> contentUiRect;
    Handle<ScrollView> scrollRect;
    int pregeneratedElementsCount = 5;
    float delayForShowScrollAnimation = 0.f;  // seconds
    AnimationInfo moveScrollAnimationInfo;
    Handle<UiRect> linkUiRect;  // the road under the cards
    float widthOffsetForLinkRect = 0.f;

    std::deque<Handle<RoadMapStatePreview>> existedRoadMapStatePreviews;
    std::deque<Handle<RoadMapStatePreview>> pooledRoadMapStatePreviewsQueue;
    EvolutionStateInRoadMap currentEvolutionStateInRoadMap;
    bool isScrollCreated = false;
    bool isEndStateAnimation = false;
    float halfScreenWidth = 0.f;

    AUTHORED(RoadMapScroll, Component, roadMapStatePreviewTemplate, roadMapPreviewsParent, contentUiRect, scrollRect,
             pregeneratedElementsCount, delayForShowScrollAnimation, moveScrollAnimationInfo, linkUiRect,
             widthOffsetForLinkRect);
};

}  // namespace game
