#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/video/video_clip.h"

namespace engine {

class Texture;
class VideoDecoder;

// Plays the pictures of an MP4 file into a texture, on unscaled time, and stops when it is disabled. A UiImage on the
// same object shows them. A video's sound track is not played. The file is read on a thread of its own; in a window,
// pictures that are not ready in time are skipped.
class VideoPlayer : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER;

    // Each is raised from the frame loop, never inside Play(); a handler may start another video.
    Event<VideoPlayer&> OnStarted;                    // the first picture of a play from the beginning is out
    Event<VideoPlayer&> OnEnded;                      // also at the end of each lap of a loop
    Event<VideoPlayer&, const std::string&> OnError;  // a missing or bad file; the player has stopped

    VideoPlayer();
    ~VideoPlayer() override;

    // Stops, and plays this file from now on in place of the authored clip.
    void SetFile(std::filesystem::path path);
    bool IsLooping() const { return loop; }
    void SetLooping(bool value) { loop = value; }
    // Files whose pictures fit in this size neither upright nor on their side raise OnError. Zero, as it starts:
    // any that the engine can show. Takes effect at the next Play() from the beginning.
    void SetLargestPicture(Vector2Int size) { largestPicture = size; }
    // Whether the last OnError was for pictures larger than that, in a file that may be sound.
    bool WasRefused() const { return wasRefused; }

    // Resumes after Pause(), and otherwise starts from the beginning. Does nothing while inactive or disabled.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    float Position() const { return position; }  // seconds

    // Holds the latest picture, also after the end; black before the first.
    Texture& Output() const { return *output; }

private:
    enum class State { Stopped, Playing, Paused };

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }
    // Whether the first picture came out.
    bool Advance();
    const std::filesystem::path& File() const { return clip ? clip->File() : file; }

    Handle<VideoClip> clip;
    bool loop = false;
    bool playOnEnable = false;
    bool setsWidth = false;  // of its UiRect, so that the picture keeps its shape at any height

    std::filesystem::path file;
    Vector2Int largestPicture{};
    State state = State::Stopped;
    float position = 0.0f;
    bool isOpen = false;      // the file is being read from its start
    bool hasPicture = false;  // of the file open
    bool wasRefused = false;
    std::unique_ptr<VideoDecoder> decoder;  // from the first play on
    std::unique_ptr<Texture> output;

    AUTHORED(VideoPlayer, Component, clip, loop, playOnEnable, setsWidth);
};

}  // namespace engine
