#pragma once

#include <filesystem>

#include "engine/render/image.h"
#include "engine/video/ffmpeg.h"

namespace engine {

// Decodes the pictures of an MP4 file, forwards. The file may come from outside: no other container is tried, since
// some of them name further files and addresses to read. Every step throws std::runtime_error for a bad file.
class VideoReader {
public:
    explicit VideoReader(const std::filesystem::path& file);

    // Moves on to the picture that shows at this time. False when that is still the same one.
    bool AdvanceTo(float seconds);
    const Image& Picture() const { return picture; }
    // Whether the last picture has had its time on screen.
    bool IsOverAt(float seconds) const { return !hasUpcoming && seconds >= shownUntil; }

private:
    void OpenDecoder();
    void DecodeUpcoming();
    void FeedDecoder();
    void ConvertShown();
    double SecondsOf(std::int64_t ticks) const;

    const Ffmpeg& ffmpeg = Ffmpeg::Get();
    FfmpegOwned<AVFormatContext> container;
    FfmpegOwned<AVCodecContext> decoder;
    FfmpegOwned<SwsContext> converter;
    FfmpegOwned<AVPacket> packet{ffmpeg.av_packet_alloc()};
    FfmpegOwned<AVFrame> shown{ffmpeg.av_frame_alloc()};
    FfmpegOwned<AVFrame> upcoming{ffmpeg.av_frame_alloc()};
    int stream = 0;
    bool hasUpcoming = false;
    double firstTime = 0.0;
    double shownUntil = 0.0;
    Image picture;
};

}  // namespace engine
