/*
 * Turns what a camera sees into a draw list that no longer needs the scene. Build points `list` at
 * the target, resets it and lets the renderers on seen layers submit themselves. Solid things go
 * straight into batches, while blob shadows and see-through things wait in scratch vectors. Once
 * everything has arrived, instances are grouped by batch, ground patches are gathered, and blobs
 * and sorted turns are written out in drawing order. The shared builder reuses its scratch vectors
 * and `list`, so one build must end before the next begins.
 */
#include "engine/render/drawing/draw_list_builder.h"

#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/drawing/shape_atlas.h"
#include "engine/render/ground/ground_style.h"
#include "engine/render/kept_in_sight.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Used for geometry with a skeleton when its look leaves the outline negative.
constexpr float CREATURE_OUTLINE = 0.023f;
// Lower props would only smudge the ground around them.
constexpr float LEAST_CASTER_RADIUS = 0.2f;
// Keeps the arguments of the shaders' waves small enough to be exact.
constexpr float SHADER_TIME_PERIOD = 3600.0f;
// Raises blobs that don't lie on the ground plane, so that they don't share a depth with the
// surface at the foot.
constexpr float CONTACT_SHADOW_LIFT = 0.015f;
const SurfaceLook PLAIN_LOOK;

Global<DrawListBuilder> sharedBuilder;

// Matrices are stored by column, so each row takes one component from all four. The dropped last
// row must be 0, 0, 0, 1, as it is for any affine transform.
MatrixRows RowsOf(const Matrix4& m) {
    return {Vector4(m[0].x, m[1].x, m[2].x, m[3].x), Vector4(m[0].y, m[1].y, m[2].y, m[3].y),
            Vector4(m[0].z, m[1].z, m[2].z, m[3].z)};
}

bool HasSkeleton(const ModelDraw& draw) {
    return draw.geometry->data.bones.size() > 1;
}

// The projection's [1][1] is one over the half height at distance 1, or over the orthographic
// size: 1 at 90 degrees, 0.2 at size 5.
View ViewOf(const Camera& camera, float aspect) {
    const SceneObject& object = camera.Owner();
    const Matrix4 projection = camera.ProjectionMatrix(aspect);
    const Matrix4 worldToClip = projection * camera.ViewMatrix();
    return {worldToClip, Frustum(worldToClip), object.Position(), object.Right(),
            object.Up(), object.Forward(),     projection[1][1],  camera.isOrthographic};
}

}  // namespace

DrawListBuilder& DrawListBuilder::Shared() {
    return *sharedBuilder;
}

// The Add methods write through `list`, so they work only between its setting and its reset here.
// Patches and blobs need the final ground height, and grouping needs every instance, so these
// steps follow all submissions.
void DrawListBuilder::Build(const Camera& camera, float aspect, DrawList& target) {
    list = &target;
    Begin(camera, aspect);
    for (Renderer* renderer : Renderer::All()) {
        if (camera.SeesLayer(renderer->Owner().Layer())) {
            renderer->Submit(*this);
        }
    }
    AddOverlays(camera);
    GroupInstances();
    GatherPatches(camera);
    DrawBlobs();
    DrawTurns();
    list = nullptr;
}

void DrawListBuilder::Begin(const Camera& camera, float aspect) {
    placed.clear();
    blobs.clear();
    turns.clear();
    // Only a main camera fades props that hide the subject.
    subject = camera.isMain ? KeptInSight::Current() : nullptr;
    list->Clear();
    list->view = ViewOf(camera, aspect);
    list->lighting = Light::For(camera.cullingMask);
    list->fog = Fog::Current();
    list->hazeLevel = camera.depthHazeLevel;
    // A range of 30 gives a density of 1/30 per unit of depth; 0 turns the haze off. The lower
    // limit avoids a division by zero.
    list->hazeDensity = camera.isDepthEnabled ? 1.0f / std::max(camera.depthHazeRange, 0.01f) : 0.0f;
    list->time = std::fmod(Time::Now(), SHADER_TIME_PERIOD);
    list->clearsColor = camera.clearMode != ClearMode::Depth;
    list->topColor = camera.backgroundColor;
    if (camera.clearMode == ClearMode::Fog && list->fog.isEnabled) {
        list->topColor = Color(list->fog.color.r, list->fog.color.g, list->fog.color.b, 1.0f);
    }
    // Equal colors mean a plain clear; the list's stats count a gradient pass only when they
    // differ.
    list->bottomColor = camera.clearMode == ClearMode::Gradient ? camera.horizonColor : list->topColor;
}

void DrawListBuilder::AddOverlays(const Camera& camera) {
    for (Overlay* overlay : Overlay::Shown()) {
        const OverlayPlacement placement = overlay->Placement();
        // Overlays in neither world nor camera space are left out of this view.
        const bool isSeen = placement.space == OverlaySpace::World
                                ? camera.SeesLayer(placement.layer)
                                : placement.space == OverlaySpace::Camera && placement.camera == &camera;
        if (isSeen) {
            AddTurn({.sortingOrder = placement.sortingOrder, .overlay = overlay, .isOnTop = placement.isAlwaysOnTop},
                    placement.position);
        }
    }
}

void DrawListBuilder::AddModel(const ModelDraw& draw) {
    const SurfaceLook& look = draw.material ? static_cast<const SurfaceLook&>(*draw.material) : PLAIN_LOOK;
    DrawInstance instance{RowsOf(draw.transform), draw.material ? draw.material->color * draw.tint : draw.tint,
                          static_cast<float>(list->bones.size())};
    // Leaves before bones or shadows are stored, so a fully transparent model adds nothing at all.
    if (instance.tint.a <= 0.0f) {
        return;
    }
    for (const Matrix4& bone : draw.skin) {
        list->bones.push_back(RowsOf(bone));
    }
    const bool isClear = look.blend != BlendMode::Opaque || instance.tint.a < 1.0f;
    // The shadow comes before the frustum test because an object outside the view can still cast
    // into it. Its bones must be in the list by then for the same reason.
    AddShadow(draw, instance, isClear);
    if (!list->view.frustum.Touches(draw.center, draw.radius)) {
        return;
    }
    // An opaque draw has an alpha of at least 1 here, so replacing it with the fade loses no
    // transparency of its own.
    if (subject && !isClear && !HasSkeleton(draw)) {
        instance.tint.a = subject->OpacityOf(draw.geometry->data, draw.transform, list->view.eye);
    }
    const bool isSeeThrough = isClear || instance.tint.a < 1.0f;
    const int batch = BatchFor(isSeeThrough ? BatchPass::SeeThrough : BatchPass::Solid, draw, look);
    list->batches[batch].isInTheWay |= isSeeThrough && !isClear;
    // A see-through batch gets a single turn, placed by the depth of its first instance; later
    // instances join that turn.
    if (isSeeThrough && list->batches[batch].instanceCount == 0) {
        AddTurn({.sortingOrder = draw.sortingOrder, .batch = batch}, draw.center);
    }
    Place(batch, instance);
}

// Auto gives a skeleton a blob, lets opaque props of radius 0.2 or more cast, and gives the rest
// nothing. Only part 0 lays a blob, so a model of several parts doesn't darken the ground
// repeatedly.
void DrawListBuilder::AddShadow(const ModelDraw& draw, const DrawInstance& instance, bool isSeeThrough) {
    ShadowMode mode = draw.shadow;
    if (mode == ShadowMode::Auto) {
        const bool canCast = !isSeeThrough && draw.radius >= LEAST_CASTER_RADIUS;
        mode = HasSkeleton(draw) ? ShadowMode::Blob : canCast ? ShadowMode::Cast : ShadowMode::None;
    }
    if (mode == ShadowMode::Cast) {
        // Only the sway is copied, so casters whose materials differ in other ways can share a
        // batch.
        SurfaceLook look;
        look.sway = draw.material ? draw.material->sway : 0.0f;
        Place(BatchFor(BatchPass::Caster, draw, look), instance);
    } else if (mode != ShadowMode::None && draw.part == 0) {
        AddBlob(draw, mode == ShadowMode::Contact, instance.tint.a);
    }
}

void DrawListBuilder::AddBlob(const ModelDraw& draw, bool isContact, float strength) {
    const ModelData& data = draw.geometry->data;
    const Vector3 size = data.boundsMax - data.boundsMin;
    const Vector3 middle = (data.boundsMax + data.boundsMin) * 0.5f;
    // Bounds of 2 by 1 by 2 have a diagonal of 3, which gives radii of 0.6 + 0.375 = 0.975 before
    // `shadowSize`.
    const Vector2 radii = (Vector2(size.x, size.z) * 0.3f + 0.125f * glm::length(size)) * draw.shadowSize;
    const Vector3 heading = Normalized(Vector3(draw.transform[2].x, 0.0f, draw.transform[2].z));
    // A model whose forward axis points straight up or down has no heading on the ground, so world
    // z stands in.
    const Vector3 along = heading == Vector3(0.0f) ? Vector3(0.0f, 0.0f, 1.0f) : heading;
    Vector3 foot = draw.transform * Vector4(middle.x * 0.5f, 0.0f, middle.z * 0.5f, 1.0f);
    // Only bounds below the origin lower the foot: a minimum of -0.5 at a height scale of 2 puts
    // it 1 unit down.
    foot.y = draw.transform[3].y + std::min(data.boundsMin.y, 0.0f) * glm::length(Vector3(draw.transform[1]));
    blobs.push_back({foot, Vector3(along.z, 0.0f, -along.x) * radii.x * glm::length(Vector3(draw.transform[0])),
                     along * radii.y * glm::length(Vector3(draw.transform[2])), strength, isContact});
}

// Grounds of one style share a batch, and the highest of all grounds sets the height for patches
// and blobs. The six indices are the two triangles of the square.
void DrawListBuilder::AddGround(Handle<GroundStyle> style, const Matrix4& unitSquareToWorld) {
    const float height = unitSquareToWorld[3].y;
    list->groundHeight = list->hasGround ? std::max(list->groundHeight, height) : height;
    list->hasGround = true;

    auto batch = std::ranges::find(list->batches, style, &DrawBatch::groundStyle);
    if (batch == list->batches.end()) {
        batch = list->batches.emplace(batch);
        batch->pass = BatchPass::Ground;
        batch->part.indexCount = 6;
        batch->groundStyle = style;
    }
    Place(static_cast<int>(batch - list->batches.begin()), {RowsOf(unitSquareToWorld)});
}

void DrawListBuilder::AddFlat(Renderer& renderer, const Vector3& position) {
    AddTurn({.sortingOrder = renderer.sortingOrder, .renderer = &renderer}, position);
}

// Depth is measured along the view direction, not as a distance from the eye. `arrival` settles
// ties, because the sort is not stable.
void DrawListBuilder::AddTurn(Turn turn, const Vector3& position) {
    turn.depth = glm::dot(position - list->view.eye, list->view.forward);
    turn.arrival = turns.size();
    turns.push_back(turn);
}

// Finds a batch whose draw state matches, or adds one. The outline needs no comparison, since it
// follows from the pass, look and geometry. An index is returned because a pointer would break
// when the vector grows.
int DrawListBuilder::BatchFor(BatchPass pass, const ModelDraw& draw, const SurfaceLook& look) {
    const Geometry::Part part = draw.geometry->parts[draw.part];
    const Handle<Texture> texture =
        draw.material && pass != BatchPass::Caster ? draw.material->texture : Handle<Texture>();
    const bool isSkinned = !draw.skin.empty();
    // A negative determinant means the transform mirrors the model and reverses the winding of its
    // triangles.
    const bool isMirrored = glm::determinant(glm::mat3(draw.transform)) < 0.0f;
    for (std::size_t index = 0; index < list->batches.size(); ++index) {
        const DrawBatch& batch = list->batches[index];
        if (batch.geometry == draw.geometry && batch.pass == pass && batch.part.firstIndex == part.firstIndex &&
            batch.isSkinned == isSkinned && batch.isMirrored == isMirrored && batch.texture == texture &&
            batch.look == look) {
            return static_cast<int>(index);
        }
    }
    const float outline = look.outline >= 0.0f ? look.outline : HasSkeleton(draw) ? CREATURE_OUTLINE : 0.0f;
    list->batches.push_back({pass,
                             draw.geometry,
                             part,
                             look,
                             texture,
                             {},
                             pass == BatchPass::Solid ? outline : 0.0f,
                             isSkinned,
                             isMirrored});
    return static_cast<int>(list->batches.size()) - 1;
}

void DrawListBuilder::Place(int batch, const DrawInstance& instance) {
    placed.push_back({instance, batch});
    ++list->batches[batch].instanceCount;
}

// A counting sort that makes each batch's instances contiguous: counts of 2, 1 and 3 give first
// instances 0, 2 and 3. Counts restart at 0 and serve as write positions, ending at their old
// values.
void DrawListBuilder::GroupInstances() {
    std::uint32_t next = 0;
    for (DrawBatch& batch : list->batches) {
        batch.firstInstance = next;
        next += std::exchange(batch.instanceCount, 0);
    }
    list->instances.resize(next);
    for (const Placed& each : placed) {
        DrawBatch& batch = list->batches[each.batch];
        list->instances[batch.firstInstance + batch.instanceCount++] = each.instance;
    }
}

void DrawListBuilder::GatherPatches(const Camera& camera) {
    if (!list->hasGround) {
        return;
    }
    // The shore and the darkening of the land reach this far beyond a patch.
    constexpr float REACH = 3.5f;
    for (const GroundPatch* patch : GroundPatch::All()) {
        if (patch->kind == PatchKind::Clearing || !camera.SeesLayer(patch->Owner().Layer()) ||
            list->patches.size() == GroundPatch::MAX_IN_VIEW) {
            continue;
        }
        const PatchShape shape = patch->Shape();
        const Vector2 middle = (shape.from + shape.to) * 0.5f;
        // The circle surrounds the whole patch: corners (0, 0) and (6, 8) with radius 1 give 1 + 5
        // + 3.5 = 9.5.
        if (list->view.frustum.Touches({middle.x, list->groundHeight, middle.y},
                                       shape.radius + glm::distance(middle, shape.to) + REACH)) {
            list->patches.push_back(shape);
        }
    }
}

void DrawListBuilder::DrawBlobs() {
    // Only the light's horizontal part shifts a blob, so a light straight overhead leaves it under
    // the foot.
    const Vector3 away(-list->lighting.towardsLight.x, 0.0f, -list->lighting.towardsLight.z);
    const auto drawBlob = [&](const Blob& blob, float height, Color color) {
        const Vector3 center = Vector3(blob.foot.x, height, blob.foot.z) + away * 0.25f * glm::length(blob.across);
        color.a *= blob.strength;
        ShapeAtlas::AddQuad(list->flats, ShapeAtlas::SHADOW, center, blob.across, blob.along, color, 0.0f);
    };
    const auto liesOnGround = [&](const Blob& blob) { return list->hasGround && !blob.isContact; };

    for (const Blob& blob : blobs) {
        if (liesOnGround(blob)) {
            // Blobs on the ground fade with height: 0.76 at 2 units, then 0.45 from about 4.6
            // units up.
            const float altitude = std::max(blob.foot.y - list->groundHeight, 0.0f);
            drawBlob(blob, list->groundHeight, Color(1.0f, 1.0f, 1.0f, std::max(1.0f - 0.12f * altitude, 0.45f)));
        }
    }
    // The cut keeps the ground's blobs in runs of their own, apart from the ones added next.
    list->blobRuns = list->flats.Cut();
    for (const Blob& blob : blobs) {
        if (!liesOnGround(blob)) {
            drawBlob(blob, blob.foot.y + CONTACT_SHADOW_LIFT,
                     Color(0.16f, 0.1f, 0.36f, 0.27f * list->lighting.shadowStrength));
        }
    }
    // The remaining blobs form the first see-through step, ahead of every turn.
    AddFlatStep(list->blobRuns, false);
}

void DrawListBuilder::DrawTurns() {
    std::ranges::sort(turns, {}, [](const Turn& turn) {
        // On-top turns come last, then lower sorting orders go first. Negating the depth puts far
        // before near: depths 10 and 4 sort as -10 and -4.
        return std::tuple(turn.isOnTop, turn.sortingOrder, -turn.depth, turn.arrival);
    });
    for (const Turn& turn : turns) {
        if (turn.batch != SeeThroughStep::NO_BATCH) {
            // Ends the current run, so that flats drawn after this batch can't join one that is
            // drawn before it.
            list->flats.Cut();
            list->seeThrough.push_back({.batch = turn.batch});
            continue;
        }
        // A step has one `isOnTop` for all its runs, so a change must start a new run.
        const bool changesDepthTest = !list->seeThrough.empty() && list->seeThrough.back().isOnTop != turn.isOnTop;
        const std::size_t firstRun = changesDepthTest ? list->flats.Cut() : list->flats.Runs().size();
        // Keeps a clip set by one turn from cutting off the next.
        list->flats.ClearClip();
        if (turn.renderer) {
            turn.renderer->DrawFlat(list->flats, list->view);
        } else {
            turn.overlay->Draw(list->flats);
        }
        AddFlatStep(firstRun, turn.isOnTop);
    }
}

// If no run was added, there is nothing new to draw or it went into the last run, which already
// has its step.
void DrawListBuilder::AddFlatStep(std::size_t firstRun, bool isOnTop) {
    const std::size_t endRun = list->flats.Runs().size();
    if (endRun > firstRun) {
        list->seeThrough.push_back({.firstRun = firstRun, .endRun = endRun, .isOnTop = isOnTop});
    }
}

}  // namespace engine
