/*
 * Checks the camera's conversions between world, screen and viewport, and its view frustum.
 * Results are compared with one another, with the matrices, and with points worked out by hand.
 */
#include "engine/render/camera.h"

#include "engine/render/render_texture.h"
#include "support/engine_test.h"

namespace engine {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
    Camera& camera = Spawn<Camera>(R"({"position": [3, 14, -9], "rotation": [50, 20, 5], "scale": 3, "Camera": {}})");
    const Vector3 point(5.0f, 1.0f, 4.0f);
    for (const bool isOrthographic : {false, true}) {
        camera.isOrthographic = isOrthographic;
        const Vector3 onScreen = camera.WorldToScreenPoint(point);
        // The z of a screen point is its depth, which makes the way back unique.
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(onScreen), point), 1e-3f);

        const Ray ray = camera.ScreenPointToRay(onScreen);
        // The distance is taken from the ray's own origin, which differs between the two
        // projections.
        EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3f);

        const Vector4 clip = camera.ProjectionMatrix(camera.Aspect()) * camera.ViewMatrix() * Vector4(point, 1.0f);
        // Takes clip space from -1..1 to 0..1 and then to the 540 by 960 screen.
        EXPECT_LT(Distance((Vector2(clip) / clip.w * 0.5f + 0.5f) * Vector2(540, 960), Vector2(onScreen)), 0.05f);
    }
}

TEST_F(CameraTest, RightIsRightAndBehindHasNegativeDepth) {
    const Camera& camera = Spawn<Camera>(R"({"Camera": {"fieldOfView": 90, "targetTexture": {"size": [200, 100]}}})");

    // At depth 10 the view is 10 high and, at this 2:1 size, 20 wide each way from the centre. The
    // point is halfway out on both axes: 0.75 * 200 = 150 and 0.75 * 100 = 75.
    EXPECT_LT(Distance(camera.WorldToScreenPoint({10, 5, 10}), Vector3(150, 75, 10)), 1e-3f);
    EXPECT_FLOAT_EQ(camera.WorldToViewportPoint({0, 0, -4}).z, -4.0f);
    // The side of the view is at x = 20 here; this box straddles it, the next lies beyond.
    EXPECT_TRUE(camera.ViewFrustum().Touches(Bounds{{21, 0, 10}, ONE}));
    EXPECT_FALSE(camera.ViewFrustum().Touches(Bounds{{25, 0, 10}, ONE}));
    EXPECT_FALSE(camera.ViewFrustum().Touches({0, 0, -4}, 1.0f));
}

}  // namespace engine
