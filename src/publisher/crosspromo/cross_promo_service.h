#pragma once

#include "publisher/crosspromo/cross_promo_catalog.h"

namespace engine {
class Button;
class VideoPlayer;
}  // namespace engine

namespace game {

// Plays the creatives of the promoted games in turn, one at a time, and reports their shows and clicks.
class CrossPromoService : public Object {
public:
    static constexpr std::string_view TAG = "[CrossPromo]";

    static CrossPromoService& Instance();

    // Fetches the catalogue, once a launch.
    void Init();
    bool IsAvailable() const { return GetNextReadyLine() != nullptr; }
    // The one after the line shown last, in a circle; none when nothing can be shown. Lines last for the launch.
    const CrossPromoResponseLine* GetNextReadyLine() const;

    // Activates the box and plays the line in it, once. Any of the three parts missing is a fault of the box.
    void Show(SceneObject* box, Button* button, VideoPlayer* player, const CrossPromoResponseLine& line);
    void Hide();
    // Sets the line's creative aside for the launch, and drops it from the cache unless it was only too large.
    void OnVideoPlayerError(VideoPlayer& player, const std::string& message);

private:
    std::string ReasonNotToPlay() const;
    void Play(const CrossPromoResponseLine& line);
    void ReportShow();
    bool IsDueForReport(const CrossPromoResponseLine& line);
    Routine TrackImpression(std::string url);
    void Click();
    Routine FollowClick(CrossPromoResponseLine line);

    CrossPromoCatalog catalog;
    bool _wasInitialized = false;
    bool _isClickProcessing = false;
    int _currentLine = -1;
    std::string _skadData;                           // the answer to the last impression
    std::map<std::string, double> _lastReportTimes;  // by external id, in real seconds

    Handle<SceneObject> _sceneObject;
    Handle<Button> _crossPromoButton;
    Handle<VideoPlayer> _videoPlayer;
};

}  // namespace game
