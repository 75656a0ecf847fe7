#pragma once

#include "engine/audio/wave_file.h"
#include "engine/resources/asset.h"

namespace engine {

// A baked sound: "effects/take_key", "music/fish". Loading one reads only its length, so it is cheap to refer to
// many; the samples are read when the clip is first heard.
class AudioClip : public Asset {
public:
    static constexpr std::string_view FOLDER = "sounds";

    float Length() const { return wave.Seconds(); }
    const WaveFile& Wave() const { return wave; }

    // Frees the samples, as soon as no source plays them. The clip stays usable and reads them again when needed.
    void Unload();

private:
    bool Load(const ResourceFile& file) override;

    WaveFile wave;

    AUTHORED(AudioClip, Asset);
};

}  // namespace engine
