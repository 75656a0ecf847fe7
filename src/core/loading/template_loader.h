#pragma once

#include "core/game.h"
#include "core/loading/resource_path.h"

namespace game {

class TemplateLoader {
public:
    static constexpr std::string_view CHUNK_PRE_PATH = ASSET_PRE_PATH;
    static constexpr std::string_view TEMPLATE_EXTENSION = ".template";

    // The template at an asset path, or a component of its root. None when there is no such thing.
    template <class T>
    static T* LoadObject(std::string_view assetPath) {
        return Resources::Load<T>(ToResourcePath(assetPath, CHUNK_PRE_PATH, {TEMPLATE_EXTENSION}));
    }
};

}  // namespace game
