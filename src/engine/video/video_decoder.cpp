/*
 * Shares one mutex between the caller, who opens files and takes pictures, and a thread that
 * decodes them. Open and Close only change the request and count `generation` up; the thread
 * notices the new number, reopens its reader and from then on fills `ready` up to its limit. Work
 * done for an older generation is thrown away. Picture memory circulates from the reader through
 * `ready` to the caller and back by way of `spares`.
 */
#include "engine/video/video_decoder.h"

#include "engine/video/video_reader.h"

namespace engine {
namespace {

// Enough to bridge a frame in which the thread is slow, without holding many large pictures.
constexpr std::size_t PICTURES_AHEAD = 2;

}  // namespace

VideoDecoder::VideoDecoder(bool waitsForPictures)
    : waitsForPictures(waitsForPictures), thread([this](const std::stop_token& stop) { Run(stop); }) {}

void VideoDecoder::Open(std::filesystem::path newFile, Vector2Int newLargest, Vector2Int newFitIn) {
    const std::lock_guard lock(mutex);
    ++generation;
    file = std::move(newFile);
    largest = newLargest;
    fitIn = newFitIn;
    DropReady();
    // A placeholder until the file is open: it tells HasAllDueBy and IsOverAt that pictures are
    // still to come.
    upcomingTime = 0.0;
    failure = nullptr;
    wanted = 0.0;
    takenUntil = 0.0;
    changed.notify_all();
}

void VideoDecoder::Close() {
    const std::lock_guard lock(mutex);
    ++generation;
    file.reset();
    DropReady();
    upcomingTime.reset();
    failure = nullptr;
    changed.notify_all();
}

std::optional<Image> VideoDecoder::TakeDueBy(double seconds) {
    std::unique_lock lock(mutex);
    wanted = seconds;
    std::optional<Image> latest;
    while (true) {
        // With pictures ready for 0.04 and 0.08 and a time of 0.1, the first goes to the spares
        // and the second is returned.
        for (; !ready.empty() && ready.front().time <= seconds; ready.pop_front()) {
            if (latest) spares.push_back(std::move(*latest));
            latest = std::move(ready.front().picture);
            takenUntil = ready.front().until;
        }
        // There may be room in `ready` again, and `wanted` has moved, so the thread has to look
        // anew.
        changed.notify_all();
        if (failure) std::rethrow_exception(failure);
        if (!waitsForPictures || HasAllDueBy(seconds)) return latest;
        changed.wait(lock);
    }
}

bool VideoDecoder::IsOverAt(double seconds) {
    const std::lock_guard lock(mutex);
    // A failure also leaves no upcoming time, so it has to be told apart from a regular end.
    return file && !failure && ready.empty() && !upcomingTime && seconds >= takenUntil;
}

void VideoDecoder::Recycle(Image&& spent) {
    const std::lock_guard lock(mutex);
    spares.push_back(std::move(spent));
}

void VideoDecoder::DropReady() {
    for (Decoded& decoded : ready) spares.push_back(std::move(decoded.picture));
    ready.clear();
}

// Called once TakeDueBy has removed what is due, so a picture still in `ready` is a later one, and
// none before it is missing.
bool VideoDecoder::HasAllDueBy(double seconds) const {
    return !ready.empty() || !upcomingTime || *upcomingTime > seconds;
}

void VideoDecoder::Run(const std::stop_token& stop) {
    std::unique_ptr<VideoReader> reader;
    std::uint64_t asked = 0;
    std::unique_lock lock(mutex);
    const auto hasWork = [&] {
        return asked != generation || (reader && upcomingTime && ready.size() < PICTURES_AHEAD);
    };
    // The wait also ends on a stop request, and may then still report work, hence the second
    // check.
    while (changed.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        if (asked != generation) {
            asked = generation;
            Reopen(lock, asked, reader);
        } else {
            DecodeNext(lock, asked, *reader);
        }
    }
}

void VideoDecoder::Reopen(std::unique_lock<std::mutex>& lock, std::uint64_t asked,
                          std::unique_ptr<VideoReader>& reader) {
    // Copied under the lock, because Open may replace them while the file is being opened.
    const std::optional<std::filesystem::path> next = file;
    const Vector2Int limit = largest;
    const Vector2Int shrinkTo = fitIn;
    std::vector<Image> unneeded;
    // After Close the spare memory is let go, and freed outside the lock so that the caller is not
    // held up.
    if (!next) unneeded.swap(spares);
    lock.unlock();
    reader.reset();
    unneeded.clear();
    std::exception_ptr reason;
    try {
        if (next) reader = std::make_unique<VideoReader>(*next, limit, shrinkTo);
    } catch (const std::exception&) {
        reason = std::current_exception();
    }
    lock.lock();
    // The request changed meanwhile. Run sees that too and replaces this reader before using it.
    if (asked != generation) return;
    if (reader) upcomingTime = reader->UpcomingTime();
    if (reason) {
        failure = reason;
        upcomingTime.reset();
    }
    changed.notify_all();
}

void VideoDecoder::DecodeNext(std::unique_lock<std::mutex>& lock, std::uint64_t asked, VideoReader& reader) {
    // hasWork made sure that there is an upcoming time. If that is 1.0 and `wanted` is 3.0, the
    // reader skips towards 3.0; if `wanted` is 0.5, it decodes the picture for 1.0 ahead of time.
    const double time = std::max(*upcomingTime, wanted);
    if (!spares.empty()) {
        reader.Picture() = std::move(spares.back());
        spares.pop_back();
    }
    lock.unlock();
    std::exception_ptr reason;
    std::optional<double> nextTime;
    try {
        reader.AdvanceTo(time);
        nextTime = reader.UpcomingTime();
    } catch (const std::exception&) {
        reason = std::current_exception();
    }
    Decoded decoded{std::move(reader.Picture()), reader.ShownTime(), reader.ShownUntil()};
    lock.lock();
    // The memory is kept even when the picture is of no use.
    if (asked != generation || reason) {
        spares.push_back(std::move(decoded.picture));
    } else {
        ready.push_back(std::move(decoded));
    }
    if (asked != generation) return;
    if (reason) failure = reason;
    // Empty after a failure as well, which leaves the thread idle until the next Open or Close.
    upcomingTime = nextTime;
    changed.notify_all();
}

}  // namespace engine
