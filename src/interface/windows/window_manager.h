#pragma once

#include "core/game.h"
#include "core/progress/value_bar_index.h"
#include "core/rewards/reward_type.h"
#include "core/singletons/singleton.h"
#include "interface/hud/flights/flight_info.h"
#include "interface/windows/base_window.h"

namespace engine {
class Canvas;
class CanvasGroup;
class UiRect;
}  // namespace engine

namespace game {

class ChestBar;
class ChestFlyValueController;
class FlyValueUiController;
class Transition;
class ValueBar;

struct WindowByType {
    WindowType windowType = WindowType::MenuScreen;
    std::string windowPath;

    RECORD(windowType, windowPath);
};

// A scene's interface: its windows, at most one of each type, its value bars, and the rewards that fly into them.
class WindowManager : public Singleton<WindowManager> {
public:
    static constexpr int CALL_ORDER = -90;  // the bars exist before anyone asks for them
    static constexpr int COIN_BAR_INDEX = COINS_BAR_INDEX;
    static constexpr int SKIP_TICKETS_BAR_INDEX = game::SKIP_TICKETS_BAR_INDEX;
    static constexpr int DNK_BAR_INDEX = game::DNK_BAR_INDEX;
    // How far in front of the camera rewards fly between interface elements.
    static constexpr float FLIGHT_DEPTH = 5.f;

    // Does nothing, and runs none of the record's callbacks, when the type is open already or not in the registry.
    void ShowWindow(WindowType windowType, std::shared_ptr<BaseWindowInfo> windowInfo = nullptr);
    // The type counts as closed at once. Without an open window `onComplete` runs inside the call.
    void Hide(WindowType windowType, Action onComplete = {});
    void HideAllActiveWindows();
    // Brings back a window that was hidden without being destroyed.
    void ShowHiddenWindow(WindowType windowType);
    bool IsWindowActive(WindowType windowType) const { return GetActiveWindow(windowType) != nullptr; }
    BaseWindow* GetActiveWindow(WindowType windowType) const;
    std::vector<BaseWindow*> ActiveWindows() const;  // oldest first

    // Asks for a rating once per install. The callback tells whether that was now, and runs when the prompt is over.
    void ShowRateUs(std::function<void(bool)> callback);
    // `shownCallback` runs while the screen is covered; at once in a scene without a transition.
    void PlayTransition(Action shownCallback);

    // Makes every window but the debug screen invisible.
    bool IsNeedDisableUi() const { return isNeedDisableUi; }
    void SetIsNeedDisableUi(bool isDisabled);

    Canvas& GetCanvas() const;
    UiRect& CanvasRect() const;

    // An index without a bar is ignored, and so is the tickets' while they are switched off.
    void ShowValueBar(int index, float yOffset = 0.f);
    void HideValueBar(int index, bool isImmediately = false);
    void HideAllValueBars(bool isImmediately = false);
    bool IsValueBarShown(int index) const;
    void ChangeCountForValueBar(int index, float count);
    static int GetChestValueBarIndex(RewardType chestType);

    // Flies icons from a point into a bar, which bounces as each lands. Storing the reward is up to the caller.
    //
    //     windows.StartValueCollectedAnimation(WindowManager::FlightPoint(*coinIcon), reward,
    //                                          {.animationEnded = pay, .onEndFly = windows.CountUp(bar, held)},
    //                                          {.valueBarIndex = bar, .zOffset = WindowManager::FLIGHT_DEPTH});
    void StartValueCollectedAnimation(Vector3 startAnimationPosition, float reward, CoinAnimationCallbacks callbacks,
                                      const FlightOptions& options);
    // For a reward won in the world: shows the bar, counts it up from `startValue`, and hides it again.
    void Start3DValueAnimation(float startValue, float reward, int valueBarIndex, Vector3 startPosition,
                               float delayForStartValueAnimation = 0.f,
                               std::optional<CoinAnimationInfo> newCoinAnimationInfo = {},
                               bool canSpeedUpOnTouch = true, Action endCallback = {});
    void PlaySkipTicketAnimation(int startValue, int addedValue, const SceneObject& startTransform, Action callback);
    // A step for `onEndFly` that adds each share to what the bar shows.
    ShareAction CountUp(int valueBarIndex, float startValue);
    // The point FLIGHT_DEPTH in front of the main camera that an interface element covers.
    static Vector3 FlightPoint(const SceneObject& element);
    static Vector3 FlightPoint(Vector2 screenPoint);

    void Validate(Faults& faults) const override;

private:
    static constexpr std::string_view IS_RATE_US_SHOWED = "is_rate_us_showed";

    void OnCreate() override;
    void TouchManager_OnDebug() { ShowWindow(WindowType::DebugScreen); }
    BaseWindow* LoadTemplate(WindowType windowType) const;
    bool Forget(Handle<BaseWindow> window);
    void MakeInvisible(BaseWindow& window);

    void CreateValueBars();
    void ShowSavedCounts();
    ValueBar* BarAt(int index) const;
    void CorrectPositions();
    static Vector3 BarPoint(const ValueBar& bar, const FlightOptions& options);

    std::vector<WindowByType> windowsTemplatePaths;
    Handle<SceneObject> windowTransform;
    Handle<Canvas> canvas;
    Handle<Transition> transition;  // may be none

    float zOffsetForProgressBarAnimations = FLIGHT_DEPTH;
    float offsetBetweenBars = 0.f;
    Vector2 firstBarAnchoredPosition;
    std::vector<Handle<ValueBar>> valueBarTemplates;  // coins, skip tickets, DNA
    Handle<SceneObject> coinBarTransform;
    std::vector<Handle<FlyValueUiController>> valueControllers;  // in the same order
    Handle<ChestBar> chestValueBar;                              // may be none
    Handle<ChestFlyValueController> chestFlyValueUiController;
    Handle<UiRect> chestValueBarTransform;

    std::vector<Handle<BaseWindow>> activeWindows;
    bool isNeedDisableUi = false;
    std::vector<Handle<CanvasGroup>> invisibilityGroups;
    std::vector<Handle<ValueBar>> currentValueBars;
    std::vector<Handle<FlyValueUiController>> currentValueControllers;

    AUTHORED(WindowManager, Component, windowsTemplatePaths, windowTransform, canvas, transition,
             zOffsetForProgressBarAnimations, offsetBetweenBars, firstBarAnchoredPosition, valueBarTemplates,
             coinBarTransform, valueControllers, chestValueBar, chestFlyValueUiController, chestValueBarTransform);
};

}  // namespace game
