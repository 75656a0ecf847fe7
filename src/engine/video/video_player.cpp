#include "engine/video/video_player.h"

#include <array>
#include <exception>
#include <utility>

#include "engine/input/screen.h"
#include "engine/loop/application.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_reader.h"

namespace engine {

REGISTER(VideoPlayer);

VideoPlayer::VideoPlayer() : output(std::make_unique<Texture>()) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetFile(std::filesystem::path path) {
    Stop();
    clip.Reset();
    file = std::move(path);
}

void VideoPlayer::Play() {
    if (IsActiveAndEnabled()) state = State::Playing;
}

void VideoPlayer::Pause() {
    if (IsPlaying()) state = State::Paused;
}

void VideoPlayer::Stop() {
    state = State::Stopped;
    position = 0.0f;
    if (std::exchange(isOpen, false)) decoder->Close();
}

void VideoPlayer::OnCreate() {
    constexpr std::array<std::uint8_t, 4> BLACK = {0, 0, 0, 255};
    output->SetPixels(1, 1, PixelFormat::Rgba, BLACK);
    if (UiImage* image = Owner().GetComponent<UiImage>()) image->SetTexture(output.get());
}

void VideoPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void VideoPlayer::OnLateUpdate() {
    if (!IsPlaying()) return;
    bool hasStarted = false;
    try {
        hasStarted = Advance();
    } catch (const std::exception& error) {
        Stop();
        wasRefused = dynamic_cast<const VideoRefused*>(&error) != nullptr;
        // The file's name alone: its folder can hold the user's name, and the message is logged and passed on.
        const std::string message =
            fmt::format("Cannot play the video \"{}\": {}", File().filename().string(), error.what());
        Log::Warning("{}", message);
        OnError.Raise(*this, message);
        return;
    }
    if (hasStarted) OnStarted.Raise(*this);
    if (!isOpen || !decoder->IsOverAt(position)) return;
    Stop();
    if (loop) Play();
    OnEnded.Raise(*this);
}

bool VideoPlayer::Advance() {
    if (isOpen) {
        position += Time::UnscaledDelta();
    } else {
        // Headless, the clock follows the frames, so a frame can wait for its picture without falling behind.
        if (!decoder) decoder = std::make_unique<VideoDecoder>(Application::Settings().isHeadless);
        // A picture larger than the screen shows no more there than one that fits it, and costs more to draw.
        decoder->Open(File(), largestPicture, Vector2Int(Screen::Size()));
        isOpen = true;
        hasPicture = false;
    }
    bool isFirst = false;
    if (std::optional<Image> picture = decoder->TakeDueBy(position)) {
        output->SwapImage(*picture);
        decoder->Recycle(std::move(*picture));
        isFirst = !std::exchange(hasPicture, true);
    }
    if (UiRect* rect = setsWidth ? Owner().GetComponent<UiRect>() : nullptr) {
        rect->SetWidth(rect->Height() * static_cast<float>(output->Width()) / static_cast<float>(output->Height()));
    }
    return isFirst;
}

}  // namespace engine
