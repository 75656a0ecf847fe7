#pragma once

#include <filesystem>

#include "engine/resources/asset.h"

namespace engine {

// A shipped MP4 file. It is opened only when it plays.
class VideoClip : public Asset {
public:
    static constexpr std::string_view FOLDER = "videos";

    const std::filesystem::path& File() const { return video; }

private:
    bool Load(const ResourceFile& file) override;

    std::filesystem::path video;

    AUTHORED(VideoClip, Asset);
};

}  // namespace engine
