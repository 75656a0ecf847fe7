#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/render/renderer.h"

namespace engine {

class ParticleRecipe;
struct ParticleLayer;

enum class ParticleAlignment {
    View,   // particles face the camera
    Local,  // those that would face the camera lie in the object's x-y plane
};

// Where the particles of a box layer are born, in the system's space and the recipe's units.
struct ParticleBox {
    Vector3 center{0.0f};
    Vector3 size{1.0f};
};

struct Particle {
    Vector3 position{0.0f};  // in the world, or in the system's space when its layer is local
    Vector3 velocity{0.0f};
    Color color;
    float age = 0.0f;
    float life = 1.0f;
    float size = 1.0f;
    float scale = 1.0f;  // world units for each unit of the recipe, when it was born
    float angle = 0.0f;  // radians
    float spin = 0.0f;
    float phase = 0.0f;
    int layer = 0;
};

// Emits, moves and draws the particles of a recipe, scaled by its object. It is its own renderer: switching the
// component off hides the particles, and deactivating the object removes them.
// A loop that no camera sees stands still.
// Under a canvas it is drawn among the interface's elements, one unit of the recipe being CANVAS_UNITS.
// Particles have their own random numbers, so effects never change the course of a game.
class ParticleSystem : public Renderer, public OverlayGuest {
public:
    static constexpr float CANVAS_UNITS = 100.0f;
    static constexpr std::size_t MAX_PARTICLES = 600;

    // The frame loop's step.
    static void UpdateAll();

    // Each of these also acts on the systems of all descendants, unless told not to.
    // Starts a round, unless one is being emitted. Live particles stay.
    void Play(bool withChildren = true);
    // Ends emitting; live particles run out.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);

    // While it emits or has live particles.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    bool IsEmitting() const { return isEmitting; }
    std::span<const Particle> Particles() const { return particles; }

    // A box layer's box: the recipe's, unless one was placed.
    ParticleBox Box(int layer) const;
    // Moves and resizes a box layer's box in place of the recipe's. The layer then emits as many more particles as its
    // box covers more ground (x by z) than the recipe's, so that they stay as dense.
    void PlaceBox(int layer, const ParticleBox& box);
    // Back to the recipe's boxes.
    void ResetBoxes() { boxes.clear(); }

    Handle<ParticleRecipe> recipe;
    bool playOnEnable = true;  // whenever its object becomes active
    bool isLooping = false;
    bool prewarm = false;  // a loop starts as if it had been running
    bool usesUnscaledTime = false;
    Color startColor{1.0f, 1.0f, 1.0f, 0.0f};  // for new particles; wholly see-through leaves the recipe's colours
    ParticleAlignment alignment = ParticleAlignment::View;

    Bounds WorldBounds() const override;
    void Submit(DrawListBuilder& builder) override;
    void DrawFlat(OverlayBatch& batch, const View& view) override;
    void DrawInOverlay(OverlayBatch& batch, float alpha) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    void Begin();
    void Reset();
    bool IsResting() const;
    void Advance(float seconds);
    void Emit(float seconds);
    void Spawn(int layerIndex, const Matrix4& space, const Vector3& lag);
    void Move(float seconds);
    // There is no view on a canvas.
    void Draw(OverlayBatch& batch, const Vector3& right, const Vector3& up, float alpha, const View* view) const;
    Matrix4 Space() const;
    // How many more particles a layer emits than its recipe says, for the ground that its placed box covers.
    float Plenty(int layerIndex) const;
    float EmitterReach() const;

    std::vector<Particle> particles;
    std::vector<float> owed;         // for each layer, the fraction of a particle still to emit
    std::vector<ParticleBox> boxes;  // for each layer once one is placed; empty while the recipe's hold
    Vector3 lastPosition{0.0f};
    float reach = 0.0f;  // of the furthest particle from the object
    float roundTime = 0.0f;
    bool isEmitting = false;
    bool isFresh = false;  // not advanced since it began
    bool isAwake = false;  // listed for updates
    bool isOnCanvas = false;
    std::optional<std::uint32_t> startedInActivation;  // the object's deactivation count when it was last started

    AUTHORED(ParticleSystem, Renderer, recipe, playOnEnable, isLooping, prewarm, usesUnscaledTime, startColor,
             alignment);
};

}  // namespace engine
