/*
 * Shows an end-of-level reward and turns it into flights toward the currency bars. A flight stores
 * its reward when it ends and only then calls back, which lets a subclass finish with ClaimAll and
 * raise the claim to its listeners. The amount is kept in the window's info record, so a change
 * made there before ClaimAll reaches them too.
 */
#include "interface/endlevel/base_end_level_window.h"

#include "core/audio/audio_manager.h"
#include "core/progress/progress_manager.h"
#include "core/rewards/currency_convertation_service.h"
#include "engine/ui/ui.h"
#include "interface/windows/window_manager.h"

namespace game {

REGISTER(BaseEndLevelWindow);
REGISTER(BaseWinWindow);
REGISTER(BaseLoseWindow);
REGISTER(BaseBonusBaseEndWindow);

void BaseEndLevelWindow::OnCreate() {
    currentEffect = shineEffectGenerateInfo.CreateAndPlayEffect();
}

void BaseEndLevelWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWindow::Show(std::move(screenInfo));
    // screenInfo has been moved away by now, so the amount is read through Info().
    if (coinText) coinText->SetText(addedTextInCoins + FormatNumber(Info().coinsCount));
}

void BaseEndLevelWindow::ClaimAll() const {
    OnClaimClicked.Raise(GetWindowType(), Info().coinsCount, isAdsDnkButtonClicked);
}

void BaseEndLevelWindow::FlyCoins(float reward, Vector2 screenStart, Handle<Label> label, Action onEnded) {
    // Each share is taken off what is left and the display stops at 0: a reward of 100 with shares
    // of 40 shows 60, 20, then 0. Only the window's own coinText gets the full number, other
    // labels the compact one.
    const auto countDown = [label, isInFull = label == coinText, left = reward](float share) mutable {
        left -= share;
        const float shown = std::max(Round(left), 0.f);
        if (label) label->SetText(isInFull ? FormatNumber(shown, "0") : ToCompactNumber(shown));
    };
    // Only onEnded depends on the window being alive; the coins are stored even if it has gone.
    const auto pay = [reward, onEnded = WhileAlive(std::move(onEnded))]() mutable {
        ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() + reward);
        onEnded();
    };
    WindowManager& windows = WindowManager::Instance();
    windows.StartValueCollectedAnimation(WindowManager::FlightPoint(screenStart), reward,
                                         {.onInitialized = countDown,
                                          .animationEnded = pay,
                                          .onEndFly = windows.CountUp(COINS_BAR_INDEX, ProgressManager::CoinsCount())},
                                         {.valueBarIndex = COINS_BAR_INDEX, .zOffset = WindowManager::FLIGHT_DEPTH});
}

void BaseEndLevelWindow::FlyDnk(int alreadyStored, int extra, const SceneObject& start, Action onEnded) {
    // Only the extra part is added, because the other is in the store already and would count
    // twice. The flight still carries their sum.
    const auto pay = [extra, onEnded = WhileAlive(std::move(onEnded))]() mutable {
        ProgressManager::AddDnk(extra);
        onEnded();
    };
    WindowManager& windows = WindowManager::Instance();
    windows.StartValueCollectedAnimation(
        WindowManager::FlightPoint(start), static_cast<float>(alreadyStored + extra),
        {.animationEnded = pay, .onEndFly = windows.CountUp(DNK_BAR_INDEX, DnkWithout(alreadyStored))},
        {.valueBarIndex = DNK_BAR_INDEX,
         .newCoinAnimationInfo = currentCoinAnimationInfo,
         .zOffset = WindowManager::FLIGHT_DEPTH});
}

float BaseEndLevelWindow::DnkWithout(int reward) {
    // With 50 stored, 10 of them from this reward, the bar starts at 40.
    return static_cast<float>(std::max(ProgressManager::DnkCount() - reward, 0));
}

void BaseEndLevelWindow::PlayCompletedSound() {
    AudioManager::Play(SoundType::LevelCompleted, ConstantSoundType::LevelCompleted);
}

void BaseLoseWindow::OnCreate() {
    BaseEndLevelWindow::OnCreate();
    if (loseText) loseText->SetText(LEVEL_LOSED);
}

}  // namespace game
