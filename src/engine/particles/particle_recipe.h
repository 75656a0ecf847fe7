#pragma once

#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/resources/asset.h"

namespace engine {

enum class ParticleShape {
    Glow,
    Dot,
    Ring,
    Bubble,
    Star,
    Sparkle,
    Leaf,
    Confetti,
    Puff,
    Drop,
    Heart,
    Coin,
    Shard,
    Flame,
    Rays,
    Streak
};

// Where particles start and which way they fly.
enum class EmitterForm {
    Sphere,  // within `radius`, outwards
    Dome,    // the upper half of that
    Ring,    // on a level circle, outwards and `angle` degrees upwards
    Cone,    // within a disc, up to `angle` degrees off `direction`
    Box,     // within `box`, up to `angle` degrees off `direction`
};

enum class ParticleFacing {
    Camera,
    Ground,    // lies level
    Velocity,  // points along its flight, longer the faster it is
    Tumble,    // faces the camera and flips over like paper
};

// How size runs over a particle's life.
enum class ParticleGrowth {
    Pop,  // springs up, holds, shrinks away
    Shrink,
    Grow,    // from a third to full, slowing down
    Expand,  // from nothing to full, fast at first
    Pulse,   // swells and wanes
    Constant,
};

// One kind of particle of an effect. Pairs are the least and the most; times are seconds.
struct ParticleLayer {
    ParticleShape shape = ParticleShape::Dot;
    int count = 0;             // at once, at the start of each round
    float rate = 0.0f;         // each second
    float ratePerUnit = 0.0f;  // for each unit that the system moves
    float delay = 0.0f;
    Vector2 life{0.5f, 0.8f};
    Vector2 size{0.2f, 0.3f};
    Vector2 speed{0.0f};
    std::vector<Color> colors;  // one is picked for each particle; none is white
    Color endColor = CLEAR;     // approached over the life, as far as its alpha says
    bool takesColor = true;     // whether the system's start colour replaces `colors`

    EmitterForm form = EmitterForm::Sphere;
    float radius = 0.0f;
    float angle = 20.0f;
    Vector3 direction{0.0f, 1.0f, 0.0f};
    Vector3 box{1.0f};
    Vector3 offset{0.0f};

    float gravity = 0.0f;  // downwards; negative rises
    float drag = 0.0f;
    float spin = 0.0f;    // the most, in degrees a second, either way
    float wobble = 0.0f;  // how far it sways to the sides
    ParticleFacing facing = ParticleFacing::Camera;
    ParticleGrowth growth = ParticleGrowth::Pop;
    float fadeIn = 0.0f;  // shares of the life
    float fadeOut = 0.25f;
    float glow = 0.0f;     // 1 adds light instead of covering
    bool isLocal = false;  // moves with the system instead of staying behind

    // How far from the system's object its particles may be born, from a box of that size at that offset.
    float Reach(const Vector3& at, const Vector3& within) const;

    RECORD(shape, count, rate, ratePerUnit, delay, life, size, speed, colors, endColor, takesColor, form, radius, angle,
           direction, box, offset, gravity, drag, spin, wobble, facing, growth, fadeIn, fadeOut, glow, isLocal);
};

// What a particle system emits. Later layers are drawn over earlier ones.
class ParticleRecipe : public Asset {
public:
    static constexpr std::string_view FOLDER = "particles";

    float duration = 1.0f;  // of one round, in seconds
    std::vector<ParticleLayer> layers;

    // When, within a round, the last particle is born.
    float EmissionEnd() const;
    void Validate(Faults& faults) const override;

private:
    AUTHORED(ParticleRecipe, Asset, duration, layers);
};

}  // namespace engine
