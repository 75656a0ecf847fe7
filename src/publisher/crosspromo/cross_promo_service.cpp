/*
 * Offers the next ready line, plays its cached creative in a box that the caller lends, and sends
 * out the reports of shows and clicks. Init starts the fetch; until the catalogue is initialized,
 * GetNextReadyLine gives none and Show refuses. Show keeps the three parts and the line's index,
 * by which ReportShow, Click and OnVideoPlayerError later find their line. Hide lets the parts go
 * but keeps the index, so the turn goes on from there.
 */
#include "publisher/crosspromo/cross_promo_service.h"

#include "engine/net/browser.h"
#include "engine/net/http.h"
#include "engine/ui/ui.h"
#include "engine/video/video_player.h"
#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/io/file_service.h"
#include "publisher/sdk/io/network_service.h"
#include "publisher/sdk/qk_ui_manager.h"
#include "publisher/sdk/qk_utils.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

namespace {

constexpr std::string_view CATALOGUE_PLACE = "crosspromo";
constexpr float TRACKING_TIMEOUT = 5.f;  // seconds
// A creative shown again sooner, as one that ends at once is every few frames, is not reported again: nobody watches
// it that often, and each report is a request to a host of the promotion service's choosing.
constexpr double SECONDS_BETWEEN_REPORTS = 10.0;  // real time, for each creative
// No box is larger than its screen, and the boxes are laid out for screens of at most 1440x2960: larger pictures,
// either way up, are of use to none, and would only cost the time to decode them.
constexpr Vector2Int LARGEST_CREATIVE{1440, 2960};

Global<CrossPromoService> crossPromoService;

std::string NewClickId() {
    constexpr std::string_view ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string id(10, ' ');
    for (char& character : id) character = ALPHABET[QKUtils::RandomRange(0, static_cast<int>(ALPHABET.size()))];
    return id;
}

std::string StorePageOf(const CrossPromoResponseLine& line) {
    const bool isAmazon = QKUtils::GetQKStore() == QKStore::Amazon;
    const char* page =
        isAmazon ? "https://www.amazon.com/gp/mas/dl/android?p=" : "https://play.google.com/store/apps/details?id=";
    // Escaped because the id comes from the network and lands in a query.
    return page + Http::Escape(line.AppStoreId);
}

}  // namespace

CrossPromoService& CrossPromoService::Instance() {
    return *crossPromoService;
}

void CrossPromoService::Init() {
    // The flag is never cleared, so a second call starts no second fetch, even when the first one
    // failed.
    if (std::exchange(_wasInitialized, true)) return QuorKitDebug::Log("[CrossPromo] init was started earlier.");
    QKUiManager::Instance().StartRoutine(catalog.Fetch());
}

const CrossPromoResponseLine* CrossPromoService::GetNextReadyLine() const {
    if (!catalog.IsInitialized() || QKBridgeManager::IsAdsDisabled()) return nullptr;
    const int count = static_cast<int>(catalog.Lines().size());
    // Starts after the current line and comes round to it last, so a sole ready line is offered
    // again. With three lines and an index of 2 the order is 0, 1, 2; the initial -1 gives the
    // same order without a special case.
    for (int step = 1; step <= count; ++step) {
        const CrossPromoResponseLine& line = catalog.Lines()[(_currentLine + step) % count];
        if (line.IsReady()) return &line;
    }
    return nullptr;
}

void CrossPromoService::Show(SceneObject* box, Button* button, VideoPlayer* player,
                             const CrossPromoResponseLine& line) {
    if (!catalog.IsInitialized()) return QuorKitDebug::LogWarning("[CrossPromo] service not initialized.");
    if (!box || !button || !player) return QuorKitDebug::LogError("[CrossPromo][Show] Invalid arguments.");
    // Compares addresses, not contents: the line must be the catalogue's own, as GetNextReadyLine
    // hands it out, and a copy is refused.
    const auto found = std::ranges::find_if(catalog.Lines(), [&line](const auto& listed) { return &listed == &line; });
    if (found == catalog.Lines().end())
        return QuorKitDebug::LogWarning("[CrossPromo][Show] Cross promo line not found.");

    _sceneObject = box;
    _crossPromoButton = button;
    _videoPlayer = player;
    _currentLine = static_cast<int>(found - catalog.Lines().begin());
    _skadData.clear();
    _isClickProcessing = false;
    button->OnClick.Add(this, &CrossPromoService::Click);
    // Must come before ReasonNotToPlay, which would otherwise find a player that sits in the box
    // inactive. If a reason remains, the box stays up with nothing playing.
    box->SetActive(true);

    const std::string reason = ReasonNotToPlay();
    if (reason.empty()) return Play(line);
    QuorKitDebug::LogWarning("[CrossPromo][Show] Cannot Play VideoPlayer. Reason: " + reason);
    QKBridgeManager::TrackEvent({.name = "cross_error", .extra1 = "Show failed. " + reason});
}

std::string CrossPromoService::ReasonNotToPlay() const {
    std::string reason;
    // Gathers all the reasons that hold, not just the first. An enabled player under an inactive
    // parent gives only this one.
    if (!_videoPlayer->Owner().IsActiveInHierarchy()) reason += "SceneObject is not active in hierarchy; ";
    if (!_videoPlayer->Owner().IsActiveSelf()) reason += "SceneObject.activeSelf == false; ";
    if (!_videoPlayer->IsEnabled()) reason += "Component is disabled; ";
    return reason;
}

// The show is reported once its first picture is out: a file that cannot be played is no show.
void CrossPromoService::Play(const CrossPromoResponseLine& line) {
    _videoPlayer->OnStarted.Add(this, &CrossPromoService::ReportShow);
    _videoPlayer->SetLooping(false);
    _videoPlayer->SetLargestPicture(LARGEST_CREATIVE);
    _videoPlayer->SetFile(FileService::PathOf(line.GetLocalName()));
    _videoPlayer->Play();
}

void CrossPromoService::ReportShow() {
    const CrossPromoResponseLine& line = catalog.Lines()[_currentLine];
    if (!IsDueForReport(line)) return;
    QKBridgeManager::TrackEvent({.name = "cross_show", .extra1 = line.AppTitle, .extra2 = line.ExternalId});
    QuorKitDebug::Log("[CrossPromo] Show: " + line.AppTitle + " - " + line.ExternalId);
    if (line.HasCatalog) QKBridgeManager::TrackQuorCatalogueOffer(CATALOGUE_PLACE);
    QKUiManager::Instance().StartRoutine(TrackImpression(line.ImpressionUrl));
}

bool CrossPromoService::IsDueForReport(const CrossPromoResponseLine& line) {
    const double now = Time::RealNow();
    // Stores the time only for a new id; for a known one it leaves the old time to compare with.
    const auto [lastReport, isFirst] = _lastReportTimes.try_emplace(line.ExternalId, now);
    if (isFirst) return true;
    if (now - lastReport->second < SECONDS_BETWEEN_REPORTS) return false;
    // Moves only when a report goes out. With starts at 0, 4, 8 and 12 seconds, those at 0 and 12
    // are reported; if the dropped ones moved it too, a creative restarting every 4 seconds would
    // not be reported again.
    lastReport->second = now;
    return true;
}

// Takes the url by value, since the routine goes on after ReportShow has returned and a reference
// might outlive its string.
Routine CrossPromoService::TrackImpression(std::string url) {
    const NetworkTask request = NetworkService::Report(std::move(url), TRACKING_TIMEOUT);
    co_await request;
    if (request.Failed()) {
        QuorKitDebug::LogWarning("[CrossPromo] TrackImpression NetworkError: " + request.Error());
    } else {
        _skadData = request.Answer();
        QuorKitDebug::Log("[CrossPromo]: " + _skadData);
    }
}

void CrossPromoService::Click() {
    if (!_sceneObject || !_sceneObject->IsActiveSelf() || _isClickProcessing) return;
    const CrossPromoResponseLine& line = catalog.Lines()[_currentLine];
    QKBridgeManager::TrackEvent({.name = "cross_click", .extra1 = line.AppTitle, .extra2 = line.ExternalId});
    // A line with a catalogue ends here: its ClickUrl is not requested and no click id is made.
    if (line.HasCatalog) return QKBridgeManager::ShowQuorCatalogue(CATALOGUE_PLACE, line.CatalogParams);
    QKUiManager::Instance().StartRoutine(FollowClick(line));
}

// The box may move on to another line while the request is out; the page opened is that of the one clicked.
Routine CrossPromoService::FollowClick(CrossPromoResponseLine line) {
    _isClickProcessing = true;
    const std::string clickId = NewClickId();
    QKBridgeManager::TrackEvent({.name = "cross_click_id", .extra1 = clickId, .extra2 = line.ExternalId});
    // The id is joined with "&", so ClickUrl has to carry a query already.
    const NetworkTask request = NetworkService::GetAsString(line.ClickUrl + "&click_id=" + clickId, TRACKING_TIMEOUT,
                                                            NetworkService::Redirects::Ignore);
    co_await request;
    // The request's outcome is not looked at: a failed report still takes the player to the page.
    Browser::Open(line.ResultUrl.empty() ? StorePageOf(line) : line.ResultUrl);
    _isClickProcessing = false;
}

void CrossPromoService::Hide() {
    // Each handle is emptied as it is taken, so a second Hide finds nothing to do. The listeners
    // go too, or a button used for the next Show would call Click twice.
    if (const Handle button = std::exchange(_crossPromoButton, nullptr)) button->OnClick.Remove(this);
    if (const Handle player = std::exchange(_videoPlayer, nullptr)) {
        player->OnStarted.Remove(this);
        player->Stop();
    }
    if (const Handle box = std::exchange(_sceneObject, nullptr)) box->SetActive(false);
}

void CrossPromoService::OnVideoPlayerError(VideoPlayer& player, const std::string& message) {
    QuorKitDebug::LogError("[CrossPromo][OnVideoPlayerError] VideoPlayer error: " + message);
    // Only turns the box off; the handles and listeners stay until Hide.
    if (_sceneObject) _sceneObject->SetActive(false);
    QKBridgeManager::TrackEvent({.name = "cross_error", .extra1 = message});
    // Still -1 when no line has been shown, and then there is no creative to blame.
    if (_currentLine < 0) return;
    // Fetched again at the next launch, in case it was cut short on its way.
    const CrossPromoResponseLine& line = catalog.Lines()[_currentLine];
    if (!player.WasRefused()) FileService::Delete(FileService::PathOf(line.GetLocalName()));
    catalog.SetAside(line.ExternalId);
}

}  // namespace game
