/*
 * Splits a reward among pooled icons and sees them through their flight. StartAnimation stores
 * both points in the camera's frame and starts Spawn, which adds the icons one by one. Each waits
 * in a queue until LaunchOldest sends it off; Land then reports its share, and Retire counts it.
 * Once the count reaches iconCount, End releases what the flight holds and calls animationEnded.
 * The delayed steps refer to the Flight, which stays in the list until End erases it.
 */
#include "interface/hud/flights/fly_value_ui_controller.h"

#include <deque>

#include "core/camera/object_over_ui_camera_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "interface/hud/flights/chest_coin_animation.h"
#include "interface/windows/touch_manager.h"

namespace game {

REGISTER(FlyValueUiController);
REGISTER(ChestFlyValueController);

// It owns the input lock, the request for the camera and the delayed steps, so that they all end with it.
struct FlyValueUiController::Flight : Object {
    CoinAnimationInfo info;
    CoinAnimationCallbacks callbacks;
    Vector3 start;
    Vector3 end;
    Handle<Camera> camera;  // none on the canvas
    float reward = 0.f;
    int iconCount = 0;
    bool canSpeedUp = false;

    SimplePool<CoinAnimation> coinPool;
    // In order of appearance; the front one is launched next.
    std::deque<Handle<CoinAnimation>> waiting;
    // A separate id, so that a tap can cancel the delayed starts and nothing else of the flight.
    Object delayedStartsId;
    int arrivedCount = 0;
    bool isSpedUp = false;
};

namespace {

// No icon carries less than one of the currency, unless all carry nothing.
int IconCountFor(float reward, int usualCount) {
    // With a usual count of 10, a reward of 3 gives 3 icons, 50 gives 10, and 0 gives the usual
    // 10. The result is at least 1, which the division in Spawn relies on.
    return std::max(1, reward > 0.f ? std::min(CeilToInt(reward), usualCount) : usualCount);
}

// Takes away the camera's position first and its rotation second; the icon's Place does the
// reverse with the camera's current pose.
Vector3 WorldToLocal(const Camera& camera, Vector3 point) {
    return Inverse(camera.Owner().Rotation()) * (point - camera.Owner().Position());
}

void AskForCameraOverUi(bool isNeeded, Object& requester) {
    if (!ObjectOverUICameraController::IsInstanceExist()) return;
    ObjectOverUICameraController::Instance().EnabledCamera(isNeeded, requester);
}

}  // namespace

void FlyValueUiController::StartAnimation(Vector3 startCoinPosition, Vector3 endCoinPosition, float reward,
                                          CoinAnimationCallbacks callbacks, const FlightOptions& options) {
    const auto flight = flights.emplace_back(std::make_shared<Flight>());
    flight->info = options.newCoinAnimationInfo.value_or(coinAnimationInfo);
    flight->callbacks = std::move(callbacks);
    flight->camera = options.isUiAnimation ? nullptr : RenderCamera();
    flight->start = flight->camera ? WorldToLocal(*flight->camera, startCoinPosition) : startCoinPosition;
    flight->end = flight->camera ? WorldToLocal(*flight->camera, endCoinPosition) : endCoinPosition;
    flight->reward = reward;
    flight->iconCount = IconCountFor(reward, flight->info.animationsCoinsCount);
    flight->canSpeedUp = options.canSpeedUpOnTouch;
    flight->coinPool.SetEnemyTemplate(options.newCoinAnimation ? options.newCoinAnimation : animationCoinTemplate);

    KeepIconsAtTheirOwnSize();
    // The camera is shared by overlapping flights, so the latest one sets its order.
    if (renderCamera && flight->camera) renderCamera->order = flight->info.cameraDepth;
    if (flight->camera && !flight->coinPool.EnemyTemplate()->IsFlat()) AskForCameraOverUi(true, *flight);
    if (options.isNeedDisableInput) TouchManager::DisableInput(*flight);
    StartRoutine(Spawn(flight));
}

void FlyValueUiController::KeepIconsAtTheirOwnSize() {
    // The parent's x scale stands for all three axes: a parent at 2 gives 0.5 here.
    if (const SceneObject* parent = Owner().Parent())
        Owner().SetLocalScale(SafeDivide(ONE, Vector3(parent->WorldScale().x)));
}

Camera* FlyValueUiController::RenderCamera() const {
    return renderCamera ? renderCamera.Get() : Camera::Main();
}

// The flight is taken by value, so the routine keeps it alive across its waits.
Routine FlyValueUiController::Spawn(std::shared_ptr<Flight> flight) {
    const float step = flight->reward / static_cast<float>(flight->iconCount);
    float handedOut = 0.f;
    for (int i = 1; i < flight->iconCount; ++i) {
        AddIcon(*flight, step);
        handedOut += step;
        // Without a delay the icons all appear in one frame. A tap ends the current wait and skips
        // the later ones.
        for (float wait = flight->info.delayBetweenCoins; wait > 0.f && !flight->isSpedUp; wait -= Time::Delta()) {
            co_await NextFrame{};
            if (flight->canSpeedUp && Input::WasPointerPressed()) Hurry(*flight);
        }
    }
    // The last icon takes the remainder, so that rounding loses nothing: 10 over 3 icons is about
    // 3.33 twice, and then whatever is left of the 10.
    AddIcon(*flight, flight->reward - handedOut);
}

void FlyValueUiController::AddIcon(Flight& flight, float share) {
    CoinAnimation& icon = CreateCoinAnimation(flight.coinPool);
    // A factor of 1 makes the icon's own reaction to a tap change nothing.
    const float tapSpeed = flight.canSpeedUp ? coinAnimationInfo.coinsFlySpeedMultiply : 1.f;
    icon.Initialize(flight.start, flight.info, share, flight.camera, tapSpeed);
    // The icon has to be queued before any launch, since LaunchOldest takes from the queue.
    flight.waiting.emplace_back(icon);
    if (flight.callbacks.onInitialized) Guarded([&] { flight.callbacks.onInitialized(share); });
    if (flight.isSpedUp) {
        // Hurry has emptied the queue, so the oldest icon is this one. It missed the tap and has
        // to be sped up by hand.
        LaunchOldest(flight);
        icon.SpeedUp();
    } else {
        Tweens::After(flight.delayedStartsId, flight.info.delayForStartFly, [this, &flight] { LaunchOldest(flight); });
    }
}

CoinAnimation& FlyValueUiController::CreateCoinAnimation(SimplePool<CoinAnimation>& coinPool) {
    // The pool grows only when it has nothing to give, so icons that have landed are used again
    // within the flight.
    if (coinPool.PoolObjectsCount() == 0) coinPool.AddObject(&Owner());
    return coinPool.GetObject(&Owner());
}

void FlyValueUiController::Hurry(Flight& flight) {
    flight.isSpedUp = true;
    // The timers go first: each would launch an icon, and the loop below leaves none in the queue
    // for them.
    Tweens::Kill(flight.delayedStartsId);
    while (!flight.waiting.empty()) LaunchOldest(flight);
}

void FlyValueUiController::LaunchOldest(Flight& flight) {
    CoinAnimation& icon = *flight.waiting.front();
    flight.waiting.pop_front();
    icon.StartAnimation(flight.end, flight.callbacks.onStartFly,
                        flight.WhileAlive([this, &flight, &icon](float share) { Land(flight, icon, share); }));
}

void FlyValueUiController::Land(Flight& flight, CoinAnimation& icon, float share) {
    if (flight.callbacks.onEndFly) Guarded([&] { flight.callbacks.onEndFly(share); });
    if (!isNeedScaleCoinOnEnd) return Retire(flight, icon);
    // The icon's growth may still be running and would work against the shrinking.
    Tweens::Kill(icon);
    scaleAnimationInfo.Setup(Tweens::Scale(icon.Owner(), 0.f, scaleAnimationInfo.duration), flight)
        .OnComplete([this, &flight, &icon] { Retire(flight, icon); });
}

void FlyValueUiController::Retire(Flight& flight, CoinAnimation& icon) {
    // The icon goes back before the count is checked, so a later one of the same flight can reuse
    // it.
    flight.coinPool.StoreObject(&icon);
    if (++flight.arrivedCount < flight.iconCount) return;
    if (flight.info.delayAfterAnimation <= 0.f) return End(flight);
    Tweens::After(flight, flight.info.delayAfterAnimation, [this, &flight] { End(flight); });
}

void FlyValueUiController::End(Flight& flight) {
    // Moved out first because the erase below may destroy the flight. It is called last, when the
    // input lock and the camera request have been given up, so it can start another flight here.
    const Action animationEnded = std::move(flight.callbacks.animationEnded);
    flight.coinPool.Destroy();
    TouchManager::EnableInput(flight);
    AskForCameraOverUi(false, flight);
    std::erase_if(flights, [&flight](const auto& running) { return running.get() == &flight; });
    if (animationEnded) animationEnded();
}

void FlyValueUiController::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(animationCoinTemplate), "needs an animationCoinTemplate");
    // A tap multiplies an icon's time step by this, so at 0 the icon would stop in mid-flight.
    faults.Require(coinAnimationInfo.coinsFlySpeedMultiply > 0.f, "coinsFlySpeedMultiply must be above 0");
    faults.Require(coinAnimationInfo.animationsCoinsCount >= 1, "animationsCoinsCount must be at least 1");
}

// The look is applied at every request, not just to new icons, because the type may have changed
// since a pooled one was last used. Icons of another class pass through unchanged.
CoinAnimation& ChestFlyValueController::CreateCoinAnimation(SimplePool<CoinAnimation>& coinPool) {
    CoinAnimation& icon = FlyValueUiController::CreateCoinAnimation(coinPool);
    if (auto* chest = dynamic_cast<ChestCoinAnimation*>(&icon)) chest->ApplyChest(chestRewardType);
    return icon;
}

}  // namespace game
