/*
 * Steps the engine by a known number of frames, 60 to the second, and compares tweened values and
 * the order of callbacks with those worked out by hand. Callbacks leave their names in a shared
 * list. Most cases concern time and loops, the rest who may end a tween and what becomes of its
 * callbacks.
 */
#include "engine/tween/tweens.h"

#include <memory>

#include "engine/math/curve.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweensTest : public EngineTest {
protected:
    // Being linear from 0 to 10, the value is ten times the fraction of the time that has passed.
    // The fixture is its target.
    Tween Ramp(float seconds) {
        return Tweens::Value(this, 0.f, 10.f, seconds, [this](float now) { value = now; }).Ease(Easing::Linear);
    }
    Action Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    float value = -1;
    std::vector<std::string> notes;
};

TEST_F(TweensTest, ReadsItsStartValueAfterTheDelayAndEasesOut) {
    SceneObject& object = Spawn("{}");
    Tweens::Move(object, {12, 0, 0}, 1).Delay(0.5f).OnComplete(Note("done"));
    Step(20);
    // Frame 20 lies within the 30 frames of delay. Halfway through the tween the default easing
    // has covered three quarters, so x is 4 + 0.75 * 8 = 10; a start read at creation would give
    // 9.
    object.SetPosition({4, 0, 0});
    Step(40);
    EXPECT_NEAR(object.Position().x, 10, 1e-3);
    Step(31);
    EXPECT_EQ(object.Position().x, 12);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweensTest, LoopsInEachOfTheThreeWays) {
    const struct {
        LoopType type;
        float intoSecondPass, atEnd;
    } cases[] = {{LoopType::Restart, 2.5f, 10}, {LoopType::BackAndForth, 7.5f, 0}, {LoopType::Incremental, 12.5f, 20}};
    for (const auto& loop : cases) {
        Ramp(1).Loops(2, loop.type);
        // 75 frames are 1.25 seconds, a quarter into the second pass: 2.5 from the start again,
        // 7.5 on the way back, or 10 + 2.5 when passes add up.
        Step(75);
        EXPECT_NEAR(value, loop.intoSecondPass, 1e-3);
        Step(50);
        EXPECT_EQ(value, loop.atEnd);
    }
}

TEST_F(TweensTest, TurnsTheShortWayUnlessToldToGoRound) {
    SceneObject& shortWay = Spawn("{}");
    SceneObject& longWay = Spawn("{}");
    Tweens::Rotate(shortWay, Vector3(0, 340, 0), 1).Ease(Curve::Linear());
    Tweens::Rotate(longWay, Vector3(0, 340, 0), 1, Turn::Beyond360).Ease(Curve::Linear());
    // Halfway, the short way has turned by -10 degrees to 350, while the long way has covered half
    // of 340.
    Step(30);
    EXPECT_NEAR(shortWay.EulerAngles().y, 350, 0.1);
    EXPECT_NEAR(longWay.EulerAngles().y, 170, 0.1);
}

TEST_F(TweensTest, OnlyDelayedCallsAndMarkedTweensGoOnWhileTimeStandsStill) {
    Time::SetScale(0);
    Tweens::After(this, 0.1f, Note("call"));
    Tweens::Sequence(this).Interval(0.1f).Call(Note("sequence"));
    Ramp(0.2f).IgnoreTimeScale().OnComplete(Note("unscaled"));
    Ramp(0.2f).OnPhysicsSteps().OnComplete(Note("physics"));
    // Half a second of real time outlasts all the durations, so what is missing from the notes was
    // held back by the time scale.
    Step(30);
    EXPECT_THAT(notes, ElementsAre("call", "unscaled"));
    Time::SetScale(1);
    Step(30);
    EXPECT_THAT(notes, ElementsAre("call", "unscaled", "sequence", "physics"));
}

TEST_F(TweensTest, OneOfNoLengthEndsOnTheNextUpdate) {
    // The inner call is made during an update and has to wait for the next one. Otherwise calls
    // that renew themselves with no delay would never let an update end.
    Tweens::After(this, 0, [this] { Tweens::After(this, 0, Note("inner")); });
    Tweens::Sequence(this).Call(Note("sequence"));
    EXPECT_THAT(notes, ElementsAre());
    Step();
    EXPECT_THAT(notes, ElementsAre("sequence"));
    Step();
    EXPECT_THAT(notes, ElementsAre("sequence", "inner"));
}

TEST_F(TweensTest, KillsAndCompletesByIdAlsoDuringTheDelay) {
    // Their addresses serve as ids.
    Object killed, quiet, loud;
    Ramp(1).Id(&killed).OnComplete(Note("killed"));
    Ramp(1).Id(&quiet).Delay(5).OnComplete(Note("quiet"));
    Tweens::Sequence(&loud).Interval(1).Call(Note("step")).Delay(5).OnComplete(Note("loud"));
    Tweens::Kill(&killed);
    // Jumps to the end value, which sets 10, but leaves out the callback.
    Tweens::Complete(&quiet, false);
    EXPECT_EQ(value, 10);
    // Completing plays the skipped steps first and then the callback, although the delay of 5
    // seconds has not begun to pass.
    Tweens::Complete(&loud);
    EXPECT_THAT(notes, ElementsAre("step", "loud"));
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweensTest, SequencesPlayTheirStepsInOrderOnEveryPass) {
    SceneObject& object = Spawn("{}");
    // The joined ramp starts with the first move and lasts until second 2, so the second move runs
    // from 2 to 3 and a pass takes 3 seconds.
    Tweens::Sequence(this)
        .Call(Note("begin"))
        .Append(Tweens::MoveLocalX(object, 4, 1).Ease(Easing::Linear))
        .Join(Ramp(2))
        .Append(Tweens::MoveLocalX(object, 8, 1).Ease(Easing::Linear).OnComplete(Note("end")))
        .Loops(2);
    // Second 2.5 is halfway from 4 to 8.
    Step(150);
    EXPECT_NEAR(object.Position().x, 6, 1e-3);
    // Second 3.5 lies half a second into the second pass, where x starts from 0 again.
    Step(60);
    EXPECT_NEAR(object.Position().x, 2, 1e-3);
    EXPECT_NEAR(value, 2.5f, 1e-3);
    Step(155);
    EXPECT_THAT(notes, ElementsAre("begin", "end", "begin", "end"));
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweensTest, CallbacksMayKillRestartAndReplaceTheirOwnTween) {
    Object token;
    Tweens::Sequence(&token).Call([&] { Tweens::Kill(&token); }).Call(Note("after the kill"));
    Tween kept;
    kept = Ramp(0.1f).Keep().OnComplete([&] {
        // Replaces the callback that is running at this moment; its captures must outlive that, as
        // the next line still uses them.
        kept.OnComplete(Note("second")).Restart();
        notes.push_back("first");
    });
    Step(30);
    EXPECT_THAT(notes, ElementsAre("first", "second"));
    // A kept tween stays in existence after its end, without running.
    EXPECT_TRUE(Tweens::Exists(this));
    EXPECT_FALSE(Tweens::IsRunning(this));
}

TEST_F(TweensTest, StopsSilentlyWithItsTargetIdOrBoundObject) {
    SceneObject& doomed = Spawn("{}");
    auto token = std::make_unique<Object>();
    const Tween scaling = Tweens::Scale(doomed, 2.f, 1).OnComplete(Note("target"));
    Ramp(1).BindTo(doomed).OnComplete(Note("bound"));
    Ramp(1).Id(token.get()).OnComplete(Note("id"));
    Ramp(1).Id(token.get()).OutliveId().OnComplete(Note("outlives"));
    Destroy(doomed);
    token.reset();
    Step(5);
    // The new calls may take the places that the stopped tweens left. The old handle must then be
    // recognised as stale, so that killing it harms none of them.
    for (int i = 0; i < 3; ++i) Tweens::After(this, 2, Note("reuses a slot"));
    scaling.Kill();
    Step(130);
    EXPECT_THAT(notes, ElementsAre("outlives", "reuses a slot", "reuses a slot", "reuses a slot"));
}

TEST_F(TweensTest, AKeptTweenPausesRewindsAndTakesANewEnd) {
    SceneObject& object = Spawn("{}");
    const Tween move = Tweens::MoveLocal(object, {10, 0, 0}, 1).Ease(Easing::Linear).Id(this).Keep();
    Step(30);
    Tweens::Pause(this);
    Step(30);
    EXPECT_NEAR(object.Position().x, 5, 1e-3);
    move.Rewind();
    EXPECT_EQ(object.Position().x, 0);
    move.TimeScale(2).Resume();
    // At double speed 31 frames finish the one-second move, so the new end starts out from 10.
    // Another 15 frames are half of the way to 20.
    Step(31);
    move.Retarget({20, 0, 0});
    Step(15);
    EXPECT_NEAR(object.Position().x, 15, 1e-3);
}

TEST_F(TweensTest, AShakeEndsWhereItBegan) {
    SceneObject& camera = Spawn(R"({"rotation": [50, 20, 0]})");
    const Quaternion rest = camera.Rotation();
    Tweens::ShakeRotation(camera, Vector3(5), 0.5f);
    Step(3);
    EXPECT_GT(Angle(camera.Rotation(), rest), 1);
    Step(30);
    EXPECT_LT(Distance(camera.Forward(), rest * FORWARD), 1e-4);
}

}  // namespace
}  // namespace engine
