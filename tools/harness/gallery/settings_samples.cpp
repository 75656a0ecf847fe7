/*
 * Registers samples of the rating, settings and debug windows, which open over SampleScene through
 * WindowManager. The console sample also fills the log first.
 */
#include "harness/bot/peek.h"
#include "harness/gallery/window_sample.h"
#include "interface/debug/console_window.h"
#include "interface/settings/rate_us_window.h"
#include "interface/windows/window_manager.h"

namespace harness {

namespace {

void OpenRatingWithFourStars() {
    WindowManager::Instance().ShowWindow(WindowType::RateUs);
    Handle(Scenes::FindFirst<RateUsWindow>())->ChangeStar(3);
}

void OpenConsoleWithMessages() {
    Log::SetEnabled(true);
    Log::SetPrinting(false);
    // Called for its effect alone, ahead of the first message, so that the console is there to
    // receive them all.
    QKRConsole::Instance();
    Log::Info("The level is ready");
    // The same two-line warning is logged twice, which gives the console both a long message and a
    // repeated one.
    Log::Warning("No answer from the promotion service\nTimed out after 3 seconds");
    Log::Warning("No answer from the promotion service\nTimed out after 3 seconds");
    WindowManager::Instance().ShowWindow(WindowType::DebugScreen);
    BaseWindow& window = *Handle(WindowManager::Instance().GetActiveWindow(WindowType::DebugScreen));
    // The string must match the name of the window's field.
    Instantiate(*Peek<Handle<ConsoleWindow>>(window, "consoleWindowTemplate"), &window.Owner());
}

const WindowSamples SETTINGS_SAMPLES{
    {"rate_us", "SampleScene", OpenRatingWithFourStars},
    {"settings", "SampleScene", [] { WindowManager::Instance().ShowWindow(WindowType::SettingsWindow); }},
    {"debug", "SampleScene", [] { WindowManager::Instance().ShowWindow(WindowType::DebugScreen); }},
    {"debug_console", "SampleScene", OpenConsoleWithMessages},
};

}  // namespace

}  // namespace harness
