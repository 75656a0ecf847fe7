/*
 * Joins a scene name between a fixed prefix and postfix into a texture path, and answers such a
 * path by rendering a copy of that scene once into a square texture. The request and the provider
 * share the two constants, so both ends change together. The provider returns null when the path
 * has another shape or the scene holds no preview controller.
 */
#include "meta/evolution/previews/preview_still.h"

#include "engine/input/screen.h"
#include "engine/scene/scene_copy.h"
#include "meta/evolution/previews/preview_scene_controller.h"

namespace game {

REGISTER(PreviewStill);

namespace {

// A still is shown at up to two fifths of the screen's width, and never drawn smaller than this.
constexpr int LEAST_STILL_SIDE = 320;
constexpr int LARGEST_STILL_SIDE = 1024;
constexpr Vector3 OUT_OF_LIVE_PREVIEWS_SIGHT{0.f, -500.f, 0.f};

}  // namespace

PreviewStill* PreviewStill::Of(const std::string& sceneName) {
    return Resources::Load<PreviewStill>(
        fmt::format("{}{}{}", STATIC_TEXTURE_PRE_PATH, sceneName, STATIC_TEXTURE_POSTFIX));
}

std::unique_ptr<Asset> PreviewStill::Provide(std::string_view path) {
    if (!path.starts_with(STATIC_TEXTURE_PRE_PATH) || !path.ends_with(STATIC_TEXTURE_POSTFIX)) return nullptr;
    path.remove_prefix(STATIC_TEXTURE_PRE_PATH.size());
    path.remove_suffix(STATIC_TEXTURE_POSTFIX.size());
    SceneObject* copy = CreateSceneCopy(path);
    Destroy(copy);
    auto* preview = copy ? copy->GetComponentInChildren<PreviewSceneController>() : nullptr;
    if (!preview) return nullptr;

    auto still = std::make_unique<PreviewStill>();
    // A width of 1000 gives 400; 600 gives 240, raised to 320; 3000 gives 1200, cut to 1024.
    const int side =
        std::clamp(CeilToInt(0.4f * static_cast<float>(Screen::Width())), LEAST_STILL_SIDE, LARGEST_STILL_SIDE);
    still->Resize(side, side);
    copy->SetPosition(OUT_OF_LIVE_PREVIEWS_SIGHT);
    preview->TakeStill(*copy, *still);
    return still;
}

}  // namespace game
