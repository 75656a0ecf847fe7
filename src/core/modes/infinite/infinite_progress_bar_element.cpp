/*
 * Fills one element with its reward, slides it along the bar and plays its show and hide
 * animations. InfiniteGameUi sets the reward before showing the element, then sends it a new x on
 * each progress change.
 */
#include "core/modes/infinite/infinite_progress_bar_element.h"

#include "core/evolution/evolution_states_common_data.h"
#include "core/extensions/lists.h"
#include "core/extensions/vectors.h"
#include "core/progress/progress_manager.h"
#include "core/rewards/currency_convertation_service.h"
#include "core/rewards/reward_values_common_data.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "interface/animation/base_animation.h"

namespace game {

REGISTER(InfiniteProgressBarElement);

void InfiniteProgressBarElement::OnStart() {
    const EvolutionStateData* stage = EvolutionStatesCommonData::GetData(ProgressManager::EvolutionStateInBranch());
    if (stage && stage->foodIconSprite) foodIconImage->SetSprite(stage->foodIconSprite);
}

void InfiniteProgressBarElement::SetReward(int neededToEat, float reward, RewardType type) {
    // The texts come before the icon check, so they are set even when the icon is missing. They
    // also come before the rebuild, so that the layouts measure the new words.
    neededToEatText->SetText(std::to_string(neededToEat));
    rewardText->SetText(ToCompactNumber(reward));
    const RewardValueInfo* look = RewardValuesCommonData::GetRewardValueInfo(type);
    if (!look || !look->icon) return Log::Error("Doesn't contain sprite info for {0}", EnumName(type));

    rewardImage->SetSprite(look->icon);
    const RewardSpriteInfo* size = Extensions::ValueOrNone(spriteInfoByRewardType, type);
    // A type without an entry of its own keeps a scale of 1.
    rewardImage->Owner().SetLocalScale(Vector3(size ? size->spriteScale : 1.f));
    for (const Handle<UiRect>& layout : layoutsForRebuild) layout->RebuildLayout();
    StartRoutine(DisableLayoutsSoon());
}

Routine InfiniteProgressBarElement::DisableLayoutsSoon() {
    // The layouts get two frames to settle before they are switched off; doing it at once could
    // freeze the element half arranged.
    for (int i = 0; i < UPDATES_COUNT_FOR_DISABLE_LAYOUTS; ++i) co_await NextFrame{};
    for (LayoutGroup* group : Owner().GetComponentsInChildren<LayoutGroup>()) group->SetEnabled(false);
    for (SizeFitter* fitter : Owner().GetComponentsInChildren<SizeFitter>()) fitter->SetEnabled(false);
}

void InfiniteProgressBarElement::Show() {
    BaseAnimationExtensions::Show(showHideAnimations);
}

void InfiniteProgressBarElement::Hide(Action callback) {
    BaseAnimationExtensions::Hide(showHideAnimations, false, this, std::move(callback));
}

void InfiniteProgressBarElement::SetXLocalPosition(float x) {
    const Vector3 target = Extensions::SetValues(Owner().LocalPosition(), x);
    // Progress can change again while the element is still sliding. The existing tween is then
    // given the new target, so two tweens do not pull at one position.
    if (tween.Exists()) return tween.Retarget(target);
    tween = Tweens::MoveLocal(Owner(), target, moveAnimationInfo.duration).Ease(moveAnimationInfo.curve).Keep();
}

Vector3 InfiniteProgressBarElement::RewardIconPosition() const {
    return rewardImage->Owner().Position();
}

}  // namespace game
