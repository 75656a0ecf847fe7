#pragma once

#include <array>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

class ModelRenderer;

// Sums weighted clips into one pose and writes it to a model's bones and to scene objects.
// An object's rest pose is the one that it has when the first clip that names it is bound.
class PoseMixer {
public:
    // Finds the objects that the clip names below `owner`.
    void BindObjects(const AnimationClip& clip, SceneObject& owner);
    // Cheap when the renderer and its mesh are those of the last call.
    void BindModel(Handle<ModelRenderer> renderer);
    // False when all that it moves is a model that nobody sees.
    bool IsWorthPosing() const;

    // Keeps the present pose as the one to fade from.
    void Freeze();
    // Starts a new pose with that much of the frozen one.
    void Begin(float frozenWeight = 0.f);
    void Add(const AnimationClip& clip, float plays, float weight = 1.f);
    void Apply() const;

private:
    // For each channel, how far it is from rest.
    using Deviation = std::array<float, CHANNEL_COUNT>;

    struct Target {
        void Add(const Track& track, float progress, float length, float weight);

        AnimationId name;
        AnimationId pairName;  // of a bone that has a twin: its name without the side
        bool isLeft = false;
        Deviation deviation{};
        Deviation frozen{};
    };

    struct ObjectTarget : Target {
        void Apply() const;

        Handle<SceneObject> object;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;
        bool moves = false;
        bool turns = false;
        bool scales = false;
        std::optional<bool> isActive;
    };

    Handle<ModelRenderer> model;
    AnyHandle mesh;
    float boneMoveUnit = 1.f;
    std::vector<Target> bones;
    std::vector<ObjectTarget> objects;
};

}  // namespace engine
