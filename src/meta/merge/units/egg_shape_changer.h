#pragma once

#include "core/game.h"

namespace engine {
class ModelRenderer;
}

namespace game {

// Gives an egg its look for each stage of hatching, and keeps it swaying. Lists of values are indexed by stage.
class EggShapeChanger : public Component {
public:
    struct BlendShapeParameters {
        Handle<ModelRenderer> meshRenderer;
        int blendShapeIndex = 0;
        std::vector<float> blendShapeValues;

        RECORD(meshRenderer, blendShapeIndex, blendShapeValues);
    };

    struct EggScaleParameters {
        Handle<SceneObject> transform;
        std::vector<Vector3> scaleValues;

        RECORD(transform, scaleValues);
    };

    struct EggRotationParameters {
        Handle<SceneObject> transform;
        std::vector<Vector3> rotationValues;  // Euler angles

        RECORD(transform, rotationValues);
    };

    struct ObjectStatus {
        Handle<SceneObject> sceneObject;
        bool isActive = false;

        RECORD(sceneObject, isActive);
    };

    struct ObjectsStatus {
        std::vector<ObjectStatus> objectsStatuses;

        RECORD(objectsStatuses);
    };

    // An endless swing from `start` to `end` and back, `duration` seconds each way.
    struct AnimationSettings {
        Handle<SceneObject> transform;
        Vector3 start = ZERO;
        Vector3 end = ZERO;
        float duration = 1.f;
        Curve curve = Curve::Linear();

        RECORD(transform, start, end, duration, curve);
    };

    // At once, or evenly over `time` seconds. Objects are switched at once either way.
    void ChangeShape(int eggStage, bool isInstant, float time);

private:
    void OnStart() override;
    void ChangeBlendShapes(int stage, bool isInstant, float time);
    void ChangeScales(int stage, bool isInstant, float time);
    void ChangeRotations(int stage, bool isInstant, float time);

    std::vector<BlendShapeParameters> meshRendererParameters;
    std::map<int, ObjectsStatus> objectsStatuses;
    bool shouldScale = false;
    std::vector<EggScaleParameters> eggScaleParameters;
    bool shouldRotate = false;
    std::vector<EggRotationParameters> eggRotationParameters;
    bool isIdleRotationEnabled = false;
    bool isIdleScaleEnabled = false;
    AnimationSettings rotationSettings;
    AnimationSettings scaleSettings;

    Object changeId;

    AUTHORED(EggShapeChanger, Component, meshRendererParameters, objectsStatuses, shouldScale, eggScaleParameters,
             shouldRotate, eggRotationParameters, isIdleRotationEnabled, isIdleScaleEnabled, rotationSettings,
             scaleSettings);
};

}  // namespace game
