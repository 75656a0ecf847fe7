#pragma once

#include "core/game.h"
#include "core/loading/resource_path.h"

namespace game {

class AudioLoader {
public:
    static constexpr std::string_view CHUNK_PRE_PATH = ASSET_PRE_PATH;
    static constexpr std::string_view MP3_EXTENSION = ".mp3";
    static constexpr std::string_view WAV_EXTENSION = ".wav";

    // None when there is no sound at the asset path.
    template <class T>
    static T* LoadObject(std::string_view assetPath) {
        return Resources::Load<T>(ToResourcePath(assetPath, CHUNK_PRE_PATH, {MP3_EXTENSION, WAV_EXTENSION}));
    }
};

}  // namespace game
