#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/image.h"

namespace engine {

class VideoReader;

// Reads videos on a thread of its own, a few pictures ahead of the one on screen, so that a picture costs the frame
// loop no more than taking it, however large the file's pictures or however many of them fall due at once. Opening
// and closing never wait for the thread; destroying it does, until the picture in hand is done.
class VideoDecoder {
public:
    // With `waitsForPictures`, TakeDueBy waits until the thread has the pictures due, so that a run whose clock
    // follows the frames repeats exactly; otherwise a picture that is not ready in time is skipped.
    explicit VideoDecoder(bool waitsForPictures);

    // Reads this file from its start, in place of any other. Pictures that fit in `largest` neither upright nor on
    // their side are refused (zero: any size that the engine can show); those larger than `fitIn` are shrunk.
    void Open(std::filesystem::path file, Vector2Int largest, Vector2Int fitIn);
    void Close();

    // The latest picture due by this time, unless it was taken before; the ones before it are dropped. Throws what
    // the reader threw, as VideoReader says, when the file cannot be played.
    std::optional<Image> TakeDueBy(double seconds);
    // Whether the last picture has been taken and has had its time on screen.
    bool IsOverAt(double seconds);
    // Gives back the memory of a picture taken, to hold a later one.
    void Recycle(Image&& spent);

private:
    struct Decoded {
        Image picture;
        double time = 0.0;   // seconds from the start
        double until = 0.0;  // when the next one is due
    };

    // The thread's own steps. Each is called and returns with the lock held, and lets go of it while it works.
    void Run(const std::stop_token& stop);
    void Reopen(std::unique_lock<std::mutex>& lock, std::uint64_t asked, std::unique_ptr<VideoReader>& reader);
    void DecodeNext(std::unique_lock<std::mutex>& lock, std::uint64_t asked, VideoReader& reader);

    void DropReady();
    // Whether every picture due by this time has been taken or is waiting to be.
    bool HasAllDueBy(double seconds) const;

    const bool waitsForPictures;
    std::mutex mutex;
    std::condition_variable_any changed;
    // What the thread is asked to read; each Open and Close counts up.
    std::uint64_t generation = 0;
    std::optional<std::filesystem::path> file;
    Vector2Int largest{};
    Vector2Int fitIn{};
    // What it has read of that.
    std::deque<Decoded> ready;           // in the order of their times
    std::optional<double> upcomingTime;  // of the next picture to decode; none after the last
    std::exception_ptr failure;
    double wanted = 0.0;  // the time last asked for, which the thread skips ahead to when it falls behind
    double takenUntil = 0.0;
    std::vector<Image> spares;  // so that a steady video allocates nothing
    std::jthread thread;        // last, so that it ends before the rest goes
};

}  // namespace engine
