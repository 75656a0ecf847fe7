/*
 * Times the same crowd in the engine and on bare Bullet at three sizes, and prints one JSON line
 * for each size. SpawnWanderer builds a member from an object with a kinematic body and a child
 * with the trigger, and its CrowdWanderer moves it and counts enters. MeasureEngineCrowd starts
 * and quits the application itself, so no size inherits objects from the one before.
 */
#include "workbench/bench/crowd_benchmark.h"

#include <fmt/format.h>

#include "engine/physics/body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "workbench/bench/bare_crowd.h"

namespace workbench {
namespace {

using namespace engine;

class CrowdWanderer : public Component {
public:
    crowd::Walk walk;
    // Points to the counter local to MeasureEngineCrowd, which is still alive when
    // Application::Quit ends the run. It has to be set before the first frame.
    long* enters = nullptr;

private:
    void OnFixedUpdate() override { Owner().SetPosition(walk.Step()); }
    // A body that enters a trigger is reported to both, and only the trigger's side sees a solid.
    void OnTriggerEnter(Collider& other) override { *enters += other.IsTrigger() ? 0 : 1; }

    AUTHORED(CrowdWanderer, Component);
};

// As in the game, the layer matrix lets triggers meet bodies and not each other.
void SpawnWanderer(crowd::Walk walk, long& enters) {
    SceneObject& object = SceneObject::Create("Wanderer");
    object.SetLayer(FindLayer("Player").value());
    object.SetPosition(walk.position);
    object.AddComponent<Body>().SetKinematic(true);
    object.AddComponent<SphereCollider>().SetRadius(crowd::BODY_RADIUS);

    // The trigger sits on a child so that it can have a layer of its own and still follow the
    // body.
    SceneObject& senses = SceneObject::Create("Senses", &object);
    senses.SetLayer(FindLayer("Trigger").value());
    SphereCollider& trigger = senses.AddComponent<SphereCollider>();
    trigger.SetRadius(crowd::TRIGGER_RADIUS);
    trigger.SetTrigger(true);

    CrowdWanderer& wanderer = object.AddComponent<CrowdWanderer>();
    wanderer.walk = walk;
    wanderer.enters = &enters;
}

crowd::Result MeasureEngineCrowd(int size, const ApplicationSettings& settings) {
    Application::Start(settings);
    // With the fixed step as long as the frame, a frame brings one OnFixedUpdate and so one
    // Walk::Step, the same as BareCrowd::Frame.
    Time::SetFixedDelta(crowd::STEP);
    long enters = 0;
    // A walk depends only on its index and the crowd's size, so member i takes the same path here
    // as in BareCrowd.
    for (int i = 0; i < size; ++i) SpawnWanderer({i, size}, enters);
    const crowd::Result result = crowd::Measure(enters, [] { Application::RunFrame(crowd::STEP); });
    Application::Quit();
    return result;
}

}  // namespace

void RunCrowdBenchmark(const ApplicationSettings& settings) {
    for (const int size : {150, 1000, 5000}) {
        const crowd::Result whole = MeasureEngineCrowd(size, settings);
        const crowd::Result bare = crowd::MeasureBareCrowd(size);
        // Doubled braces print as single ones. The ratio is the engine's time over Bullet's: 3 ms
        // against 1.5 ms gives 2.00.
        fmt::print(R"({{"name":"crowd","count":{},"msPerFrame":{:.4f},"bareMsPerFrame":{:.4f},"ratio":{:.2f},)"
                   R"("enters":{},"bareEnters":{}}})"
                   "\n",
                   size, whole.msPerFrame, bare.msPerFrame, whole.msPerFrame / bare.msPerFrame, whole.enters,
                   bare.enters);
    }
}

}  // namespace workbench
