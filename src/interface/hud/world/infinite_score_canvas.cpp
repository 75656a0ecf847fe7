/*
 * Shows a running score, and an announcer for a prize. OnStart hides the announcer and applies the
 * look of the level's evolution stage. ShowAnnouncer fills it in, sends the prize flying to a
 * value bar, and plays the announcer in and out before its canvas is disabled again.
 */
#include "interface/hud/world/infinite_score_canvas.h"

#include "core/camera/camera_controller.h"
#include "core/evolution/evolution_states_common_data.h"
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "core/rewards/currency_convertation_service.h"
#include "core/rewards/reward_values_common_data.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "interface/windows/window_manager.h"
#include "world/chunks/creature_chunk.h"

namespace game {

REGISTER(InfiniteScoreCanvas);

void InfiniteScoreCanvas::OnStart() {
    announcerCanvas->SetEnabled(false);
    DressForStage();
}

void InfiniteScoreCanvas::DressForStage() {
    const auto* look = EvolutionStatesCommonData::GetData(LevelManager::Instance().level->chunk->EvolutionStage());
    // A stage with no data keeps the sprites already set, and below each sprite is replaced only
    // under its own condition.
    if (!look) return;
    if (look->overrideInfiniteScoreCanvasBackground) backgroundImage->SetSprite(look->scoreCanvasBackgroundSprite);
    if (look->overrideInfiniteAnnouncerBackground)
        announcerBackgroundImage->SetSprite(look->infiniteAnnouncerBackground);
    if (look->foodIconSprite) foodIconImage->SetSprite(look->foodIconSprite);
}

void InfiniteScoreCanvas::SetScore(int score, bool /*isImmediate*/) {
    scoreText->SetText(std::to_string(score));
    scoreText->GetRect().RebuildLayout();
}

void InfiniteScoreCanvas::ShowAnnouncer(float startValue, float reward, RewardType rewardType) {
    announcerRewardText->SetText("+" + ToCompactNumber(reward));
    if (const auto* look = RewardValuesCommonData::GetRewardValueInfo(rewardType)) rewardImage->SetSprite(look->icon);
    announcerCanvas->SetEnabled(true);
    // Rebuilt after the text and icon have changed and before FlyPrize reads the icon's position,
    // so the flight starts from its final place.
    announcerUiRect->RebuildLayout();
    FlyPrize(startValue, reward, rewardType);

    // An earlier announcer may still be waiting to disable the canvas, which would blank this one.
    Tweens::Kill(this);
    BaseAnimationExtensions::Show(
        showHideAnnouncerAnimations, WhileAlive([this] {
            // The canvas must stay enabled for as long as the hide takes, or the animation would
            // be cut off.
            const float hideTime = BaseAnimationExtensions::Hide(showHideAnnouncerAnimations);
            Tweens::Sequence(this).Interval(hideTime).Call([this] { announcerCanvas->SetEnabled(false); });
        }));
}

void InfiniteScoreCanvas::FlyPrize(float startValue, float reward, RewardType rewardType) const {
    WindowManager& windows = WindowManager::Instance();
    const Vector3 eye = CameraController::Instance().GetCamera().Owner().Position();
    // Moves the start along the line from the camera through the icon to a fixed distance, so it
    // still covers the icon on screen. With the camera at the origin, the icon at (0, 0, 8) and a
    // distance of 5, it is (0, 0, 5).
    const Vector3 start = eye + Normalized(rewardImage->Owner().Position() - eye) * distanceFromCameraForValueFly;
    // A chest flies to the bar of its own type, and any other reward goes to the coins bar.
    if (IsChest(rewardType)) {
        return windows.Start3DValueAnimation(startValue, reward, WindowManager::GetChestValueBarIndex(rewardType),
                                             start, delayForStartValueAnimation, {}, false);
    }
    const auto keepBarForEndWindow = [] {
        const Level* level = LevelManager::Instance().CurrentLevel();
        // The level is looked up when the callback runs, not at launch, so one that ended during
        // the flight still gets its coins bar shown.
        if (level && level->IsLevelEnded()) WindowManager::Instance().ShowValueBar(COINS_BAR_INDEX);
    };
    windows.Start3DValueAnimation(startValue, reward, COINS_BAR_INDEX, start, delayForStartValueAnimation,
                                  coinAnimationInfo, false, keepBarForEndWindow);
}

}  // namespace game
