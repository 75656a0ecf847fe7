/*
 * Gives access to FFmpeg through one table of function pointers, and to its objects through owning
 * pointers. The first Ffmpeg::Get() fills the table member by member and throws if a function
 * cannot be found, so a table that exists is complete. FfmpegOwned frees its object through the
 * same table, by the overload of FfmpegRelease for the object's type.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace engine {

// FFmpeg's functions, looked up when the first video is opened. Linking its hundred libraries instead would cost
// every start about 60 ms and 28 MB.
struct Ffmpeg {
    // Throws std::runtime_error when FFmpeg is not installed.
    static const Ffmpeg& Get();
    // Passes a result through, and throws std::runtime_error with FFmpeg's reason when it is an error.
    static int Check(int result);

// Takes the member's type from FFmpeg's own declaration, so calls are checked like direct ones,
// and its value from Find. `decltype` does not evaluate the name, so nothing has to be linked for
// it.
#define FFMPEG_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
    FFMPEG_FUNCTION(av_find_best_stream);
    FFMPEG_FUNCTION(av_find_input_format);
    FFMPEG_FUNCTION(av_frame_alloc);
    FFMPEG_FUNCTION(av_frame_free);
    FFMPEG_FUNCTION(av_frame_get_buffer);
    FFMPEG_FUNCTION(av_frame_make_writable);
    FFMPEG_FUNCTION(av_frame_move_ref);
    FFMPEG_FUNCTION(av_frame_unref);
    FFMPEG_FUNCTION(av_interleaved_write_frame);
    FFMPEG_FUNCTION(av_log_set_level);
    FFMPEG_FUNCTION(av_packet_alloc);
    FFMPEG_FUNCTION(av_packet_free);
    FFMPEG_FUNCTION(av_packet_rescale_ts);
    FFMPEG_FUNCTION(av_packet_unref);
    FFMPEG_FUNCTION(av_read_frame);
    FFMPEG_FUNCTION(av_strerror);
    FFMPEG_FUNCTION(av_write_trailer);
    FFMPEG_FUNCTION(avcodec_alloc_context3);
    FFMPEG_FUNCTION(avcodec_find_encoder);
    FFMPEG_FUNCTION(av_opt_set);
    FFMPEG_FUNCTION(avcodec_free_context);
    FFMPEG_FUNCTION(avcodec_open2);
    FFMPEG_FUNCTION(avcodec_parameters_from_context);
    FFMPEG_FUNCTION(avcodec_parameters_to_context);
    FFMPEG_FUNCTION(avcodec_receive_frame);
    FFMPEG_FUNCTION(avcodec_receive_packet);
    FFMPEG_FUNCTION(avcodec_send_frame);
    FFMPEG_FUNCTION(avcodec_send_packet);
    FFMPEG_FUNCTION(avformat_alloc_output_context2);
    FFMPEG_FUNCTION(avformat_close_input);
    FFMPEG_FUNCTION(avformat_free_context);
    FFMPEG_FUNCTION(avformat_new_stream);
    FFMPEG_FUNCTION(avformat_open_input);
    FFMPEG_FUNCTION(avformat_write_header);
    FFMPEG_FUNCTION(avio_closep);
    FFMPEG_FUNCTION(avio_open);
    FFMPEG_FUNCTION(sws_freeContext);
    FFMPEG_FUNCTION(sws_getCachedContext);
    FFMPEG_FUNCTION(sws_scale);
#undef FFMPEG_FUNCTION

private:
    // The members are set before this body runs, so the function can already be called. FFmpeg's
    // own log is silenced; errors surface through Check instead.
    Ffmpeg() {
        av_log_set_level(AV_LOG_QUIET);
    }
    static void* Find(const char* name);
};

// unique_ptr does not call these for null. The functions that take a pointer's address also set
// that pointer to null, which here reaches only the parameter's copy.
struct FfmpegRelease {
    void operator()(AVCodecContext* codec) const { Ffmpeg::Get().avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { Ffmpeg::Get().av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { Ffmpeg::Get().av_packet_free(&packet); }
    void operator()(SwsContext* converter) const { Ffmpeg::Get().sws_freeContext(converter); }
    void operator()(AVFormatContext* container) const;
};

template <class T>
using FfmpegOwned = std::unique_ptr<T, FfmpegRelease>;

}  // namespace engine
