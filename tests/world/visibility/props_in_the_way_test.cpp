/*
 * Measures how much of the hero each scattered prop hides from the camera, and checks in the
 * recorded draw lists that props hiding a good part are drawn faded. For each world a level is
 * staged, the hero is put behind one copy of each kind of prop, and the camera is snapped to it.
 * HiddenShare then casts segments from the eye to the hero's vertices through the prop's real
 * triangles, so the verdict does not rest on the game's own fading rule. DrawnOpacity finds the
 * same copy in the last frame by its mesh and its place on the ground.
 */
#include <set>

#include "core/camera/camera_controller.h"
#include "creatures/player/player.h"
#include "engine/render/camera.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/ground/scatter.h"
#include "engine/render/mesh.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene_object.h"
#include "game_support/game_test.h"
#include "harness/gallery/road_level.h"

namespace game {
namespace {

// Whether the segment from `from` to `from + along` passes through the triangle.
bool Crosses(const Vector3& from, const Vector3& along, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 p = glm::cross(along, ac);
    const float determinant = glm::dot(ab, p);
    // The segment runs parallel to the triangle or the triangle has no area, and dividing by this
    // value would be meaningless.
    if (std::abs(determinant) < 1e-9f) return false;
    const Vector3 s = from - a;
    const float u = glm::dot(s, p) / determinant;
    const Vector3 q = glm::cross(s, ab);
    const float v = glm::dot(along, q) / determinant;
    const float t = glm::dot(ac, q) / determinant;
    // The ends are excluded, so a triangle that merely touches the eye or the target point does
    // not hide it.
    return u >= 0.f && v >= 0.f && u + v <= 1.f && t > 0.f && t < 1.f;
}

// The share of the hero's side that faces the eye which the prop's triangles hide from it.
float HiddenShare(const ModelRenderer& hero, const ModelData& prop, const Matrix4& propToWorld, const Vector3& eye) {
    // Three corners in a row make one triangle. They are moved to world space once here rather
    // than for each vertex of the hero.
    std::vector<Vector3> corners;
    for (const std::uint16_t index : prop.indices) {
        corners.push_back(propToWorld * Vector4(prop.vertices[index].position, 1.f));
    }
    const Matrix4& heroToWorld = hero.Owner().WorldMatrix();
    const std::vector<ModelVertex>& skin = hero.Data().vertices;
    int facing = 0;
    int hidden = 0;
    // Samples roughly 200 vertices of a large model: 1000 vertices give a step of 5. Below 200 the
    // division yields 0, and without the minimum of 1 the loop would never advance.
    for (std::size_t vertex = 0; vertex < skin.size(); vertex += std::max<std::size_t>(1, skin.size() / 200)) {
        const Vector3 point = heroToWorld * Vector4(skin[vertex].position, 1.f);
        // Vertices turned away from the eye are hidden by the hero's own body and would distort
        // the share. Only the sign matters, so the normal need not have unit length.
        if (glm::dot(glm::mat3(heroToWorld) * skin[vertex].normal, eye - point) <= 0.f) continue;
        ++facing;
        for (std::size_t corner = 0; corner + 2 < corners.size(); corner += 3) {
            if (Crosses(eye, point - eye, corners[corner], corners[corner + 1], corners[corner + 2])) {
                ++hidden;
                // One triangle is enough, and going on would count the same vertex several times.
                break;
            }
        }
    }
    return facing == 0 ? 0.f : static_cast<float>(hidden) / static_cast<float>(facing);
}

// How opaque the main camera drew the prop that stands at `foot`, or none when it drew no such prop.
std::optional<float> DrawnOpacity(const Mesh& prop, const Vector3& foot) {
    for (const DrawList& view : Rendering::LastFrame().Views()) {
        // The positions are compared exactly, so the frame must have been drawn after the camera
        // last moved.
        if (view.view.eye != Camera::Main()->Owner().Position()) continue;
        for (const DrawBatch& batch : view.batches) {
            // Shadow casters are skipped, because their tint says nothing about how the prop looks
            // on screen.
            if (batch.geometry != prop.Shared() || batch.pass == BatchPass::Caster) continue;
            for (std::uint32_t index = batch.firstInstance; index < batch.firstInstance + batch.instanceCount;
                 ++index) {
                const MatrixRows& rows = view.instances[index].transform;
                // The last column of the transform holds the position, so the w of rows 0 and 2
                // are x and z. Height is ignored.
                if (Distance(Vector2(rows[0].w, rows[2].w), Vector2(foot.x, foot.z)) < 1e-3f) {
                    return view.instances[index].tint.a;
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace

class PropsInTheWayTest : public GameTest {};

// In every world the hero steps just behind the smallest copy of each prop on the tiles around it, as the camera
// sees it. Whatever then hides a good part of the hero is drawn faded.
TEST_F(PropsInTheWayTest, WhatHidesTheHeroFadesInEveryWorld) {
    constexpr float HIDING_SHARE = 0.4f;
    constexpr float FADED = 0.5f;
    // The staged levels start the game themselves, so whatever the fixture has running is shut
    // down first.
    Application::Quit();
    std::set<std::string> judged;
    std::set<std::string> hiding;
    for (const EvolutionState state : EnumValues<EvolutionState>()) {
        if (state == EvolutionState::None || state == EvolutionState::Chest) continue;
        harness::RoadLevel{state, 0}.Stage({});
        StepSeconds(0.5f);
        SceneObject& hero = Scenes::FindAll<Player>().front()->Owner();
        const ModelRenderer* body = hero.GetComponentInChildren<ModelRenderer>();
        if (!body) {  // a crowd of pawns, which no one prop hides
            Application::Quit();
            continue;
        }
        for (Scatter* scatter : Scenes::FindAll<Scatter>()) {
            const std::span<const Scatter::Copy> copies = scatter->Copies();
            for (int kind = 0; kind < std::ssize(scatter->Props()); ++kind) {
                const Scatter::Copy* smallest = nullptr;
                for (const Scatter::Copy& copy : copies) {
                    if (copy.prop == kind && (!smallest || copy.radius < smallest->radius)) smallest = &copy;
                }
                const Mesh& prop = *scatter->Props()[kind].model;
                // A prop is judged once per world, even if several scatters use it. A kind without
                // copies is skipped before it is noted, so that a later scatter can still supply
                // one.
                if (!smallest || !judged.insert(fmt::format("{} {}", EnumName(state), prop.Path())).second) continue;

                const Vector3 foot(smallest->transform[3]);
                // Flattened to the ground, this points from the camera past the prop. A forward of
                // (0, -0.6, 0.8) becomes (0, 0, 1), and a prop at z = 5 puts the hero at 5.7 and
                // then at 6.2.
                const Vector3 away =
                    Normalized(Vector3(Camera::Main()->Owner().Forward().x, 0.f, Camera::Main()->Owner().Forward().z));
                for (const float behind : {0.7f, 1.2f}) {
                    hero.SetPosition(foot + away * behind);
                    // The camera must settle and frames must be drawn before the eye is read, as
                    // both the share and the opacity depend on it.
                    CameraController::Instance().SnapToPlayer(false);
                    Step(2);
                    const float share =
                        HiddenShare(*body, prop.Data(), smallest->transform, Camera::Main()->Owner().Position());
                    if (share < HIDING_SHARE) continue;
                    hiding.insert(fmt::format("{} {}", EnumName(state), prop.Path()));
                    const std::optional<float> opacity = DrawnOpacity(prop, foot);
                    // A prop that hides the hero but was not found in the frame fails here instead
                    // of passing as faded.
                    ASSERT_TRUE(opacity) << prop.Path() << " in " << EnumName(state);
                    EXPECT_LE(*opacity, FADED) << prop.Path() << " in " << EnumName(state) << " hides " << share * 100
                                               << "% of the hero " << behind << " behind it";
                }
            }
        }
        Application::Quit();
    }
    // Guards against a run in which nothing hid the hero and so nothing was checked. These two
    // props are expected to reach the hiding share.
    EXPECT_THAT(hiding, testing::IsSupersetOf({"Turtle props/parasol", "Alien props/rocket"}));
}

}  // namespace game
