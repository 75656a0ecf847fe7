/*
 * Lets a bot play the level, and between stretches of play steers the hero towards the camera and
 * scores the frame. The best-scoring frame is kept as the picture. The bot and the finger step the
 * game through one shared frame meter, and the judge listens from before the first step, so it
 * knows of every meal.
 */
#include "workbench/gallery/telling_moment.h"

#include "core/level/level.h"
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "harness/bot/bot.h"
#include "interface/hud/progress/mission_popup.h"
#include "world/chunks/creature_chunk.h"

namespace workbench {

using namespace game;

namespace {

// Judges the frames of one level. Higher is better, and a point is about one more creature in view.
class FrameJudge : public Object {
public:
    FrameJudge() {
        EnemyCreature::OnEnemyDestroyed.Add(this, [this](EnemyCreature&) { lastMealTime = Time::Now(); });
    }

    float Score(const Player& player) const {
        const SceneObject& hero = player.GetCreature().Owner();
        // Forward z is -1 when the hero looks straight along -z, the way it is steered for a pose.
        // The cap at 0.7 gives full marks within about 45 degrees of that, while facing away costs
        // up to 14.
        const float facing = std::min(-hero.Forward().z, 0.7f);
        // Rises from 0 just after an enemy is destroyed to 1 after 0.8 seconds, so the effects of
        // a meal have time to fade.
        const float calm = std::min((Time::Now() - lastMealTime) / BURST_SECONDS, 1.f);
        const bool isBusy = !player.GetCreature().IsMoveAndRotateEnabled() || !player.GetCreature().IsVisible();
        const bool hasEaten = harness::RunningLevel()->CreaturesConsumed() > 0;
        const float scenery = static_cast<float>(Rendering::Stats().triangles) / TRIANGLES_PER_POINT;
        return 14.f * facing + 12.f * calm + Company(hero) + scenery + (hasEaten ? 6.f : 0.f) - (isBusy ? 10.f : 0.f) -
               (IsMissionCardOpen() ? 20.f : 0.f);
    }

private:
    static constexpr float BURST_SECONDS = 0.8f;
    static constexpr float TRIANGLES_PER_POINT = 15000.f;

    static float Company(const SceneObject& hero) {
        float points = 0.f;
        float crowding = 0.f;
        for (const EnemyCreature* enemy : Scenes::FindAll<EnemyCreature>()) {
            const Vector3 place = enemy->Owner().Position();
            const Vector3 seen = Camera::Main()->WorldToViewportPoint(place);
            // Counts only living enemies in the middle 86% of the width and from 25% to 85% of the
            // height.
            if (!enemy->IsAlive() || std::abs(seen.x - 0.5f) > 0.43f || seen.y < 0.25f || seen.y > 0.85f) continue;
            // A hunter closer than 2 units earns 3 points but costs 4, so crowding the hero lowers
            // the score.
            if (Distance(place, hero.Position()) < 2.f) crowding += 4.f;
            points += enemy->IsHunter() ? 3.f : 1.f;
        }
        // The cap comes before the crowding is taken off, so a large crowd cannot make up for it.
        return std::min(points, 9.f) - crowding;
    }

    static bool IsMissionCardOpen() {
        return std::ranges::any_of(Scenes::FindAll<MissionPopup>(), [](const MissionPopup* popup) {
            return popup->Owner().Find("Card")->LocalScale().x > 0.01f && popup->Owner().Position().x > 0.f;
        });
    }

    // Makes the calm complete at time 0, before any meal.
    float lastMealTime = -BURST_SECONDS;
};

// True once more than three quarters of the goal is eaten: with a goal of 20, 15 is not enough and
// 16 is. A missing level also counts, which ends the loop.
bool IsNearItsEnd(const Level* level) {
    return !level || level->CreaturesConsumed() * 4 > level->CurrentCreatureChunk()->CreaturesEatenForWin() * 3;
}

}  // namespace

Image CaptureTellingMoment() {
    constexpr int POSES = 16;
    constexpr float SECONDS_BETWEEN_POSES = 1.6f;
    constexpr int FRAMES_OF_A_POSE = 55;
    harness::FrameMeter frames;
    harness::Bot bot(frames);
    harness::Finger finger(frames);
    const FrameJudge judge;

    bot.PlayLevel(SECONDS_BETWEEN_POSES);
    // Stands in when the loop ends before a pose is scored; the first score always replaces it.
    Image best = Rendering::CaptureScreen();
    float bestScore = std::numeric_limits<float>::lowest();
    for (int pose = 0; pose < POSES && !IsNearItsEnd(harness::RunningLevel()); ++pose) {
        bot.PlayLevel(SECONDS_BETWEEN_POSES);
        // Turns to alternate sides, so the poses are not all from one angle.
        const Vector3 towardsCamera(pose % 2 == 0 ? 0.6f : -0.6f, 0.f, -0.8f);
        for (int frame = 0; frame < FRAMES_OF_A_POSE; ++frame) finger.Steer(towardsCamera);

        // Fetched again because the level may have ended or gone during the play and the steering.
        const Level* level = harness::RunningLevel();
        if (!level || level->IsCompleted()) break;
        if (const float score = judge.Score(*level->GetPlayer()); score > bestScore) {
            bestScore = score;
            best = Rendering::CaptureScreen();
        }
    }
    return best;
}

}  // namespace workbench
