#pragma once

#include "core/game.h"
#include "engine/ui/ui.h"

namespace engine {
class VideoPlayer;
}

namespace game {

struct CrossPromoResponseLine;

// A box that shows a video of another game, or an in-play ad of the native part, and chooses anew every few seconds.
class CrossPromo : public Component {
public:
    static constexpr std::string_view Tag = "[QKPromo]";

    // The values of the configuration's inplay_type.
    enum class MediationType { CrossPromo, InPlay, Mediation, Disabled };

    // Starts the promotion service, if the configuration has a use for it.
    static void Init();
    static bool IsCrossPromoEnabled();

    // When there is nothing to show, the box stays empty until the next call.
    void Show();
    void Hide();
    // Whether a creative or an in-play ad is up in the box.
    bool IsShowingAnything() const;

private:
    // Each gives the seconds until the box is to choose again, or 0 when it shows nothing.
    int ShowMediated();
    int ShowTheBetter();
    int TryShowCrossPromo(const CrossPromoResponseLine* line);
    int TryShowInPlay();

    void Validate(Faults& faults) const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void VideoPlayer_OnEnded();
    void HideAds();
    void ShowInPlayBackdrop(bool isShown);
    Routine RefreshAfter(int seconds);

    Handle<UiRect> promoRect;  // on an object of its own, since it is switched off while there is no video
    Handle<UiImage> inPlayImage;
    Handle<Label> inPlayText;
    Handle<VideoPlayer> videoPlayer;
    Handle<Button> promoButton;

    RoutineId _refreshRoutine{};
    bool _isCrossPromoShown = false;

    AUTHORED(CrossPromo, Component, promoRect, inPlayImage, inPlayText, videoPlayer, promoButton);
};

}  // namespace game
