#pragma once

#include "core/camera/shake_info.h"
#include "core/game.h"

namespace engine {
class Body;
}

namespace game {

// Lets a creature or a prop shake the camera, with a sound; by default only while it moves.
class CameraShaker : public Component {
public:
    // Stands in for the shaker's own settings for one id.
    struct ShakeInfoByIds {
        int id = 1;
        bool isOverridingShake = false;
        ShakeInfo overrideInfo;
        bool isCheckingVelocity = true;
        Handle<Body> rigidbody;
        float minSqrVelocity = 0.1f;

        RECORD(id, isOverridingShake, overrideInfo, isCheckingVelocity, rigidbody, minSqrVelocity);
    };

    // None asks for the camera's default shake.
    static inline Event<const ShakeInfo*> OnNeedShake;

    void Shake(int id = 0) const;

private:
    ShakeInfoByIds SettingsFor(int id) const;

    bool isOverridingShake = false;
    ShakeInfo overrideInfo;
    bool isCheckingVelocity = true;
    Handle<Body> rigidbody;  // without one it always shakes
    float minSqrVelocity = 0.1f;
    std::vector<ShakeInfoByIds> additionalShakeInfo;

    AUTHORED(CameraShaker, Component, isOverridingShake, overrideInfo, isCheckingVelocity, rigidbody, minSqrVelocity,
             additionalShakeInfo);
};

}  // namespace game
