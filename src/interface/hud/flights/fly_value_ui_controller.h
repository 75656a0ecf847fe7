#pragma once

#include "core/game.h"
#include "core/pools/simple_pool.h"
#include "core/rewards/reward_type.h"
#include "interface/hud/flights/flight_info.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

// Runs the flights of one value bar. They may overlap: each has its own icons and its own input lock.
class FlyValueUiController : public Component {
public:
    // Of the options, those that choose the two points have been applied already.
    void StartAnimation(Vector3 startCoinPosition, Vector3 endCoinPosition, float reward,
                        CoinAnimationCallbacks callbacks, const FlightOptions& options);

    void Validate(Faults& faults) const override;

protected:
    virtual CoinAnimation& CreateCoinAnimation(SimplePool<CoinAnimation>& coinPool);

private:
    struct Flight;

    void KeepIconsAtTheirOwnSize();
    Camera* RenderCamera() const;
    Routine Spawn(std::shared_ptr<Flight> flight);
    void AddIcon(Flight& flight, float share);
    void Hurry(Flight& flight);
    void LaunchOldest(Flight& flight);
    void Land(Flight& flight, CoinAnimation& icon, float share);
    void Retire(Flight& flight, CoinAnimation& icon);
    void End(Flight& flight);

    Handle<CoinAnimation> animationCoinTemplate;
    CoinAnimationInfo coinAnimationInfo;
    bool isNeedScaleCoinOnEnd = false;  // an icon shrinks away where it has landed
    AnimationInfo scaleAnimationInfo;
    Handle<Camera> renderCamera;  // when left out: the main camera

    std::vector<std::shared_ptr<Flight>> flights;

    AUTHORED(FlyValueUiController, Component, animationCoinTemplate, coinAnimationInfo, isNeedScaleCoinOnEnd,
             scaleAnimationInfo, renderCamera);
};

// The one controller of all chest bars. A new icon looks like the chest type that was set last.
class ChestFlyValueController : public FlyValueUiController {
public:
    RewardType ChestRewardType() const { return chestRewardType; }
    void SetChestRewardType(RewardType type) { chestRewardType = type; }

private:
    CoinAnimation& CreateCoinAnimation(SimplePool<CoinAnimation>& coinPool) override;

    RewardType chestRewardType = RewardType::Chest1;

    AUTHORED(ChestFlyValueController, FlyValueUiController);
};

}  // namespace game
