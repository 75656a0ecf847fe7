/*
 * Checks state machines, clips, timelines and posed skeletons by what they write to child objects
 * and bones and by the events they send. AnimationDiary takes down clip events, and DiaryBehaviour
 * adds state changes to the same list, so a test can compare the order of both. Taking the entries
 * empties the list, and each check covers only what happened since the last one. The StateMachine
 * fixture builds a small controller whose clips move one child, "Prop", on separate axes; the
 * Skeleton fixture places a model with sockets before a camera.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline_player.h"
#include "engine/physics/body.h"
#include "engine/render/model_renderer.h"
#include "support/engine_test.h"

namespace engine {

// Writes down the clip events and state changes of its object.
class AnimationDiary : public Component, public IClipEventListener {
public:
    // Number and text are written without a space, so "Shut" with 3 becomes "Shut(3)" and "Tock"
    // with "!" becomes "Tock(0!)".
    void OnClipEvent(const ClipEvent& event) override {
        entries.push_back(fmt::format("{}({}{})", event.name, event.number, event.text));
    }
    std::vector<std::string> Take() { return std::exchange(entries, {}); }

    std::vector<std::string> entries;

    AUTHORED(AnimationDiary, Component);
};
REGISTER(AnimationDiary);

class DiaryBehaviour : public StateBehaviour {
    void OnStateEnter(Animator& animator, const StateInfo&) override { Note(animator, "enter "); }
    void OnStateExit(Animator& animator, const StateInfo&) override { Note(animator, "exit "); }
    // Needs an AnimationDiary on the animator's own object, as the fixture's JSON puts there.
    void Note(Animator& animator, const std::string& what) {
        animator.Owner().GetComponent<AnimationDiary>()->entries.push_back(what + label);
    }

    std::string label;

    // Naming the label here lets the controller's JSON set it, which tells the entries of two
    // states apart.
    AUTHORED(DiaryBehaviour, StateBehaviour, label);
};
REGISTER(DiaryBehaviour);

namespace {

using testing::ElementsAre;

class StateMachine : public EngineTest {
protected:
    StateMachine() {
        // Has to come before the spawn below, which refers to "walker". Stand and run set x to 0
        // and 4 and bite sets only y, so the position of Prop shows which clips play and how they
        // mix.
        AddContent("animations/walker.json", R"({
            "clips": {"stand": {"loop": true, "tracks": {"Prop": {"x": 0}}},
                      "run": {"loop": true, "tracks": {"Prop": {"x": 4}}},
                      "bite": {"length": 0.5, "tracks": {"Prop": {"y": 1}}, "events": [[0, "Open"], [0.5, "Shut", 3]]}},
            "states": {
              "Movement": {"rest": true, "blend": [[0, "stand"], [2, "run"]], "behaviours": {"DiaryBehaviour": {"label": "move"}}},
              "Bite": {"clip": "bite", "layered": true, "next": "rest", "behaviours": {"DiaryBehaviour": {"label": "bite"}}},
              "Throw": {"clip": "bite", "next": "rest", "yieldsTo": []},
              "Die": {"clip": "stand", "yieldsTo": []},
              "Cracked": {"clip": "stand", "on": ["Change"], "when": {"Stage": 2}}}})");
        animator = Spawn<Animator>(
            R"({"Animator": {"controller": "walker"}, "AnimationDiary": {}, "children": {"Prop": {}}})");
        diary = animator->Owner().GetComponent<AnimationDiary>();
        Step();
        // The first step enters Movement and writes that down. Dropping the entry lets each test
        // start with an empty diary.
        diary->Take();
    }

    bool IsIn(AnimationId state) const { return animator->CurrentState().name == state; }

    Handle<Animator> animator;
    Handle<AnimationDiary> diary;
};

TEST_F(StateMachine, ATriggeredStatePlaysOverTheBlendAndReturns) {
    animator->SetFloat("Speed", 1.f);
    animator->SetTrigger("Bite");
    // A trigger that no state knows must be ignored without upsetting the one before it.
    animator->SetTrigger("Unknown");
    StepSeconds(0.3f);
    // Speed 1 is halfway between stand at 0 and run at 2, so x is half of 4. The layered bite adds
    // its y of 1 and leaves x to the blend.
    EXPECT_TRUE(Approximately(animator->Owner().Child(0).LocalPosition(), {2.f, 1.f, 0.f}));
    StepSeconds(1.f);
    // The event at the clip's very end, 0.5, must still be sent, and before the state is left.
    EXPECT_THAT(diary->Take(), ElementsAre("exit move", "enter bite", "Open(0)", "Shut(3)", "exit bite", "enter move"));
    EXPECT_TRUE(Approximately(animator->Owner().Child(0).LocalPosition(), {2.f, 0.f, 0.f}));
}

TEST_F(StateMachine, AnInterruptedStateExitsAndTriggersWaitUntilTheyCanBeUsed) {
    animator->SetTrigger("Bite");
    animator->SetTrigger("Die");
    StepSeconds(1.f);
    // Both triggers are used in turn. Die cuts the bite off before 0.5, so "Shut(3)" is missing,
    // but the exit is still reported. Die has no behaviour and writes nothing.
    EXPECT_THAT(diary->Take(), ElementsAre("exit move", "enter bite", "Open(0)", "exit bite"));

    animator->SetTrigger("Change");
    animator->SetInteger("Stage", 2);
    Step(5);
    // Trigger and condition are both met, but Die yields to nothing, so Change has to wait.
    EXPECT_TRUE(IsIn("Die"));
    animator->SetInteger("Stage", 1);
    animator->Play("Movement");
    Step(5);
    EXPECT_TRUE(IsIn("Movement"));
    // The trigger is not set again: the one from before has been waiting through Die and Movement
    // and takes effect as soon as Stage is 2.
    animator->SetInteger("Stage", 2);
    Step();
    EXPECT_TRUE(IsIn("Cracked"));
}

TEST_F(StateMachine, AStateThatCannotBeInterruptedPlaysAgainWhenAskedMeanwhile) {
    animator->SetTrigger("Throw");
    Step(5);
    // Asked for while the first throw still plays. The request must be kept and not dropped, so
    // "Shut(3)" comes twice.
    animator->SetTrigger("Throw");
    StepSeconds(2.f);
    EXPECT_EQ(std::ranges::count(diary->Take(), "Shut(3)"), 2);
}

TEST_F(StateMachine, DisablingPausesAndDeactivatingStartsAfresh) {
    animator->SetTrigger("Bite");
    Step(2);
    animator->SetEnabled(false);
    // Four times the length of the bite. Still being in it afterwards shows that its time stood
    // still.
    StepSeconds(2.f);
    animator->SetEnabled(true);
    Step();
    EXPECT_TRUE(IsIn("Bite"));

    // Deactivating the object must reset the machine even if the animator was already disabled by
    // then.
    for (const bool isDisabledFirst : {false, true}) {
        animator->Play("Die");
        Step();
        // Left waiting on purpose: if the trigger outlived the reset, the state would be Bite and
        // not Movement.
        animator->SetTrigger("Bite");
        animator->SetEnabled(!isDisabledFirst);
        animator->Owner().SetActive(false);
        animator->Owner().SetActive(true);
        animator->SetEnabled(true);
        Step(2);
        EXPECT_TRUE(IsIn("Movement")) << isDisabledFirst;
    }
}

TEST_F(StateMachine, SwappingTheControllerLeavesTheStateAndReplacesTheBehaviours) {
    const Handle<DiaryBehaviour> old = animator->GetBehaviour<DiaryBehaviour>();
    ASSERT_TRUE(old);
    // Even the same controller counts as a swap: the old behaviour is destroyed, which empties the
    // handle, after it has written its exit. The new one writes the entry.
    animator->SetController(animator->Controller());
    EXPECT_FALSE(old);
    EXPECT_TRUE(animator->GetBehaviour<DiaryBehaviour>());
    Step();
    EXPECT_THAT(diary->Take(), ElementsAre("exit move", "enter move"));
}

using Clips = EngineTest;

TEST_F(Clips, MoveObjectsFromTheirRestPoseAndSendEachEventOncePerLoop) {
    auto& player = Spawn<ClipPlayer>(R"({"AnimationDiary": {}, "ClipPlayer": {"clips": {
        "rise": {"tracks": {"Lid": {"y": [0, 2], "scale": [1, 3], "active": [[0, 0], [0.5, 1]]}}},
        "tick": {"loop": true, "events": [[0, "Tick"], [1, "Tock", "!"]]}}},
        "children": {"Lid": {"position": [0, 1, 0], "scale": 2}}})");
    const SceneObject& lid = player.Owner().Child(0);
    EXPECT_FALSE(player.Play("missing"));
    player.Play("rise");
    StepSeconds(0.3f);
    // The "active" track switches the lid on at 0.5, so it is still off at 0.3.
    EXPECT_FALSE(lid.IsActiveSelf());
    StepSeconds(1.f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(lid.IsActiveSelf());
    // Tracks work from the rest pose: y is 1 + 2 = 3, and the scale is multiplied, 2 * 3 = 6.
    EXPECT_EQ(lid.LocalPosition().y, 3.f);
    EXPECT_EQ(lid.LocalScale(), Vector3(6.f));

    player.SetClipSpeed("tick", 2.f);
    player.Play("tick");
    // At double speed a loop takes 0.5 seconds, so 1.2 seconds hold two full loops and the start
    // of a third: three ticks and two tocks.
    StepSeconds(1.2f);
    EXPECT_THAT(player.Owner().GetComponent<AnimationDiary>()->Take(),
                ElementsAre("Tick(0)", "Tock(0!)", "Tick(0)", "Tock(0!)", "Tick(0)"));
}

TEST_F(Clips, ATimelineCatchesUpWithItsCuesAfterAJumpAndStopsOnce) {
    auto& timeline = Spawn<TimelinePlayer>(R"({
        "TimelinePlayer": {"clip": {"length": 10, "tracks": {"Eye": {"z": {"ramp": 10}}}},
                           "cues": [{"time": 5, "target": "Burst", "active": true}]},
        "children": {"Eye": {}, "Burst": {"active": false}}})");
    int stops = 0;
    timeline.OnStopped.Add(this, [&] { ++stops; });
    Step();
    EXPECT_FALSE(timeline.Owner().Find("Burst")->IsActiveSelf());
    // Jumps over the cue at 5, which must still be carried out on the next step.
    timeline.SetTime(9.0);
    Step();
    EXPECT_TRUE(timeline.Owner().Find("Burst")->IsActiveSelf());
    EXPECT_NEAR(timeline.Owner().Find("Eye")->LocalPosition().z, 9.f, 0.05f);
    StepSeconds(2.f);
    // The timeline has already run past its end and stopped by itself, so this call must not
    // report a second stop. The time stays at the clip's length of 10.
    timeline.Stop();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(timeline.GetTime(), 10.0);
}

class Skeleton : public EngineTest {
protected:
    Skeleton() {
        Spawn(R"({"position": [0, 1, -10], "Camera": {"isMain": true}})");
        dino = Spawn(R"({"rotation": [0, 90, 0], "scale": 2, "ModelRenderer": {"model": "creatures/dino"},
            "ClipPlayer": {"playOnEnable": true, "clips": {"spread": {"loop": true, "tracks": {"arm": {"roll": 90}}}}},
            "children": {"Right": {"BoneSocket": {"bone": "arm_r", "offset": [0.5, 0, 0]}},
                         "Left": {"BoneSocket": {"bone": "arm_l", "offset": [-0.5, 0, 0]}},
                         "Head": {"BoneSocket": {"bone": "head", "offset": [0, 0.5, 0]}, "Body": {"isKinematic": true}},
                         "Hips": {"BoneSocket": {"bone": "body"}, "Body": {"isKinematic": true}}}})");
        model = dino->GetComponent<ModelRenderer>();
    }

    // The bone's pivot as the model data gives it, before any pose, scale or rotation of the
    // object.
    Vector3 Pivot(std::string_view bone) const { return model->Data().bones[model->Data().FindBone(bone)].pivot; }

    Handle<SceneObject> dino;
    Handle<ModelRenderer> model;
};

TEST_F(Skeleton, PairsMoveAsMirrorImagesAndCarryTheirSockets) {
    Step(3);
    // Rolled by 90 degrees, the right socket's offset of 0.5 along x points up. The left one
    // starts at -0.5 and points up only if its arm rolls the other way; turned the same way, it
    // would point down.
    const Vector3 raised(0.f, 0.5f, 0.f);
    EXPECT_LT(Distance(dino->Find("Right")->LocalPosition(), Pivot("arm_r") + raised), 1e-4f);
    EXPECT_LT(Distance(dino->Find("Left")->LocalPosition(), Pivot("arm_l") + raised), 1e-4f);
}

TEST_F(Skeleton, AModelThatNobodySeesIsNotPosed) {
    // Moves the dino from in front of the camera at z = -10 to far behind it. The clip goes on
    // playing, but the arm keeps its rest rotation.
    dino->SetPosition({0.f, 0.f, -100.f});
    Step(3);
    EXPECT_EQ(model->Pose()[model->Data().FindBone("arm_r")].rotation, NO_ROTATION);
}

TEST_F(Skeleton, FallingBodiesDriveTheirBones) {
    Step(3);
    // Stops the clip, so that only the bodies move the bones from here on.
    dino->GetComponent<ClipPlayer>()->SetEnabled(false);
    for (Body* body : dino->GetComponentsInChildren<Body>()) body->SetKinematic(false);
    // Tilts the hips so that the body topples over and does not just sink.
    dino->Find("Hips")->Rotate({0.f, 0.f, 70.f});
    StepSeconds(0.4f);
    const Matrix4& skin = model->SkinMatrix(model->Data().FindBone("head"));
    // Takes the point 0.5 above the head's pivot, which is the socket's offset, through the bone's
    // skin matrix and then into the world. It must meet the Head object, which shows that the
    // drawn bone follows its body.
    const Vector3 crown = dino->TransformPoint(TransformPoint(skin, Pivot("head") + Vector3(0.f, 0.5f, 0.f)));
    EXPECT_LT(Distance(crown, dino->Find("Head")->Position()), 1e-3f);
    EXPECT_LT(crown.y, 2.7f);
}

}  // namespace
}  // namespace engine
