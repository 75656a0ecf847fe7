/*
 * Shows either a shipped sprite or a downloaded texture on one image. Both ways end in ShowSprite,
 * which stops a pending download and drops the old texture, so at most one picture is owned. A new
 * request stops the earlier one but leaves the current picture until the new one is ready.
 */
#include "publisher/rii/components/rii_sprite_loader.h"

#include "publisher/sdk/io/network_service.h"
#include "publisher/sdk/qk_ui_manager.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

namespace {

constexpr std::string_view RESOURCE_SCHEME = "res:";
constexpr float PICTURE_TIMEOUT = 10.f;  // seconds
constexpr int LONGEST_PICTURE_SIDE = 2048;

}  // namespace

void RiiSpriteLoader::ShowSprite(Sprite* sprite) {
    Routines::Stop(download);
    // The image must let go of the texture before it is freed below.
    Target().SetTexture(nullptr);
    Target().SetSprite(sprite);
    downloaded.reset();
}

void RiiSpriteLoader::LoadSprite(std::string_view source, Callback onDone) {
    Routines::Stop(download);
    if (source.starts_with("http:") || source.starts_with("https:")) {
        // The routine runs on the manager and may outlive this object, hence the handle and the
        // copied url.
        download =
            QKUiManager::Instance().StartRoutine(LoadSpriteFromUrl(this, std::string(source), std::move(onDone)));
        return;
    }
    // The scheme is optional: "res:icons/coin" and "icons/coin" load the same sprite.
    if (source.starts_with(RESOURCE_SCHEME)) source.remove_prefix(RESOURCE_SCHEME.size());
    Sprite* sprite = Resources::Load<Sprite>(source);
    if (sprite) ShowSprite(sprite);
    onDone(sprite != nullptr);
}

Routine RiiSpriteLoader::LoadSpriteFromUrl(Handle<RiiSpriteLoader> loader, std::string url, Callback onDone) {
    const NetworkTask request = NetworkService::GetAsByteArray(url, PICTURE_TIMEOUT);
    co_await request;
    // The object may have been destroyed during the wait; then the callback is not run.
    if (!loader) co_return;

    // Must be cleared first: ShowDownload calls ShowSprite, which would otherwise stop this very
    // routine.
    loader->download = {};
    const bool isLoaded = loader->ShowDownload(request.Answer());
    if (!isLoaded) {
        const std::string reason = request.Failed() ? request.Error() : "not a picture of a usable size";
        QuorKitDebug::LogError("Image load failed: " + reason + ", url: " + NetworkService::WithoutQuery(url));
    }
    onDone(isLoaded);
}

bool RiiSpriteLoader::ShowDownload(const std::string& bytes) {
    const std::vector<std::uint8_t> encoded(bytes.begin(), bytes.end());
    const std::optional<Image> picture = Image::Decode(encoded);
    // Checked before the image is touched, so a refused picture leaves the old one. A side of 2048
    // still passes.
    if (!picture || std::max(picture->width, picture->height) > LONGEST_PICTURE_SIDE) return false;

    ShowSprite(nullptr);
    // The image gets a bare pointer, so the texture stays owned here for as long as it is shown.
    downloaded = std::make_unique<Texture>();
    downloaded->SetImage(*picture);
    Target().SetTexture(downloaded.get());
    return true;
}

}  // namespace game
