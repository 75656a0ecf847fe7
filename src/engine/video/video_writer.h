#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/image.h"

namespace engine {

// Encodes pictures into a small H.264 MP4 file. Every step throws std::runtime_error when it fails.
class VideoWriter {
public:
    // The sides must be even.
    VideoWriter(const std::filesystem::path& file, int width, int height, int framesPerSecond);
    ~VideoWriter();

    // The picture must have the video's size. Its alpha is ignored.
    void Add(const Image& picture);
    // The file is playable only after this.
    void Finish();

private:
    struct Encoder;

    std::unique_ptr<Encoder> encoder;
};

}  // namespace engine
