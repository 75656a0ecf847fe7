#pragma once

#include <initializer_list>

#include "core/game.h"

namespace game {

// Authored and remote data may name a resource by its full asset path, with this folder and a file extension.
inline constexpr std::string_view ASSET_PRE_PATH = "Assets/Resources/";

// The key of the content index that such a path stands for. A plain key stays as it is.
inline std::string ToResourcePath(std::string_view assetPath, std::string_view prePath,
                                  std::initializer_list<std::string_view> extensions) {
    std::string path = Replace(assetPath, prePath, "");
    for (std::string_view extension : extensions) path = Replace(path, extension, "");
    return path;
}

}  // namespace game
