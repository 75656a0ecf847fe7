/*
 * Builds a row of state cards for one branch and plays the animation that introduces it.
 * CreateBranch compares the branch with the saved progress, adds a card per state through AddCard
 * and then scrolls the row with PlaceContent. The introduction is a chain in which the end of one
 * tween starts the next step, from ShowNewBranchAnimation to SlideToStart to ZoomOut, with
 * OpenFirstState on a timer. It works on the first and the last card, so CreateBranch has to come
 * before it.
 */
#include "meta/evolution/branches/ui_branch.h"

#include "core/audio/audio_manager.h"
#include "core/extensions/scene_objects.h"
#include "core/progress/progress_manager.h"
#include "engine/ui/ui.h"
#include "interface/widgets/touch/second_scroll_rect.h"
#include "interface/windows/touch_manager.h"
#include "interface/windows/window_manager.h"
#include "meta/evolution/branches/ending_state_preview_image.h"
#include "meta/evolution/branches/ordinal_text.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "world/road/custom_generator.h"

namespace game {

REGISTER(UiBranch);

namespace {

constexpr float SCROLL_LOCK_SECONDS = 0.6f;

}  // namespace

void UiBranch::CreateBranch(int number, bool isForceUnlockFirstState) {
    branchNumber = number;
    const int savedNumber = ProgressManager::EvolutionBranchNumber();
    const std::vector<EvolutionState>& states = CustomGenerator::GetBranch(number).states;

    const PreviewStateImage* currentCard = nullptr;
    for (const EvolutionState& state : states) {
        // currentCard is still null while the current state's own card is made, so that card
        // counts as reached. If the saved state is the third of five in this branch, three cards
        // are shown and two locked; in an earlier branch currentCard stays null and all are shown.
        const bool isReached = number <= savedNumber && !currentCard;
        // images is still empty for the first state, because this is worked out before AddCard.
        const bool isShown = isReached || (isForceUnlockFirstState && images.empty());
        PreviewStateImage& card = AddCard(state, &state == &states.back());
        card.CreatePreviewImage(state, isShown, !isShown, IsReplayLook());
        if (number == savedNumber && state == ProgressManager::EvolutionStateInBranch()) currentCard = &card;
    }
    evolutionNumberText->SetText(OrdinalText(
        number, {FIRST_EVOLUTION_NUMBER_TEXT_KEY, SECOND_EVOLUTION_NUMBER_TEXT_KEY, THIRD_EVOLUTION_NUMBER_TEXT_KEY},
        EVOLUTION_NUMBER_TEXT_POSTFIX_KEY));
    PlaceContent(currentCard);
    BaseAnimationExtensions::Hide(showHideAnimations, true);

    scrollRect->horizontal = false;
    Tweens::After(this, SCROLL_LOCK_SECONDS, [this] { scrollRect->horizontal = true; });
}

PreviewStateImage& UiBranch::AddCard(EvolutionState state, bool isEnding) {
    if (!isEnding) return *images.emplace_back(Instantiate(*previewImageTemplate, parentForPreviewImages));
    const auto& original = branchNumber == 1 ? lastInFirstPreviewImageTemplate : lastInSecondPreviewImageTemplate;
    EndingStatePreviewImage& card = Instantiate(*original, parentForPreviewImages);
    card.SetBranchNumber(branchNumber, EvolutionStateManager::Instance().GetStateNameByState(state));
    return *images.emplace_back(&card);
}

// On the current card, or else on the ending.
void UiBranch::PlaceContent(const PreviewStateImage* currentCard) {
    uiRect->SetWidth(WindowManager::Instance().CanvasRect().Width());
    UiRect& content = scrollRect->Content();
    content.RebuildLayout();
    // Half of the overflow: content 1000 wide in a 600 view can move 200 either way. A card at x
    // 150 then gives -150, and one at 350 is held at -200; content narrower than the view gives 0.
    const float reach = std::max((content.Width() - scrollRect->GetRect().Width()) / 2, 0.f);
    content.SetAnchoredX(currentCard ? Clamp(-currentCard->Owner().LocalPosition().x, -reach, reach) : -reach);
}

void UiBranch::SetMainScrollRect(ScrollView& scrollView) {
    secondScrollRect->OtherScrollRect = scrollView;
}

void UiBranch::Show(Action callback) {
    BaseAnimationExtensions::Show(showHideAnimations, std::move(callback));
    headBackgroundUiRect->SetWidth(WindowManager::Instance().CanvasRect().Width());
}

void UiBranch::Hide(Action callback) {
    BaseAnimationExtensions::Hide(showHideAnimations, false, this, std::move(callback));
}

void UiBranch::ShowNewBranchAnimation(const NewBranchAnimation& settings) {
    animation = settings;
    TouchManager::DisableInput(this);
    scrollRect->SetEnabled(false);
    // Taken before the first zoom, because Zoom multiplies this height by its scale.
    restingSize = uiRect->SizeDelta();
    Zoom(*images.back(), 1.f, animation.endScale, animation.scaleUp).OnComplete([this] { SlideToStart(); });
}

// Scales the cards about one of them, and the row's height along with them.
Tween UiBranch::Zoom(const PreviewStateImage& around, float from, float to, const AnimationInfo& info) {
    const SceneObject& content = scrollRect->Content().Owner();
    // Fixed once in the space of the content's parent, since the content itself moves while it
    // scales. Content at 450 with scale 1.5 and a card at -400 give -150.
    const Vector3 pivot = content.LocalPosition() + around.Owner().LocalPosition() * content.LocalScale();
    const auto apply = [this, pivot](float scale) {
        Extensions::ScaleAround(scrollRect->Content().Owner(), pivot, Vector3(scale));
        uiRect->SetSizeDelta({restingSize.x, restingSize.y * scale});
    };
    return info.Setup(Tweens::Value(this, from, to, info.duration, apply), this);
}

void UiBranch::SlideToStart() {
    UiRect& content = scrollRect->Content();
    // The width is unscaled, so the zoom is multiplied in: 1000 at scale 1.5 in a 600 view gives
    // 450, which lines up the left edges of content and view.
    const float x = (content.Width() * animation.endScale - scrollRect->GetRect().Width()) / 2;
    animation.move.Setup(UiTweens::MoveX(content, x, animation.move.duration), this).OnComplete([this] { ZoomOut(); });
}

void UiBranch::ZoomOut() {
    // Counts from the start of the zoom-out, not from its end.
    Tweens::After(this, animation.delayForShowStatePreview, [this] { OpenFirstState(); });
    Zoom(*images.front(), animation.endScale, 1.f, animation.scaleDown).OnComplete([this] {
        scrollRect->SetEnabled(true);
        TouchManager::EnableInput(this);
    });
}

void UiBranch::OpenFirstState() {
    AudioManager::Play(ConstantSoundType::OpenNewEvolutionStateInBranch);
    PreviewStateImage& first = *images.front();
    first.CreatePreviewImage(first.GetEvolutionState(), true, false, IsReplayLook());
    first.PlayOpenStateEffect();
}

}  // namespace game
