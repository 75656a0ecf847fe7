/*
 * Frames a model at rest and fills a render texture's draw list with it. DrawPortrait takes the
 * list from the texture, and PortraitView asks FrameModel for the viewer's place and builds the
 * camera matrices around it. Nothing is rasterised here.
 */
#include "engine/render/portrait.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

constexpr float PORTRAIT_FILL = 0.94f;
constexpr float PORTRAIT_OUTLINE = 0.02f;
const Vector3 TOWARDS_PORTRAIT_LIGHT{0.7f, 0.65f, 0.3f};

View PortraitView(const ModelData& model) {
    const ViewAngle angle;
    const auto [eye, rotation] = FrameModel(model, angle, PORTRAIT_FILL);
    const float distance = Distance(eye, (model.boundsMin + model.boundsMax) / 2.f);
    // The clip planes follow the viewing distance, so small and large models keep the same depth
    // proportions: at distance 8 they lie at 2 and 16.
    const Matrix4 projection =
        glm::perspectiveLH_NO(glm::radians(angle.fieldOfView), 1.f, distance / 4.f, distance * 2.f);
    const Matrix4 worldToClip = projection * glm::inverse(Compose(eye, rotation, ONE));
    return {worldToClip,        Frustum(worldToClip), eye, rotation * RIGHT, rotation * UP,
            rotation * FORWARD, projection[1][1]};
}

}  // namespace

Viewpoint FrameModel(const ModelData& model, const ViewAngle& angle, float fill) {
    const Quaternion rotation = FromEuler(angle.pitch, angle.yaw, 0.f);
    // Without vertices the limits below would stay at their extreme starting values, so the viewer
    // stands one unit back and looks at the origin.
    if (model.vertices.empty()) return {rotation * -FORWARD, rotation};

    // In the viewer's axes, each edge of the picture is a plane that is pushed in until it touches the model.
    const Quaternion toViewer = Inverse(rotation);
    const float spread = std::tan(glm::radians(angle.fieldOfView) / 2.f) * fill;
    Vector2 upper(std::numeric_limits<float>::lowest());
    Vector2 lower(std::numeric_limits<float>::max());
    for (const ModelVertex& vertex : model.vertices) {
        const Vector3 point = toViewer * vertex.position;
        upper = glm::max(upper, Vector2(point) - point.z * spread);
        lower = glm::min(lower, Vector2(point) + point.z * spread);
    }
    // Width and height each ask for a depth, and the smaller one is farther back, so both fit.
    // With x from -1 to 1 at z 0 and a spread of 0.25, upper is 1, lower is -1 and the depth is
    // -4.
    const Vector2 depths = (lower - upper) / (2.f * spread);
    return {rotation * Vector3((upper + lower) / 2.f, std::min(depths.x, depths.y)), rotation};
}

void DrawPortrait(const Mesh& mesh, RenderTexture& texture) {
    DrawList& picture = texture.BeginPicture();
    // The texture hands out the same list each time, so the last picture's entries must go first.
    picture.Clear();
    picture.view = PortraitView(mesh.Data());
    picture.lighting.towardsLight = TOWARDS_PORTRAIT_LIGHT;
    picture.topColor = picture.bottomColor = CLEAR;
    // An identity transform, which keeps the model in the space where FrameModel placed the
    // viewer.
    picture.instances.push_back({{Vector4(RIGHT, 0.f), Vector4(UP, 0.f), Vector4(FORWARD, 0.f)}});
    for (const Geometry::Part& part : mesh.Shared()->parts) {
        picture.batches.push_back(
            {.geometry = mesh.Shared(), .part = part, .outline = PORTRAIT_OUTLINE, .instanceCount = 1});
    }
}

}  // namespace engine
