#pragma once

#include <map>
#include <string>

#include "bake/models/geometry.h"

namespace bake {

// A model's named colours, as sRGB from 0 to 1.
class Palette {
public:
    // Adds or replaces a name. The colour is read with `source`, which may be this palette.
    void Set(const std::string& name, const Field& color, const Palette& source) { colors[name] = source.Read(color); }
    // Takes every colour of `other` in place of its own.
    void Override(const Palette& other);

    // A name of the palette, or "#rrggbb".
    Vector3 Read(const Field& color) const;
    Vector3 ReadOr(const Field& color, Vector3 fallback) const { return color ? Read(color) : fallback; }

private:
    std::map<std::string, Vector3> colors;
};

}  // namespace bake
