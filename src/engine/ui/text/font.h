#pragma once

#include <string>
#include <vector>

#include "engine/object/handle.h"
#include "engine/resources/asset.h"

namespace engine {

class FontFace;

// A typeface of the system, and how much it is emboldened. Characters that it lacks come from its fallbacks, and
// after those from DejaVu Sans, which also stands in for a file that cannot be read.
class Font final : public Asset {
public:
    static constexpr std::string_view FOLDER = "fonts";

    struct Choice {
        FontFace* face = nullptr;  // null only when no font at all can be read
        float weight = 0;
    };

    // "main": the font of labels that name none.
    static Font& Default();

    // Labels that are already shaped follow a change when their text next changes.
    std::vector<Handle<Font>> fallbacks;

    Choice Choose(char32_t character) const;

private:
    void OnLoaded() override;

    std::string file;  // below the system's font folder
    float weight = 0;  // in ems, added to each side of a stroke

    FontFace* face = nullptr;

    AUTHORED(Font, Asset, file, weight, fallbacks);
};

}  // namespace engine
