#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/math/math.h"
#include "engine/render/image.h"
#include "engine/video/ffmpeg.h"

namespace engine {

// Pictures larger than a reader is to take: the file itself may be sound.
struct VideoRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Decodes the pictures of an MP4 file, forwards. The file may come from outside: no other container is tried, since
// some of them name further files and addresses to read. Every step throws std::runtime_error for a bad file, and
// VideoRefused for pictures that fit in `largest` neither upright nor on their side (zero: any size that the engine
// can show).
// Pictures larger than `fitIn` are shrunk to fit in it, keeping their shape: no screen shows more of them.
class VideoReader {
public:
    explicit VideoReader(const std::filesystem::path& file, Vector2Int largest = {}, Vector2Int fitIn = {});

    // Moves on to the picture that shows at this time; the present one stays while none is due.
    void AdvanceTo(double seconds);
    Image& Picture() { return picture; }
    // When the picture after the present one is due; none after the last.
    std::optional<double> UpcomingTime() const;
    // When the present picture is due, and until when it shows.
    double ShownTime() const { return shownTime; }
    double ShownUntil() const { return shownUntil; }

private:
    void OpenDecoder();
    void DecodeUpcoming();
    void FeedDecoder();
    void ConvertShown();
    void CheckSize(int width, int height) const;
    Vector2Int FittedSize(int width, int height) const;
    double SecondsOf(std::int64_t ticks) const;

    const Ffmpeg& ffmpeg = Ffmpeg::Get();
    Vector2Int largest;
    Vector2Int fitIn;
    FfmpegOwned<AVFormatContext> container;
    FfmpegOwned<AVCodecContext> decoder;
    FfmpegOwned<SwsContext> converter;
    FfmpegOwned<AVPacket> packet{ffmpeg.av_packet_alloc()};
    FfmpegOwned<AVFrame> shown{ffmpeg.av_frame_alloc()};
    FfmpegOwned<AVFrame> upcoming{ffmpeg.av_frame_alloc()};
    int stream = 0;
    bool hasUpcoming = false;
    double firstTime = 0.0;
    double shownTime = 0.0;
    double shownUntil = 0.0;
    Image picture;
};

}  // namespace engine
