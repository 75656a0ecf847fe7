/*
 * Emits, moves and draws particles as a recipe's layers describe. Begin puts a system on a shared
 * awake list; UpdateAll advances the listed ones, emitting before moving, and drops each once it
 * no longer plays. Particles of local layers are kept in the system's space and the others in
 * world space, so Draw converts just the former. Draw is reached through DrawFlat in the world and
 * through DrawInOverlay on a canvas.
 */
#include "engine/particles/particle_system.h"

#include "engine/math/random.h"
#include "engine/particles/particle_recipe.h"
#include "engine/render/drawing/draw_list_builder.h"
#include "engine/render/drawing/shape_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float PREWARM_STEP = 0.1f;
// A system that moves further than this in one frame, in its own units, was put there and leaves no track.
constexpr float LONGEST_STRIDE = 4.0f;
constexpr float WOBBLE_RATE = 4.0f;

Global<std::vector<Handle<ParticleSystem>>> awakeSystems;
Global<RandomStream> particleRandom;

float Between(const Vector2& range) {
    return particleRandom->Range(range.x, range.y);
}

struct Launch {
    Vector3 position;
    Vector3 direction;
};

Launch LaunchFrom(const ParticleLayer& layer, const Vector3& box) {
    RandomStream& random = *particleRandom;
    if (layer.form == EmitterForm::Sphere || layer.form == EmitterForm::Dome) {
        Vector3 direction = random.OnUnitSphere();
        if (layer.form == EmitterForm::Dome) {
            direction.y = std::abs(direction.y);
        }
        // The cube root spreads births evenly through the volume. Without it half of them would
        // fall within half the radius, which holds only an eighth of the volume.
        return {direction * layer.radius * std::cbrt(random.Value()), direction};
    }
    const Vector2 disc = random.InsideUnitCircle();
    const float angle = layer.angle * DEGREES_TO_RADIANS;
    const Vector3 outwards = Normalized(Vector3(disc.x, 0.0f, disc.y));
    if (layer.form == EmitterForm::Ring) {
        return {outwards * layer.radius, outwards * std::cos(angle) + UP * std::sin(angle)};
    }
    const Quaternion aim = FromToRotation(UP, layer.direction);
    // The tilt grows with the distance from the disc's centre, so that directions fan out: with an
    // angle of 20, a disc point at 0.5 flies 10 degrees off the aim.
    const float tilt = angle * Length(disc);
    const Vector3 direction = aim * (outwards * std::sin(tilt) + UP * std::cos(tilt));
    if (layer.form == EmitterForm::Cone) {
        return {aim * Vector3(disc.x, 0.0f, disc.y) * layer.radius, direction};
    }
    return {(Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * box, direction};
}

// How many times the ground (x by z) of one box is another's, over the axes that the other spans.
float GroundAgainst(const Vector3& size, const Vector3& other) {
    // An axis on which the other box is flat counts as 1, which avoids dividing by zero: 6 by 4
    // against 2 by 0 gives 3.
    const float across = other.x > 0.0f ? size.x / other.x : 1.0f;
    const float along = other.z > 0.0f ? size.z / other.z : 1.0f;
    return across * along;
}

float GrowthAt(ParticleGrowth growth, float share) {
    const float left = 1.0f - share;
    switch (growth) {
        case ParticleGrowth::Pop:
            // The sine runs past its peak, to 0.6 of PI: it overshoots to 1 at a share of about
            // 0.12, then holds at 0.95 from 1/7 on. The second factor shrinks the particle over
            // the later half; at a share of 0.75 it is 1 - 0.25 = 0.75.
            return std::sin(std::min(share * 7.0f, 1.0f) * PI * 0.6f) *
                   (1.0f - std::pow(InverseLerp(0.5f, 1.0f, share), 2.0f));
        case ParticleGrowth::Shrink: return 1.0f - share * share;
        case ParticleGrowth::Grow: return 1.0f - 0.66f * left * left;
        case ParticleGrowth::Expand: return 1.0f - left * left * left;
        case ParticleGrowth::Pulse: return std::sin(share * PI);
        case ParticleGrowth::Constant: break;
    }
    return 1.0f;
}

Color ColorOf(const Particle& particle, const ParticleLayer& layer, float share) {
    // The end colour's alpha is the strength of the blend, not an opacity: at 0.5 a particle dies
    // halfway to that colour. Opacity comes from the particle's own alpha and the two fades.
    Color color = Lerp(particle.color, layer.endColor, share * layer.endColor.a);
    const float fadedIn = share < layer.fadeIn ? share / layer.fadeIn : 1.0f;
    const float fadedOut = 1.0f - share < layer.fadeOut ? (1.0f - share) / layer.fadeOut : 1.0f;
    return color.WithAlpha(particle.color.a * fadedIn * fadedOut);
}

// The directions of a particle's sides, each as long as its share of the particle's size.
struct Sides {
    Vector3 right;
    Vector3 up;
};

Sides Turned(const Sides& sides, float angle) {
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {sides.right * cosine + sides.up * sine, sides.up * cosine - sides.right * sine};
}

Sides SidesOf(const Particle& particle, ParticleFacing facing, const Vector3& velocity, const Sides& view,
              bool hasGround) {
    switch (facing) {
        case ParticleFacing::Ground: return Turned(hasGround ? Sides{RIGHT, FORWARD} : view, particle.angle);
        case ParticleFacing::Velocity: {
            const Vector2 seen(Dot(velocity, view.right), Dot(velocity, view.up));
            // This angle makes Turned carry `up` onto the flight as seen: for a flight straight to
            // the right, `seen` is (1, 0), the angle is -90 degrees and `up` becomes `right`.
            const Sides sides = Turned(view, std::atan2(-seen.x, seen.y));
            return {sides.right, sides.up * (1.0f + 0.08f * Length(seen) / particle.scale)};
        }
        case ParticleFacing::Tumble: {
            const Sides sides = Turned(view, particle.angle);
            // The width swings between 0.15 and 1, so that a flipping particle does not vanish
            // when edge-on.
            return {sides.right * (0.15f + 0.85f * std::abs(std::cos(particle.age * 7.0f + particle.phase))), sides.up};
        }
        case ParticleFacing::Camera: break;
    }
    return Turned(view, particle.angle);
}

// Moves a particle towards the eye without changing how it looks, so that the ground does not cut off its lower half.
void BringForward(const View& view, Vector3& center, float& halfSize) {
    const float distance = 1.5f * halfSize;
    if (view.isOrthographic) {
        center -= view.forward * distance;
        return;
    }
    // At most halfway to the eye. Shrinking by the same share keeps the apparent size: at distance
    // 10 with a halfSize of 1 the share is 0.15, so the particle moves to 8.5 and its halfSize to
    // 0.85.
    const float share = std::min(distance / std::max(Distance(view.eye, center), 1e-3f), 0.5f);
    center = Lerp(center, view.eye, share);
    halfSize *= 1.0f - share;
}

template <class Action>
void ForFamily(ParticleSystem& system, bool withChildren, Action action) {
    action(system);
    if (!withChildren) {
        return;
    }
    // Starts at the children, because the system itself has had its turn above.
    for (const SceneObject* child : system.Owner().Children()) {
        child->ForEachInTree([&action](const SceneObject& object) {
            if (auto* member = object.GetComponent<ParticleSystem>()) {
                action(*member);
            }
        });
    }
}

}  // namespace

REGISTER(ParticleSystem);

void ParticleSystem::UpdateAll() {
    // The predicate does the updating as well as the choosing, so nothing that Advance calls may
    // add to this list while it is being walked.
    std::erase_if(*awakeSystems, [](const Handle<ParticleSystem>& handle) {
        ParticleSystem* system = handle.Get();
        if (!system) {
            return true;
        }
        if (!system->Owner().IsActiveInHierarchy()) {
            system->Reset();
        } else if (!system->IsResting()) {
            system->Advance(system->usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
        }
        // Cleared just as the entry is erased, so that Begin knows when to add the system again.
        system->isAwake = system->IsPlaying();
        return !system->isAwake;
    });
}

void ParticleSystem::Play(bool withChildren) {
    ForFamily(*this, withChildren, [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop(bool withChildren) {
    ForFamily(*this, withChildren, [](ParticleSystem& system) { system.isEmitting = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForFamily(*this, withChildren, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    OnParentChanged();
    const std::uint32_t activation = Owner().DeactivationCount();
    // Plays by itself at most once for each value of the owner's count, so enabling the component
    // again while that count is unchanged does not restart the effect.
    if (std::exchange(startedInActivation, activation) != activation && playOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    if (!Owner().IsActiveInHierarchy()) {
        Reset();
    }
}

void ParticleSystem::OnParentChanged() {
    isOnCanvas = Owner().GetComponentInParent<Overlay>() != nullptr;
}

void ParticleSystem::Begin() {
    if (isEmitting || !recipe || !Owner().IsActiveInHierarchy()) {
        return;
    }
    isEmitting = true;
    isFresh = true;
    roundTime = 0.0f;
    // Starting with half a particle owed puts the first birth half an interval in: at a rate of 2
    // it comes after 0.25 seconds, not 0.5. The length of `owed` also sets how many layers Emit
    // and Draw go through.
    owed.assign(recipe->layers.size(), 0.5f);
    if (!std::exchange(isAwake, true)) {
        awakeSystems->push_back(this);
    }
}

void ParticleSystem::Reset() {
    isEmitting = false;
    particles.clear();
}

bool ParticleSystem::IsResting() const {
    // A looping system stands still while unseen. A fresh one must still advance once, to take its
    // position and prewarm, and one that does not loop runs on to its end.
    return isLooping && isEmitting && !isFresh && !IsVisible();
}

ParticleBox ParticleSystem::Box(int layer) const {
    if (layer < std::ssize(boxes)) {
        return boxes[layer];
    }
    const ParticleLayer& authored = recipe->layers[layer];
    return {authored.offset, authored.box};
}

void ParticleSystem::PlaceBox(int layer, const ParticleBox& box) {
    // Copies the recipe's boxes for the layers not placed yet, so that these keep their authored
    // values once `boxes` has entries.
    for (int index = static_cast<int>(boxes.size()); index < std::ssize(recipe->layers); ++index) {
        boxes.push_back(Box(index));
    }
    boxes[layer] = box;
}

float ParticleSystem::Plenty(int layerIndex) const {
    const ParticleLayer& layer = recipe->layers[layerIndex];
    if (layerIndex >= std::ssize(boxes) || layer.form != EmitterForm::Box) {
        return 1.0f;
    }
    // Scales the emission with the ground covered, which keeps its density: a box authored as 10
    // by 10 and placed as 20 by 10 gives 2.
    return GroundAgainst(boxes[layerIndex].size, layer.box);
}

float ParticleSystem::EmitterReach() const {
    float furthest = 0.0f;
    for (int index = 0; index < std::ssize(recipe->layers); ++index) {
        const ParticleBox box = Box(index);
        furthest = std::max(furthest, recipe->layers[index].Reach(box.center, box.size));
    }
    return furthest;
}

Matrix4 ParticleSystem::Space() const {
    const Vector3 scale = Owner().WorldScale();
    return isOnCanvas
               ? Compose(Owner().Position(), Owner().Rotation(), Vector3(scale.x, scale.y, scale.x) * CANVAS_UNITS)
               : Owner().WorldMatrix();
}

void ParticleSystem::Advance(float seconds) {
    // Starting here, not in Play, lets a new effect be placed, scaled and coloured first.
    if (std::exchange(isFresh, false)) {
        lastPosition = Owner().Position();
        float warmUp = 0.0f;
        for (const ParticleLayer& layer : recipe->layers) {
            warmUp = std::max(warmUp, prewarm && isLooping ? layer.life.y : 0.0f);
        }
        for (; warmUp > 0.0f; warmUp -= PREWARM_STEP) {
            // The flag is already cleared, so these nested calls only emit and move. A longest
            // life of 0.75 takes eight steps.
            Advance(PREWARM_STEP);
        }
    }
    if (seconds > 0.0f) {
        if (isEmitting) {
            Emit(seconds);
        }
        Move(seconds);
    }
}

void ParticleSystem::Emit(float seconds) {
    const Matrix4 space = Space();
    const float unit = Length(Vector3(space[0]));
    Vector3 stride = Vector3(space[3]) - std::exchange(lastPosition, space[3]);
    if (Length(stride) > LONGEST_STRIDE * unit) {
        stride = ZERO;
    }
    const float before = std::exchange(roundTime, roundTime + seconds);
    // A system scaled to nothing emits nothing, which also keeps the division by `unit` valid.
    for (int index = 0; index < std::ssize(owed) && unit > 0.0f; ++index) {
        const ParticleLayer& layer = recipe->layers[index];
        if (roundTime <= layer.delay) {
            continue;
        }
        const float plenty = Plenty(index);
        // The burst falls in the one step that crosses the delay: for a delay of 0.25, the step
        // from 0.2 to 0.3. The <= lets a delay of 0 fire in the first step, where `before` is 0.
        for (int burst = before <= layer.delay ? static_cast<int>(std::lround(layer.count * plenty)) : 0; burst > 0;
             --burst) {
            Spawn(index, space, ZERO);
        }
        // Fractions carry over between frames: a rate of 25 over 0.05 seconds adds 1.25, so 0.5
        // becomes 1.75, one particle is born and 0.75 stays owed.
        for (owed[index] += (layer.rate * seconds + layer.ratePerUnit * Length(stride) / unit) * plenty;
             owed[index] >= 1.0f; owed[index] -= 1.0f) {
            // Setting each birth back by a random part of the stride spreads particles along the
            // path instead of clumping them once a frame.
            Spawn(index, space, stride * particleRandom->Value());
        }
    }
    // A loop runs out its full duration, while a single round stops once no layer has more to
    // emit. That test must be strict: a layer waits until roundTime is beyond its delay, so
    // stopping exactly at EmissionEnd would lose a burst due then.
    if (isLooping ? roundTime >= recipe->duration : roundTime > recipe->EmissionEnd()) {
        roundTime = 0.0f;
        isEmitting = isLooping;
    }
}

void ParticleSystem::Spawn(int layerIndex, const Matrix4& space, const Vector3& lag) {
    // Births above the limit are dropped, not postponed: Emit counts them off all the same.
    if (particles.size() >= MAX_PARTICLES) {
        return;
    }
    const ParticleLayer& layer = recipe->layers[layerIndex];
    RandomStream& random = *particleRandom;
    const ParticleBox box = Box(layerIndex);
    const Launch launch = LaunchFrom(layer, box.size);
    Particle& particle = particles.emplace_back();
    particle.layer = layerIndex;
    particle.position = launch.position + box.center;
    particle.velocity = launch.direction * Between(layer.speed);
    // World particles take the system's placement and scale at birth, so later changes to the
    // system leave them alone. The 0 in the velocity's fourth component leaves out the
    // translation.
    if (!layer.isLocal) {
        particle.position = TransformPoint(space, particle.position) - lag;
        particle.velocity = space * Vector4(particle.velocity, 0.0f);
        particle.scale = Length(Vector3(space[0]));
    }
    particle.color =
        layer.colors.empty() ? WHITE : layer.colors[random.Range(0, static_cast<int>(layer.colors.size()))];
    // A start colour with alpha 0 counts as not set. Otherwise the picked colour gives only its
    // alpha: 0.5 over 0.5 makes 0.25.
    if (layer.takesColor && startColor.a > 0.0f) {
        particle.color = startColor.WithAlpha(startColor.a * particle.color.a);
    }
    particle.life = Between(layer.life);
    particle.size = Between(layer.size);
    particle.spin = random.Range(-layer.spin, layer.spin) * DEGREES_TO_RADIANS;
    particle.phase = random.Range(0.0f, 2.0f * PI);
    particle.angle = layer.spin > 0.0f ? random.Range(0.0f, 2.0f * PI) : 0.0f;
}

void ParticleSystem::Move(float seconds) {
    // Dropping first whatever would reach its life in this step keeps age below life, so the share
    // in Draw stays under 1.
    std::erase_if(particles, [seconds](const Particle& particle) { return particle.age + seconds >= particle.life; });
    const Matrix4 space = Space();
    const float unit = Length(Vector3(space[0]));
    reach = 0.0f;
    for (Particle& particle : particles) {
        const ParticleLayer& layer = recipe->layers[particle.layer];
        particle.age += seconds;
        particle.velocity.y -= layer.gravity * particle.scale * seconds;
        // Dividing keeps a long step from reversing the flight: a drag of 5 over 0.5 seconds
        // divides by 3.5, where multiplying by 1 - 2.5 would turn it around.
        particle.velocity /= 1.0f + layer.drag * seconds;
        particle.position += particle.velocity * seconds;
        if (layer.wobble > 0.0f) {
            particle.position.x += std::cos(particle.age * WOBBLE_RATE + particle.phase) * layer.wobble * WOBBLE_RATE *
                                   particle.scale * seconds;
        }
        particle.angle += particle.spin * seconds;
        reach = std::max(reach, layer.isLocal
                                    ? (Length(particle.position) + particle.size) * unit
                                    : Length(particle.position - Vector3(space[3])) + particle.size * particle.scale);
    }
}

Bounds ParticleSystem::WorldBounds() const {
    return {Owner().Position(), Vector3(reach)};
}

void ParticleSystem::Submit(DrawListBuilder& builder) {
    if (isOnCanvas || !IsPlaying()) {
        return;
    }
    // The emitter's reach counts too, because `reach` covers just the living particles: a resting
    // loop with few of them must still be found in view to start moving again.
    const float emitterReach = EmitterReach() * std::abs(Owner().WorldScale().x);
    if (builder.CurrentView().frustum.Touches(Owner().Position(), std::max(reach, emitterReach))) {
        MarkVisible();
        builder.AddFlat(*this, Owner().Position());
    }
}

void ParticleSystem::DrawFlat(OverlayBatch& batch, const View& view) {
    const bool facesView = alignment == ParticleAlignment::View;
    Draw(batch, facesView ? view.right : Owner().Right(), facesView ? view.up : Owner().Up(), 1.0f, &view);
}

void ParticleSystem::DrawInOverlay(OverlayBatch& batch, float alpha) {
    if (IsActiveAndEnabled() && IsPlaying()) {
        MarkVisible();
        // Needs an Overlay above the object that is itself a component, since the cast goes from
        // that interface to the object carrying it.
        const SceneObject& canvas = dynamic_cast<const Component&>(*Owner().GetComponentInParent<Overlay>()).Owner();
        Draw(batch, canvas.Right(), canvas.Up(), alpha, nullptr);
    }
}

void ParticleSystem::Draw(OverlayBatch& batch, const Vector3& right, const Vector3& up, float alpha,
                          const View* view) const {
    const Matrix4 space = Space();
    const float unit = Length(Vector3(space[0]));
    // Going layer by layer, not in order of birth, is what draws later layers over earlier ones.
    for (int index = 0; index < std::ssize(owed); ++index) {
        const ParticleLayer& layer = recipe->layers[index];
        for (const Particle& particle : particles) {
            if (particle.layer != index) {
                continue;
            }
            const float share = particle.age / particle.life;
            float half = 0.5f * particle.size * (layer.isLocal ? unit : particle.scale) * GrowthAt(layer.growth, share);
            Vector3 center = layer.isLocal ? TransformPoint(space, particle.position) : particle.position;
            const Vector3 velocity = layer.isLocal ? Owner().Rotation() * particle.velocity : particle.velocity;
            const Sides sides = SidesOf(particle, layer.facing, velocity, {right, up}, view != nullptr);
            if (view && layer.facing != ParticleFacing::Ground) BringForward(*view, center, half);
            const Color color = ColorOf(particle, layer, share);
            ShapeAtlas::AddQuad(batch, static_cast<int>(layer.shape), center, sides.right * half, sides.up * half,
                                color.WithAlpha(color.a * alpha), layer.glow);
        }
    }
}

}  // namespace engine
