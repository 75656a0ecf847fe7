#pragma once

#include "core/game.h"
#include "engine/render/render_texture.h"

namespace game {

// The still picture of a preview scene: its first moment, drawn when it is first asked for.
class PreviewStill final : public RenderTexture {
public:
    // None when there is no such preview scene.
    static PreviewStill* Of(const std::string& sceneName);
    static std::unique_ptr<Asset> Provide(std::string_view path);

private:
    static constexpr std::string_view STATIC_TEXTURE_PRE_PATH = "Textures/PreviewState/";
    static constexpr std::string_view STATIC_TEXTURE_POSTFIX = "PreviewTexture";

    AUTHORED(PreviewStill, RenderTexture);
};

}  // namespace game
