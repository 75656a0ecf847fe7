// What happens in a frame, in order.
#include "engine/audio/audio.h"
#include "engine/audio/haptics.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/navigation/navigation.h"
#include "engine/net/http.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/rendering.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"

namespace engine {

namespace {

void RunPhysicsSteps() {
    while (Time::BeginFixedStep()) {
        Guarded(Physics::BeginStep);
        Lifecycle::Run(Hook::FixedUpdate);
        Guarded(Tweens::FixedUpdate);
        Guarded(Physics::Step);
        Time::EndFixedStep();
    }
    Physics::ShowBetweenSteps();
}

void RunUpdates() {
    Lifecycle::Run(Hook::Update);
}
void RunLateUpdates() {
    Lifecycle::Run(Hook::LateUpdate);
}

// Animators, video players and the like are components, and take their turn in the two updates.
constexpr void (*FRAME_STEPS[])() = {
    Input::BeginFrame,            // what came from outside
    Log::DeliverThreadMessages,   //
    Http::Update,                 //
    Scenes::ApplyRequests,        //
    Lifecycle::RunStarts,         // the simulation
    RunPhysicsSteps,              //
    EventSystem::Update,          //
    RunUpdates,                   //
    Tweens::Update,               //
    Routines::Step,               //
    Navigation::Update,           //
    RunLateUpdates,               //
    Canvas::UpdateAll,            // what the player sees, hears and feels
    ParticleSystem::UpdateAll,    //
    Audio::Update,                //
    Haptics::Update,              //
    Rendering::DrawFrame,         //
    Routines::StepEndOfFrame,     // tidying up
    Lifecycle::DestroyRequested,  //
    Scenes::EndFrame,             //
    Store::CommitFrame,           //
};

}  // namespace

void Application::RunFrame(float realDelta) {
    Time::BeginFrame(realDelta);
    for (const auto step : FRAME_STEPS) Guarded(step);
}

}  // namespace engine
