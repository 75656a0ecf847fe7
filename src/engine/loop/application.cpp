/*
 * Brings the engine up, loads the first scene, passes on pauses and takes everything down again.
 * Start() checks its files before it opens anything and leaves one empty scene, which Boot() needs
 * before it loads a real one. Quit() tells the components and then shares Reset(), which needs the
 * store open while the scenes go and puts the globals back last, this one's settings and pause
 * flag included.
 */
#include "engine/loop/application.h"

#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/math/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "engine/time/clock.h"

namespace engine {

namespace {

struct ApplicationState {
    ApplicationSettings settings;
    Object lifetime;
    bool isPaused = false;
};

Global<ApplicationState> application;

// Filled while statics are initialised, so it is made on first use.
auto& StartUpHooks() {
    static std::vector<std::pair<StartUpHook::When, void (*)()>> hooks;
    return hooks;
}

void RunStartUpHooks(StartUpHook::When moment) {
    for (const auto& [when, function] : StartUpHooks()) {
        // Guarded one by one, so a hook that fails is logged and the rest still run.
        if (when == moment) Guarded(function);
    }
}

void RequireFile(const std::filesystem::path& file) {
    // An empty path means that no file was asked for. The contents are read only to prove that
    // they can be.
    if (!file.empty() && !ReadWholeFile(file)) throw std::runtime_error("cannot read " + file.string());
}

}  // namespace

StartUpHook::StartUpHook(When when, void (*function)()) {
    StartUpHooks().emplace_back(when, function);
}

void Application::Start(ApplicationSettings settings) {
    if (settings.contentFolders.empty()) settings.contentFolders = ShippedContentFolders();
    if (!std::filesystem::is_directory(settings.contentFolders.front())) {
        throw std::runtime_error("the game's content is not at " + settings.contentFolders.front().string());
    }
    RequireFile(settings.configFile);
    RequireFile(settings.nativeFile);

    Store::Open(settings.dataFolder);
    Resources::Mount(settings.contentFolders);
    Random::Seed(settings.seed);
    Screen::Resize(settings.screenSize.x, settings.screenSize.y);
    if (settings.isHeadless) {
        // The clock starts from the same moment in every headless run, so dates do not depend on
        // the day of the run.
        Clock::UseVirtualTime(DateTime::FromParts({.year = 2026, .hour = 12}));
    } else {
        Audio::Open(AudioOutput::Device);
    }
    // Moved only now, as the lines above still read the local, but before the first scene, so that
    // Settings() is right from there on.
    application->settings = std::move(settings);
    Scenes::CreateFirst();
}

void Application::Boot(std::string_view sceneName) {
    RunStartUpHooks(StartUpHook::When::BeforeFirstScene);
    if (!(sceneName.empty() ? Scenes::Load(0) : Scenes::Load(sceneName))) {
        throw std::runtime_error("there is no scene to start with");
    }
    // Ends one frame and applies the scene requests as the next would, so that the first scene is
    // in place for the hooks below.
    Scenes::EndFrame();
    Scenes::ApplyRequests();
    RunStartUpHooks(StartUpHook::When::AfterFirstScene);
}

// A paused program may never get another frame, so what the components store now is saved now.
void Application::SetPaused(bool isPaused) {
    if (std::exchange(application->isPaused, isPaused) == isPaused) return;
    // The finger may lift while no input arrives, so its touch is ended here; the game sees the Up
    // at the next BeginFrame().
    if (isPaused) Input::PostPointerUp();
    Audio::SetPaused(isPaused);
    Lifecycle::SendPause(isPaused);
    OnPauseChanged.Raise(isPaused);
    Store::Flush();
    Store::CommitFrame();
}

bool Application::IsPaused() {
    return application->isPaused;
}

void Application::Quit() {
    Lifecycle::SendQuit();
    Reset();
}

void Application::Reset() {
    // Goes first, so that what components store while they are destroyed is still committed below.
    Scenes::DestroyAll();
    // With no scene left to show a notice in, only the log can tell that the last write failed.
    Store::OnTrouble().Clear();
    // Warnings are dropped while the log is off.
    Log::SetEnabled(true);
    Store::CommitFrame();
    Store::Close();
    Resources::UnloadAll();
    GlobalBase::ResetAll();
}

const ApplicationSettings& Application::Settings() {
    return application->settings;
}

std::vector<std::filesystem::path> Application::ShippedContentFolders() {
    const auto share =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/brindlemoor";
    return {share / "content", share / "baked"};
}

std::string_view Application::Version() {
    return BRINDLEMOOR_VERSION;
}

Object* Application::Lifetime() {
    return &application->lifetime;
}

}  // namespace engine
