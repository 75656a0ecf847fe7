/*
 * Reads an MP4 file picture by picture and converts those to be shown to RGBA. It keeps one
 * decoded picture in hand, `upcoming`, so that the time of the next one is known before it is
 * needed. AdvanceTo moves that picture to `shown`, decodes the one after it and repeats until the
 * next is not yet due; only the last one passed is converted. Times count from the first picture,
 * whatever timestamp the file gives it.
 */
#include "engine/video/video_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::int64_t MAX_VIDEO_PIXELS = 4096 * 2304;
// Bounds how long one step can take, whatever times the file claims.
constexpr int MAX_PICTURES_AT_ONCE = 30;
// The converter writes whole vector registers, also at the end of the last row.
constexpr std::size_t CONVERTER_SLACK = 256;

}  // namespace

VideoReader::VideoReader(const std::filesystem::path& file, Vector2Int largest, Vector2Int fitIn)
    : largest(largest), fitIn(fitIn) {
    AVFormatContext* opened = nullptr;
    // The prefix makes FFmpeg take the rest as a plain path, even if it has a colon that would
    // look like a protocol.
    const std::string address = "file:" + file.string();
    Ffmpeg::Check(ffmpeg.avformat_open_input(&opened, address.c_str(), ffmpeg.av_find_input_format("mp4"), nullptr));
    container.reset(opened);
    OpenDecoder();
    // Refuses by the size that the file states, before anything is decoded; ConvertShown checks
    // the size of the pictures themselves.
    CheckSize(decoder->width, decoder->height);
    DecodeUpcoming();
    if (!hasUpcoming) throw std::runtime_error("The video has no pictures");
    firstTime = SecondsOf(upcoming->best_effort_timestamp);
}

// With pictures at 0, 0.04 and 0.08, a time of 0.05 passes the first two, converts the second and
// leaves the third upcoming. If none is due, `picture` is not written.
void VideoReader::AdvanceTo(double seconds) {
    int passed = 0;
    for (; hasUpcoming && passed < MAX_PICTURES_AT_ONCE; ++passed) {
        const double due = *UpcomingTime();
        if (due > seconds) break;
        shownTime = due;
        shownUntil = due + SecondsOf(upcoming->pkt_duration);
        // Moving a frame overwrites the target without releasing it, so the old picture has to be
        // let go first.
        ffmpeg.av_frame_unref(shown.get());
        ffmpeg.av_frame_move_ref(shown.get(), upcoming.get());
        DecodeUpcoming();
    }
    if (passed > 0) ConvertShown();
}

std::optional<double> VideoReader::UpcomingTime() const {
    if (!hasUpcoming) return std::nullopt;
    return SecondsOf(upcoming->best_effort_timestamp) - firstTime;
}

void VideoReader::OpenDecoder() {
    const AVCodec* codec = nullptr;
    stream = Ffmpeg::Check(ffmpeg.av_find_best_stream(container.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0));
    decoder.reset(ffmpeg.avcodec_alloc_context3(codec));
    Ffmpeg::Check(ffmpeg.avcodec_parameters_to_context(decoder.get(), container->streams[stream]->codecpar));
    // Set before the codec is opened, so that the decoder itself refuses larger pictures.
    decoder->max_pixels = MAX_VIDEO_PIXELS;
    Ffmpeg::Check(ffmpeg.avcodec_open2(decoder.get(), codec, nullptr));
}

// EAGAIN means that the decoder needs more packets before it can give a picture, and one packet
// need not be enough.
void VideoReader::DecodeUpcoming() {
    int result = 0;
    while ((result = ffmpeg.avcodec_receive_frame(decoder.get(), upcoming.get())) == AVERROR(EAGAIN)) FeedDecoder();
    hasUpcoming = result != AVERROR_EOF;
    if (hasUpcoming) Ffmpeg::Check(result);
}

void VideoReader::FeedDecoder() {
    ffmpeg.av_packet_unref(packet.get());
    const int result = ffmpeg.av_read_frame(container.get(), packet.get());
    if (result == AVERROR_EOF) {
        // An empty packet tells the decoder that the file has ended. It then hands out the
        // pictures it still holds back, and after them reports the end itself.
        Ffmpeg::Check(ffmpeg.avcodec_send_packet(decoder.get(), nullptr));
        return;
    }
    Ffmpeg::Check(result);
    // Packets of other streams, such as sound, are dropped, and DecodeUpcoming asks for the next.
    if (packet->stream_index == stream) Ffmpeg::Check(ffmpeg.avcodec_send_packet(decoder.get(), packet.get()));
}

void VideoReader::ConvertShown() {
    const int width = shown->width;
    const int height = shown->height;
    CheckSize(width, height);
    const Vector2Int size = FittedSize(width, height);
    // The call reuses the old converter if the formats and sizes are the same and frees it
    // otherwise, so ownership is released to it and the result taken back.
    converter.reset(ffmpeg.sws_getCachedContext(converter.release(), width, height,
                                                static_cast<AVPixelFormat>(shown->format), size.x, size.y,
                                                AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!converter || std::max(width, height) > Image::MAX_SIDE) {
        throw std::runtime_error("The video's pictures have an unusable format");
    }
    const std::size_t bytes = std::size_t{4} * size.x * size.y;
    picture.width = size.x;
    picture.height = size.y;
    picture.pixels.resize(bytes + CONVERTER_SLACK);
    const std::array<std::uint8_t*, 4> planes{picture.pixels.data()};
    const std::array<int, 4> strides{4 * size.x};
    ffmpeg.sws_scale(converter.get(), shown->data, shown->linesize, 0, height, planes.data(), strides.data());
    // Cuts off the slack again, so that the picture holds exactly four bytes a pixel.
    picture.pixels.resize(bytes);
}

// Keeps the shape and never enlarges: 1920x1080 in 1280x1024 gives the scales 0.667 and 0.948, and
// the smaller makes it 1280x720. A very thin picture keeps at least one pixel each way.
Vector2Int VideoReader::FittedSize(int width, int height) const {
    if (fitIn.x <= 0 || fitIn.y <= 0 || (width <= fitIn.x && height <= fitIn.y)) return {width, height};
    const double scale = std::min(static_cast<double>(fitIn.x) / width, static_cast<double>(fitIn.y) / height);
    return {std::max(1, static_cast<int>(std::lround(width * scale))),
            std::max(1, static_cast<int>(std::lround(height * scale)))};
}

// Compares short side with short and long with long, so a limit of 1920x1080 also admits
// 1080x1920. A limit of zero admits any size.
void VideoReader::CheckSize(int width, int height) const {
    if (largest == Vector2Int{}) return;
    const auto [shorter, longer] = std::minmax(width, height);
    const auto [shortest, longest] = std::minmax(largest.x, largest.y);
    if (shorter <= shortest && longer <= longest) return;
    throw VideoRefused(fmt::format("The video's pictures of {}x{} are larger than {}x{}, either way up", width, height,
                                   largest.x, largest.y));
}

// A time base of 1/12800 makes 512 ticks 0.04 seconds.
double VideoReader::SecondsOf(std::int64_t ticks) const {
    return static_cast<double>(ticks) * av_q2d(container->streams[stream]->time_base);
}

}  // namespace engine
