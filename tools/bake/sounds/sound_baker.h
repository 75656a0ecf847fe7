#pragma once

#include "bake/baker.h"

namespace bake {

// Synthesises WAV files: looping stereo music from a score, which is a file with "tracks", and a mono effect from any
// other. The file "band" holds the instruments and grooves that they share.
class SoundBaker : public Baker {
public:
    std::string_view Folder() const override { return "sounds"; }
    std::string_view Extension() const override { return ".wav"; }
    int Version() const override { return 1; }

    std::string Describe(const Sources& sources, const std::string& name) const override;
    std::string Bake(const std::string& description) const override;
};

}  // namespace bake
