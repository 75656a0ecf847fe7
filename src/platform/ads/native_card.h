#pragma once

#include "core/game.h"
#include "engine/ui/ui.h"

namespace game {

// What the stand-ins show where a phone would put a screen of its own over the game: an ad, or a notice.
// While it is up it takes every touch, and the game's time and sound stand still. There is one at a time.
class NativeCard : public Component {
public:
    using CloseCallback = std::function<void(bool wasWatchedToTheEnd)>;

    static bool IsUp() { return static_cast<bool>(current); }
    // `text` + "_title" and `text` + "_text" are keys of the localisation. Both give false when a card is up already.
    static bool ShowNotice(std::string_view text, std::string_view iconName);
    // Closes by itself after `seconds`, unless the player does so first.
    static bool ShowAd(std::string_view text, float seconds, CloseCallback onClosed);

private:
    static NativeCard& Open(std::string_view text, std::string_view iconName);
    static void HoldGame(bool isHeld);

    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool isPaused) override;
    void Close(bool wasWatchedToTheEnd);

    static inline Handle<NativeCard> current;

    Handle<Label> title;
    Handle<Label> body;
    Handle<UiImage> icon;
    Handle<SceneObject> progress;
    Handle<UiImage> progressFill;
    Handle<Label> progressText;
    Handle<Button> closeButton;

    std::optional<float> adSeconds;
    float secondsShown = 0.f;
    CloseCallback onClosed;

    AUTHORED(NativeCard, Component, title, body, icon, progress, progressFill, progressText, closeButton);
};

}  // namespace game
