#pragma once

#include "engine/ui/drawing/quad_mesh.h"

namespace engine {

class FontFace;

// Keeps a distance field of each glyph that was drawn, so that one picture serves every size, weight and outline.
class GlyphAtlas {
public:
    // How far a field reaches beyond its glyph's edge, in ems.
    static constexpr float REACH = 0.25f;

    struct Entry {
        TextureRegion region;  // without a texture for a blank glyph
        Rect box;              // around the pen in ems, the reach included
    };

    static const Entry& Find(FontFace& face, unsigned glyph);
    // The field's value at a distance in ems outside the glyph.
    static float FieldValueAt(float distance) { return 0.5f - 0.5f * distance / REACH; }
};

}  // namespace engine
