/*
 * Strews copies of props over a tile and submits those a view may show. Copies lays them out when
 * asked, and again once the object's matrix or the ground's style differs from what the last
 * layout used; a Strewer draws random spots and keeps those that suit the ground and are free. The
 * random numbers depend on the seed and the place, so the same tile with the same props and
 * surroundings comes out alike each time.
 */
#include "engine/render/ground/scatter.h"

#include "engine/math/random.h"
#include "engine/render/drawing/draw_list_builder.h"
#include "engine/render/ground/ground.h"
#include "engine/render/ground/ground_survey.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// No prop reaches further than this from its foot, in the tile's units.
constexpr float TALLEST_PROP = 7.0f;
// The share of a model's width that others keep clear of; crowns may overlap.
constexpr float FOOTPRINT_SHARE = 0.36f;

// Places are rounded to whole units, so 10.2 and 10.4 give the same seed, and height plays no
// part.
std::uint64_t SeedAt(int seed, const Vector3& place) {
    const auto whole = [](float value) { return static_cast<std::uint64_t>(RoundToInt(value)); };
    return static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15u ^ whole(place.x) * 0xC2B2AE3D27D4EB4Fu ^
           whole(place.z) * 0x165667B19E3779F9u;
}

// Scratch space shared by all tiles, which saves an allocation for each. It holds the patches of
// the tile being strewn, so two tiles must not be strewn at the same time.
Global<std::vector<PatchShape>> nearbyPatches;

}  // namespace

// Lays out the copies of one tile.
class Scatter::Strewer {
public:
    // Reads strewnAt, whose column 3 is the tile's position, so Copies has to set it first.
    explicit Strewer(Scatter& owner)
        : scatter(owner), random(SeedAt(owner.seed, owner.strewnAt[3])), halfArea(owner.Area() * 0.5f) {
        const Bounds bounds = scatter.WorldBounds();
        nearbyPatches->clear();
        for (const GroundPatch* patch : GroundPatch::All()) {
            const PatchShape shape = patch->Shape();
            // Tests against a circle around the tile's bounds, which may keep a patch that misses
            // the tile but drops none that reaches it.
            if (shape.DistanceTo({bounds.center.x, bounds.center.z}) < Length(bounds.extents)) {
                nearbyPatches->push_back(shape);
            }
        }
    }

    void Strew(int propIndex) {
        const ScatterProp& prop = scatter.props[propIndex];
        const Vector3 extents = prop.model->LocalBounds().extents;
        // Extents are half sizes, so their sum is the mean of width and depth: 1 and 2 give 3,
        // between 2 and 4. The largest scale keeps big members apart.
        const float width = (extents.x + extents.z) * prop.scale.y;
        for (int place = 0; place < prop.count; ++place) {
            const Vector2 middle{random.Range(-halfArea.x, halfArea.x), random.Range(-halfArea.y, halfArea.y)};
            for (int member = 0; member < prop.cluster; ++member) {
                // The square root spreads a cluster evenly over its area: member 0 stands in the
                // middle, member 1 at 0.9 widths and member 4 at 1.8.
                const float distance = width * 0.9f * std::sqrt(static_cast<float>(member));
                TryToPlace(propIndex, middle + Normalized(random.InsideUnitCircle()) * distance,
                           (extents.x + extents.z) * FOOTPRINT_SHARE);
            }
        }
    }

private:
    // Draws all its random numbers before it tests the spot, so a refused copy uses up as many as
    // a placed one and the later spots do not shift.
    void TryToPlace(int propIndex, const Vector2& spot, float footprint) {
        const ScatterProp& prop = scatter.props[propIndex];
        const float scale = random.Range(prop.scale.x, prop.scale.y);
        const float height = random.Range(prop.height.x, prop.height.y);
        const float heading = random.Range(0.0f, 360.0f);
        const Color tint =
            prop.tints.empty() ? WHITE : prop.tints[random.Range(0, static_cast<int>(prop.tints.size()))];
        const Vector3 local(spot.x, height, spot.y);
        const Vector3 foot = TransformPoint(scatter.strewnAt, local);
        // Brings the footprint to world units; the length of column 0 is the tile's scale along x.
        footprint *= scale * Length(Vector3(scatter.strewnAt[0]));
        if (!IsSuitable(prop, {foot.x, foot.z}) || IsTaken(foot, footprint)) {
            return;
        }
        const Matrix4 transform = scatter.strewnAt * Compose(local, AngleAxis(heading, UP), Vector3(scale));
        const BoundingSphere sphere = prop.model->SphereAt(transform);
        scatter.copies.push_back({transform, tint, sphere.center, sphere.radius, footprint, propIndex});
    }

    bool IsSuitable(const ScatterProp& prop, const Vector2& point) const {
        // Without a style there are no zones to test, so only clearings keep props away.
        if (!scatter.strewnOn) {
            return std::ranges::none_of(*nearbyPatches, [&point](const PatchShape& patch) {
                return patch.kind == PatchKind::Clearing && patch.DistanceTo(point) < 0.0f;
            });
        }
        const GroundSurvey survey = GroundSurvey::At(*scatter.strewnOn, *nearbyPatches, point);
        return !survey.isCleared && survey.IsIn(prop.on, prop.margin);
    }

    // Compares with all copies placed so far, so props earlier in the list get the first choice of
    // room. Squared lengths save the roots, and footprints that just touch are allowed.
    bool IsTaken(const Vector3& foot, float footprint) const {
        return std::ranges::any_of(scatter.copies, [&](const Copy& other) {
            const float room = footprint + other.footprint;
            return SqrLength(Vector3(other.transform[3]) - foot) < room * room;
        });
    }

    Scatter& scatter;
    RandomStream random;
    Vector2 halfArea;
};

REGISTER(Scatter);

void Scatter::OnCreate() {
    ground = Owner().GetComponent<Ground>();
    // Room for as many as could be placed, so that strewing the tile, first or again elsewhere, allocates nothing.
    size_t attempts = 0;
    // A negative count or cluster adds nothing instead of wrapping to a huge number.
    for (const ScatterProp& prop : props) attempts += static_cast<size_t>(std::max(prop.count * prop.cluster, 0));
    copies.reserve(attempts);
}

// A size of zero borrows that of the Ground on the same object, if there is one.
Vector2 Scatter::Area() const {
    return size == Vector2(0.0f) && ground ? ground->size : size;
}

std::span<const Scatter::Copy> Scatter::Copies() {
    const Handle<GroundStyle> style = ground ? ground->style : nullptr;
    if (strewnAt != Owner().WorldMatrix() || strewnOn != style) {
        // Both are set before the Strewer is made, since it reads them for its seed, its bounds
        // test and each placement.
        strewnAt = Owner().WorldMatrix();
        strewnOn = style;
        copies.clear();
        Strewer strewer(*this);
        for (int prop = 0; prop < std::ssize(props); ++prop) {
            // A skipped prop draws no random numbers, so the props after it land elsewhere than
            // they would with it present.
            if (props[prop].model && props[prop].model->SubMeshCount() > 0) {
                strewer.Strew(prop);
            }
        }
    }
    return copies;
}

Bounds Scatter::WorldBounds() const {
    // Grown for props that lean out over the edge: a tile 20 wide reaches 10 + 3.5 = 13.5 to each
    // side.
    const Vector2 half = Area() * 0.5f + TALLEST_PROP * 0.5f;
    return Bounds::FromCorners({-half.x, 0.0f, -half.y}, {half.x, TALLEST_PROP, half.y})
        .Transformed(Owner().WorldMatrix());
}

void Scatter::Submit(DrawListBuilder& builder) {
    // The bounds do not depend on the copies, so a tile that no view has touched is not strewn
    // from here.
    if (!builder.CurrentView().frustum.Touches(WorldBounds())) {
        return;
    }
    MarkVisible();
    for (const Copy& copy : Copies()) {
        if (builder.MayShow(copy.center, copy.radius)) {
            const ScatterProp& prop = props[copy.prop];
            // A prop without a material of its own falls back on the renderer's first.
            const Material* material = prop.material ? prop.material.Get() : MaterialOf(0);
            builder.AddModel({.geometry = prop.model->Shared(),
                              .transform = copy.transform,
                              .center = copy.center,
                              .radius = copy.radius,
                              .material = material,
                              .tint = copy.tint,
                              .shadow = prop.shadow});
        }
    }
}

void Scatter::Validate(Faults& faults) const {
    faults.Require(size != Vector2(0.0f) || Owner().GetComponent<Ground>(), "needs a size, or a Ground on its object");
    faults.Require(std::ranges::all_of(props, [](const ScatterProp& prop) { return static_cast<bool>(prop.model); }),
                   "every prop needs a model");
}

}  // namespace engine
