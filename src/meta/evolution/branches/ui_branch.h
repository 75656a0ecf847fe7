/*
 * Describes a row with one card per state of a branch, together with the settings of its
 * introduction. CreateBranch fills the row, after which Show and Hide animate it and
 * ShowNewBranchAnimation can introduce it. The private animation steps share the cards, the
 * settings and the resting size through members, since they run one after another from tween
 * callbacks.
 */
#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "interface/animation/base_animation.h"

namespace engine {
class Label;
class ScrollView;
class UiRect;
}  // namespace engine

namespace game {

class EndingStatePreviewImage;
class PreviewStateImage;
class SecondScrollRect;

// A row zooms in on its ending, slides to its start, and zooms out while its first state opens.
struct NewBranchAnimation {
    AnimationInfo move;
    // Scale of the cards at the end of the zoom-in; 1.5 also makes the row one and a half times as
    // high.
    float endScale = 1.f;
    AnimationInfo scaleUp;
    AnimationInfo scaleDown;
    float delayForShowStatePreview = 0.f;  // seconds
};

// One row of the branches window.
class UiBranch : public Component {
public:
    // Appends to images, so it is meant for a row that has no cards yet.
    void CreateBranch(int number, bool isForceUnlockFirstState);
    // Where drags across the row go.
    void SetMainScrollRect(ScrollView& scrollView);
    void Show(Action callback = {});
    void Hide(Action callback = {});
    // Locks the input while it plays.
    void ShowNewBranchAnimation(const NewBranchAnimation& settings);

    UiRect& GetRect() const { return *uiRect; }
    const std::vector<Handle<PreviewStateImage>>& Cards() const { return images; }

private:
    static constexpr std::string_view FIRST_EVOLUTION_NUMBER_TEXT_KEY = "first_evolution";
    static constexpr std::string_view SECOND_EVOLUTION_NUMBER_TEXT_KEY = "second_evolution";
    static constexpr std::string_view THIRD_EVOLUTION_NUMBER_TEXT_KEY = "third_evolution";
    static constexpr std::string_view EVOLUTION_NUMBER_TEXT_POSTFIX_KEY = "evolution_postfix";

    PreviewStateImage& AddCard(EvolutionState state, bool isEnding);
    void PlaceContent(const PreviewStateImage* currentCard);
    // Even branches, such as 2 and 4, ask for the replay look of their previews.
    bool IsReplayLook() const { return branchNumber % 2 == 0; }

    Tween Zoom(const PreviewStateImage& around, float from, float to, const AnimationInfo& info);
    void SlideToStart();
    void ZoomOut();
    void OpenFirstState();

    Handle<PreviewStateImage> previewImageTemplate;
    Handle<EndingStatePreviewImage> lastInFirstPreviewImageTemplate;
    Handle<EndingStatePreviewImage> lastInSecondPreviewImageTemplate;  // for every later branch
    Handle<SceneObject> parentForPreviewImages;
    Handle<Label> evolutionNumberText;
    AnimationList showHideAnimations;
    Handle<ScrollView> scrollRect;
    Handle<SecondScrollRect> secondScrollRect;
    Handle<UiRect> uiRect;
    Handle<UiRect> headBackgroundUiRect;

    // In the order of the branch's states, so the front is its first state and the back its
    // ending.
    std::vector<Handle<PreviewStateImage>> images;
    int branchNumber = 1;
    // A copy, because the later steps read it after ShowNewBranchAnimation has returned.
    NewBranchAnimation animation;
    Vector2 restingSize{0.f};

    AUTHORED(UiBranch, Component, previewImageTemplate, lastInFirstPreviewImageTemplate,
             lastInSecondPreviewImageTemplate, parentForPreviewImages, evolutionNumberText, showHideAnimations,
             scrollRect, secondScrollRect, uiRect, headBackgroundUiRect);
};

}  // namespace game
