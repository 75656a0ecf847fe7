/*
 * Turns RGBA pictures into H.264 packets in an MP4 file through FFmpeg. The constructor opens the
 * codec first, because the file's stream copies its parameters and the frame takes its size and
 * format. Add then converts each picture into one reused frame, sends it to the codec and writes
 * the packets that are ready. Finish comes last, to drain the codec and complete the file.
 */
#include "engine/video/video_writer.h"

#include <array>
#include <stdexcept>

#include "engine/video/ffmpeg.h"

namespace engine {

struct VideoWriter::Encoder {
    void OpenCodec(int width, int height, int framesPerSecond);
    void OpenFile(const std::filesystem::path& file);
    void PrepareFrame();
    // None asks for the pictures that the codec still holds back.
    void Encode(const AVFrame* picture);

    const Ffmpeg& ffmpeg = Ffmpeg::Get();
    FfmpegOwned<AVFormatContext> container;
    FfmpegOwned<AVCodecContext> codec;
    FfmpegOwned<SwsContext> converter;
    FfmpegOwned<AVFrame> frame{ffmpeg.av_frame_alloc()};
    FfmpegOwned<AVPacket> packet{ffmpeg.av_packet_alloc()};
};

void VideoWriter::Encoder::OpenCodec(int width, int height, int framesPerSecond) {
    const AVCodec* h264 = ffmpeg.avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!h264) throw std::runtime_error("FFmpeg has no H.264 encoder");
    codec.reset(ffmpeg.avcodec_alloc_context3(h264));
    codec->width = width;
    codec->height = height;
    // Times count in pictures: at 30 per second, a pts of 45 means 1.5 seconds.
    codec->time_base = {1, framesPerSecond};
    codec->framerate = {framesPerSecond, 1};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // MP4 keeps the codec's parameter sets in the file's header, not in the stream. The flag has
    // to be set before the codec opens.
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    ffmpeg.av_opt_set(codec->priv_data, "preset", "veryfast", 0);
    ffmpeg.av_opt_set(codec->priv_data, "crf", "24", 0);
    Ffmpeg::Check(ffmpeg.avcodec_open2(codec.get(), h264, nullptr));
}

void VideoWriter::Encoder::OpenFile(const std::filesystem::path& file) {
    // The prefix names the protocol, so that a colon in the path is not taken for one.
    const std::string address = "file:" + file.string();
    AVFormatContext* made = nullptr;
    Ffmpeg::Check(ffmpeg.avformat_alloc_output_context2(&made, nullptr, "mp4", address.c_str()));
    container.reset(made);
    AVStream* stream = ffmpeg.avformat_new_stream(made, nullptr);
    stream->time_base = codec->time_base;
    Ffmpeg::Check(ffmpeg.avcodec_parameters_from_context(stream->codecpar, codec.get()));
    Ffmpeg::Check(ffmpeg.avio_open(&made->pb, address.c_str(), AVIO_FLAG_WRITE));
    Ffmpeg::Check(ffmpeg.avformat_write_header(made, nullptr));
}

void VideoWriter::Encoder::PrepareFrame() {
    frame->width = codec->width;
    frame->height = codec->height;
    frame->format = codec->pix_fmt;
    frame->pts = 0;
    Ffmpeg::Check(ffmpeg.av_frame_get_buffer(frame.get(), 0));
    converter.reset(ffmpeg.sws_getCachedContext(nullptr, codec->width, codec->height, AV_PIX_FMT_RGBA, codec->width,
                                                codec->height, codec->pix_fmt, SWS_BILINEAR, nullptr, nullptr,
                                                nullptr));
}

void VideoWriter::Encoder::Encode(const AVFrame* picture) {
    Ffmpeg::Check(ffmpeg.avcodec_send_frame(codec.get(), picture));
    int result = 0;
    while ((result = ffmpeg.avcodec_receive_packet(codec.get(), packet.get())) == 0) {
        // One picture long, in the codec's time base. The stream's base may have changed when the
        // header was written: at 30 pictures per second and a base of 1/15360, this becomes 512
        // ticks.
        packet->duration = 1;
        ffmpeg.av_packet_rescale_ts(packet.get(), codec->time_base, container->streams[0]->time_base);
        Ffmpeg::Check(ffmpeg.av_interleaved_write_frame(container.get(), packet.get()));
    }
    // A picture may give no packet or several. EAGAIN means that the codec wants more input, EOF
    // that it is drained.
    if (result != AVERROR(EAGAIN) && result != AVERROR_EOF) Ffmpeg::Check(result);
}

VideoWriter::VideoWriter(const std::filesystem::path& file, int width, int height, int framesPerSecond)
    : encoder(std::make_unique<Encoder>()) {
    encoder->OpenCodec(width, height, framesPerSecond);
    encoder->OpenFile(file);
    encoder->PrepareFrame();
}

// Encoder is complete only in this source, and unique_ptr needs that to delete it.
VideoWriter::~VideoWriter() = default;

void VideoWriter::Add(const Image& picture) {
    AVFrame& frame = *encoder->frame;
    if (picture.width != frame.width || picture.height != frame.height) {
        throw std::runtime_error("The picture does not have the size of the video");
    }
    // The codec may still refer to the buffer of an earlier picture, which must not change under
    // it.
    Ffmpeg::Check(encoder->ffmpeg.av_frame_make_writable(&frame));
    const std::array<const std::uint8_t*, 4> planes{picture.pixels.data()};
    const std::array<int, 4> strides{4 * picture.width};
    encoder->ffmpeg.sws_scale(encoder->converter.get(), planes.data(), strides.data(), 0, picture.height, frame.data,
                              frame.linesize);
    encoder->Encode(&frame);
    ++frame.pts;
}

void VideoWriter::Finish() {
    encoder->Encode(nullptr);
    // The trailer is written through `pb`, so closing that has to wait.
    Ffmpeg::Check(encoder->ffmpeg.av_write_trailer(encoder->container.get()));
    Ffmpeg::Check(encoder->ffmpeg.avio_closep(&encoder->container->pb));
}

}  // namespace engine
