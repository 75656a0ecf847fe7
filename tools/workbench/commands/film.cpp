/*
 * Renders a scene to a video by stepping the game a fixed number of frames, capturing the screen
 * and handing the picture to the writer, until the asked length is reached.
 */
#include "engine/render/rendering.h"
#include "engine/video/video_writer.h"
#include "harness/drive/frame_meter.h"
#include "workbench/commands/commands.h"

namespace workbench {

int Film(const FilmOptions& options) {
    static constexpr int PICTURES_PER_SECOND = 30;
    static constexpr int FRAMES_PER_PICTURE = 2;

    engine::Application::Start({.screenSize = options.size});
    engine::Application::Boot(options.scene);
    std::filesystem::create_directories(std::filesystem::absolute(options.file).parent_path());
    engine::VideoWriter video(options.file, options.size.x, options.size.y, PICTURES_PER_SECOND);
    harness::FrameMeter frames;
    // The length is counted in pictures: 2.5 seconds make 75 pictures, and so 150 game frames.
    for (int picture = engine::RoundToInt(options.seconds * PICTURES_PER_SECOND); picture > 0; --picture) {
        frames.Step(FRAMES_PER_PICTURE);
        video.Add(engine::Rendering::CaptureScreen());
    }
    video.Finish();
    // Read before Quit, so errors logged during shutdown leave the exit code alone.
    const bool isClean = engine::Log::ErrorCount() == 0;
    engine::Application::Quit();
    return isClean ? 0 : 1;
}

}  // namespace workbench
