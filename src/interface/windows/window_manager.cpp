/*
 * Opens windows from templates registered by type and keeps those that are open in activeWindows.
 * A window leaves that list when its hide is requested here, or when its record reports that it
 * was destroyed. The same class hides all windows from view on request, plays transitions, and
 * asks for a rating.
 */
#include "interface/windows/window_manager.h"

#include "core/loading/template_loader.h"
#include "core/progress/custom_prefs.h"
#include "core/transitions/transition.h"
#include "engine/ui/ui.h"
#include "interface/hud/bars/value_bar.h"
#include "interface/windows/touch_manager.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(WindowManager);

void WindowManager::OnCreate() {
    TouchManager::OnDebug.Add(this, &WindowManager::TouchManager_OnDebug);
    CreateValueBars();
    ShowSavedCounts();
}

void WindowManager::ShowWindow(WindowType windowType, std::shared_ptr<BaseWindowInfo> windowInfo) {
    const BaseWindow* original = LoadTemplate(windowType);
    // Nothing is opened and no callback of the record runs when the type has no template or is
    // already active.
    if (!original || IsWindowActive(windowType)) return;

    const Handle<BaseWindow> window = Instantiate(*original, windowTransform);
    if (isNeedDisableUi) MakeInvisible(*window);
    if (!windowInfo) windowInfo = std::make_shared<BaseWindowInfo>();
    // Wraps the opener's own onHided, which runs first. A window that was hidden but not destroyed
    // stays on the list, where ShowHiddenWindow can find it. The manager is held by a handle, as
    // it may be gone by the time the hide completes.
    windowInfo->onHided = [self = Handle(this), window, openersStep = windowInfo->onHided](bool isDestroyed) {
        if (openersStep) Guarded([&] { openersStep(isDestroyed); });
        if (isDestroyed && self) self->Forget(window);
    };
    window->Show(std::move(windowInfo));
    activeWindows.push_back(window);
}

BaseWindow* WindowManager::LoadTemplate(WindowType windowType) const {
    const auto entry = std::ranges::find(windowsTemplatePaths, windowType, &WindowByType::windowType);
    // An unregistered type and an empty path both give null, which callers treat as having no such
    // window.
    if (entry == windowsTemplatePaths.end() || entry->windowPath.empty()) return nullptr;
    return TemplateLoader::LoadObject<BaseWindow>(entry->windowPath);
}

bool WindowManager::Forget(Handle<BaseWindow> window) {
    return std::erase(activeWindows, window) > 0;
}

void WindowManager::Hide(WindowType windowType, Action onComplete) {
    if (BaseWindow* window = GetActiveWindow(windowType)) {
        // Taken off the list before the animation starts, so GetActiveWindow no longer returns a
        // window that is on its way out. The later Forget from its record then finds nothing.
        Forget(window);
        window->Hide(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void WindowManager::HideAllActiveWindows() {
    // Walks a copy, because Forget changes the list during the loop. A window that has already
    // left the list by its turn is not hidden again.
    for (BaseWindow* window : ActiveWindows()) {
        if (Forget(window)) window->Hide();
    }
}

void WindowManager::ShowHiddenWindow(WindowType windowType) {
    if (BaseWindow* window = GetActiveWindow(windowType)) window->Show(nullptr);
}

BaseWindow* WindowManager::GetActiveWindow(WindowType windowType) const {
    for (BaseWindow* window : activeWindows) {
        if (window && window->GetWindowType() == windowType) return window;
    }
    return nullptr;
}

std::vector<BaseWindow*> WindowManager::ActiveWindows() const {
    std::vector<BaseWindow*> windows(activeWindows.begin(), activeWindows.end());
    // Handles of destroyed windows turn into null pointers and are dropped here.
    std::erase(windows, nullptr);
    return windows;
}

void WindowManager::ShowRateUs(std::function<void(bool)> callback) {
    if (CustomPrefs::HasKey(IS_RATE_US_SHOWED)) return callback(false);
    // Stored before anything is shown, so the player is asked once at most. Later calls answer
    // false.
    CustomPrefs::SetInt(IS_RATE_US_SHOWED, 1);
    const bool isStorePrompt = QuorKitController::ShowRateUsPopup();
    // The same conditions would make ShowWindow return without a word, and the callback would
    // never come. So they are checked here and answered at once.
    if (isStorePrompt || !LoadTemplate(WindowType::RateUs) || IsWindowActive(WindowType::RateUs)) return callback(true);

    auto info = std::make_shared<BaseWindowInfo>();
    info->onHided = [callback = std::move(callback)](bool) { callback(true); };
    ShowWindow(WindowType::RateUs, std::move(info));
}

void WindowManager::PlayTransition(Action shownCallback) {
    // Without a transition the callback runs immediately, so the caller's next step still happens.
    if (transition) {
        transition->Play(std::move(shownCallback));
    } else if (shownCallback) {
        shownCallback();
    }
}

void WindowManager::SetIsNeedDisableUi(bool isDisabled) {
    // A repeated call must stop here, or each open window would get a second CanvasGroup.
    if (std::exchange(isNeedDisableUi, isDisabled) == isDisabled) return;
    if (isDisabled) {
        for (BaseWindow* window : ActiveWindows()) MakeInvisible(*window);
    } else {
        // Removing the added groups brings the windows back, with no alpha to restore.
        for (CanvasGroup* group : std::exchange(invisibilityGroups, {})) Destroy(group);
    }
}

void WindowManager::MakeInvisible(BaseWindow& window) {
    // The debug screen stays visible while the rest of the interface is switched off.
    if (window.GetWindowType() == WindowType::DebugScreen) return;
    auto& group = window.Owner().AddComponent<CanvasGroup>();
    group.alpha = 0.f;
    invisibilityGroups.emplace_back(group);
}

Canvas& WindowManager::GetCanvas() const {
    return *canvas;
}

UiRect& WindowManager::CanvasRect() const {
    return canvas->GetRect();
}

void WindowManager::Validate(Faults& faults) const {
    for (const WindowByType& entry : windowsTemplatePaths) {
        const BaseWindow* window = LoadTemplate(entry.windowType);
        // A missing template is reported as well as one of the wrong type.
        faults.Require(window && window->GetWindowType() == entry.windowType,
                       Format("\"{0}\" must be a window of the type that it is registered for", entry.windowPath));
    }
    faults.Require(LoadTemplate(WindowType::FadeOutScreen) != nullptr,
                   "FadeOutScreen must be registered, as every change of scene fades through it");
    // DNK_BAR_INDEX is the last index, so the count is one more.
    faults.Require(valueBarTemplates.size() == DNK_BAR_INDEX + 1,
                   "valueBarTemplates are those of coins, tickets and DNA");
    faults.Require(valueControllers.size() == valueBarTemplates.size(), "each bar needs one of valueControllers");
    faults.Require(!chestValueBar || chestFlyValueUiController, "chestValueBar needs a chestFlyValueUiController");
}

}  // namespace game
