/*
 * Loads a clip by noting the path of its MP4 file, and fails if there is none.
 */
#include "engine/video/video_clip.h"

namespace engine {

REGISTER(VideoClip);

bool VideoClip::Load(const ResourceFile& file) {
    const std::filesystem::path* found = file.File(".mp4");
    if (!found) {
        file.Fault("has no MP4 file");
        return false;
    }
    video = *found;
    return true;
}

}  // namespace engine
