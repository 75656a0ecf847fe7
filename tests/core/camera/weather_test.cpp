#include "core/camera/camera_controller.h"
#include "creatures/effects/effect_handler.h"
#include "engine/input/screen.h"
#include "engine/particles/particle_recipe.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game_support/level_test.h"
#include "world/chunks/creature_chunk.h"
#include "world/road/custom_generator.h"

namespace game {

// What the player sees of a weather in a level. The gaps are how far short of the screen's edges its particles stop,
// as shares of the screen's height (top) and width (sides), in each of four strips along the edge: over a second, and
// as a median of many seconds. The density is how many show at a time in the middle of the view for each unit of its
// extent (the product of the tangents of its half angles), where every screen sees the same ground.
struct WeatherCover {
    static constexpr int STRIPS = 4;
    static constexpr Vector2 MIDDLE{0.2f, 0.35f};  // the tangents of its half angles, within the view of every screen

    using Gaps = std::array<float, STRIPS>;
    Gaps top{};
    Gaps left{};
    Gaps right{};
    float density = 0.f;
};

class Weather : public LevelTest {
protected:
    // The recipes that the levels of the road bring as their weather, each by the first weather that has it.
    static std::vector<const ParticleSystem*> WeathersOfTheRoad() {
        std::vector<const ParticleSystem*> weathers;
        for (const EvolutionState state : CustomGenerator::GetBranch(1).states) {
            if (state == EvolutionState::Chest) continue;
            for (const auto& chunk : CustomGenerator::Instance()->GetChunksByEvolutionState(state)) {
                if (!chunk->HasCameraEffect()) continue;
                const auto* weather = chunk->CameraEffect()->Owner().GetComponentInChildren<ParticleSystem>();
                const auto isSame = [weather](const ParticleSystem* seen) { return seen->recipe == weather->recipe; };
                if (std::ranges::none_of(weathers, isSame)) weathers.push_back(weather);
            }
        }
        return weathers;
    }

    WeatherCover Measure(const ParticleSystem& weather) {
        CameraController& controller = CameraController::Instance();
        controller.AttachCameraEffect(*weather.Owner().GetComponentInParent<EffectHandler>());
        Step();  // the weather that it replaces is gone after a frame
        const Camera& camera = controller.GetCamera();
        const ParticleSystem& system = *controller.Owner().GetComponentInChildren<ParticleSystem>();
        const float halfHeight = std::tan(camera.fieldOfView * 0.5f * DEGREES_TO_RADIANS);
        const Vector2 halfView{halfHeight * camera.Aspect(), halfHeight};
        const auto strip = [](float along) {
            return std::clamp(static_cast<int>(along * WeatherCover::STRIPS), 0, WeatherCover::STRIPS - 1);
        };

        constexpr int SECONDS = 40;
        constexpr int SAMPLES = 15;                              // a second
        std::array<std::vector<WeatherCover::Gaps>, 3> seconds;  // top, left, right
        int inMiddle = 0;
        for (int second = 0; second < SECONDS; ++second) {
            WeatherCover::Gaps top, left, right;
            for (auto* gaps : {&top, &left, &right}) gaps->fill(1.f);
            for (int sample = 0; sample < SAMPLES; ++sample) {
                Step(4);
                for (const Particle& particle : system.Particles()) {
                    const Vector3 point = camera.WorldToViewportPoint(particle.position);
                    if (point.z <= 0.f) continue;
                    if (point.x >= 0.f && point.x <= 1.f) {
                        float& gap = top[strip(point.x)];
                        gap = std::min(gap, std::max(1.f - point.y, 0.f));
                    }
                    if (point.y >= 0.f && point.y <= 1.f) {
                        left[strip(point.y)] = std::min(left[strip(point.y)], std::max(point.x, 0.f));
                        right[strip(point.y)] = std::min(right[strip(point.y)], std::max(1.f - point.x, 0.f));
                    }
                    const Vector2 slope = (Vector2(point) * 2.f - 1.f) * halfView;
                    inMiddle +=
                        std::abs(slope.x) <= WeatherCover::MIDDLE.x && std::abs(slope.y) <= WeatherCover::MIDDLE.y;
                }
            }
            seconds[0].push_back(top);
            seconds[1].push_back(left);
            seconds[2].push_back(right);
        }
        const auto median = [](std::vector<WeatherCover::Gaps>& each) {
            WeatherCover::Gaps gaps;
            for (int index = 0; index < WeatherCover::STRIPS; ++index) {
                const auto middle = each.begin() + std::ssize(each) / 2;
                std::ranges::nth_element(each, middle, {}, [index](const auto& gap) { return gap[index]; });
                gaps[index] = (*middle)[index];
            }
            return gaps;
        };
        const float middleExtent = 4.f * WeatherCover::MIDDLE.x * WeatherCover::MIDDLE.y;
        return {median(seconds[0]), median(seconds[1]), median(seconds[2]),
                static_cast<float>(inMiddle) / (SECONDS * SAMPLES) / middleExtent};
    }

    // For each weather of the road, in a level on a screen of that size.
    std::vector<WeatherCover> MeasureAll(Vector2Int size) {
        Launch("SampleScene", [size] { Screen::Resize(size.x, size.y); });
        StepSeconds(3.f);  // the camera settles
        std::vector<WeatherCover> covers;
        for (const ParticleSystem* weather : WeathersOfTheRoad()) covers.push_back(Measure(*weather));
        return covers;
    }
};

// Its recipes are authored for a 9:16 phone; a taller screen sees further ground, and a wider one more to the sides.
TEST_F(Weather, ReachesTheTopAndTheSidesOfEveryScreenAsDenseAsOnAPhone) {
    constexpr float SLACK = 0.015f;  // of the screen's height or width
    const std::vector<WeatherCover> phone = MeasureAll({540, 960});
    for (const Vector2Int& size : {Vector2Int(432, 960), Vector2Int(540, 1260), Vector2Int(540, 960),
                                   Vector2Int(768, 1024), Vector2Int(1280, 720)}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        const std::vector<WeatherCover> covers = MeasureAll(size);
        ASSERT_EQ(covers.size(), phone.size());
        float density = 0.f;
        float authoredDensity = 0.f;
        for (std::size_t index = 0; index < covers.size(); ++index) {
            SCOPED_TRACE(WeathersOfTheRoad()[index]->recipe->Name());
            const WeatherCover& cover = covers[index];
            const WeatherCover& authored = phone[index];
            for (int strip = 0; strip < WeatherCover::STRIPS; ++strip) {
                EXPECT_LE(cover.top[strip], authored.top[strip] + SLACK) << "top, strip " << strip;
                EXPECT_LE(cover.left[strip], authored.left[strip] + SLACK) << "left, strip " << strip;
                EXPECT_LE(cover.right[strip], authored.right[strip] + SLACK) << "right, strip " << strip;
            }
            // So few show at once that each weather's count wanders by up to a fifth from one screen to another;
            // all of them together wander much less.
            EXPECT_NEAR(cover.density, authored.density, 0.3f * authored.density);
            density += cover.density;
            authoredDensity += authored.density;
        }
        EXPECT_NEAR(density, authoredDensity, 0.1f * authoredDensity);
    }
}

}  // namespace game
