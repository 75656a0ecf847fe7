/*
 * Finds FFmpeg's functions in its shared libraries at run time, turns its error codes into
 * exceptions and frees its containers.
 */
#include "engine/video/ffmpeg.h"

#include <dlfcn.h>

#include <array>
#include <stdexcept>
#include <string>

namespace engine {

const Ffmpeg& Ffmpeg::Get() {
    // A constructor that throws leaves the static unset, so the next call tries again.
    static const Ffmpeg functions;
    return functions;
}

int Ffmpeg::Check(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    Get().av_strerror(result, reason.data(), reason.size());
    throw std::runtime_error(reason.data());
}

// The versions are those of the headers. The other libraries are found through these two, which need them.
void* Ffmpeg::Find(const char* name) {
    // Opened once and kept open, since the function pointers found in them stay in use.
    static const std::array libraries = {
        dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_LAZY),
        dlopen("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR), RTLD_LAZY),
    };
    for (void* library : libraries) {
        if (void* function = library ? dlsym(library, name) : nullptr) return function;
    }
    throw std::runtime_error(std::string("FFmpeg is not installed, or lacks ") + name);
}

void FfmpegRelease::operator()(AVFormatContext* container) const {
    const Ffmpeg& ffmpeg = Ffmpeg::Get();
    // An input container has `iformat` set, and closing it closes its file too. An output's file
    // is closed first, while `pb` can still be reached.
    if (container->iformat) return ffmpeg.avformat_close_input(&container);
    ffmpeg.avio_closep(&container->pb);
    ffmpeg.avformat_free_context(container);
}

}  // namespace engine
