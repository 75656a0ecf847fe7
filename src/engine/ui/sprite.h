#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/resources/asset.h"
#include "engine/ui/drawing/sprite_atlas.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Texture;

// A picture for the interface: an SVG or PNG file of the content or the baked folder, or one made in play.
// An SVG is drawn anew for the size at which it is shown. Its root element gives the native size, and may give the
// borders that do not stretch: data-slice="left top right bottom", or one number for all four.
class Sprite final : public Asset {
public:
    // Paths start at the content's root: "icons/coin", "icons/theme/panel", "portraits/fish".
    static constexpr std::string_view FOLDER = "";

    // "portraits/units/dino_2" is a picture of that model. Those under creatures/ need only their name.
    static std::unique_ptr<Asset> Provide(std::string_view path);

    Vector2 NativeSize() const;
    const Margins& Borders() const { return borders; }
    bool IsSliced() const { return borders != Margins(); }
    // Where to find the picture with at least `density` pixels to each of its units, as far as it has them.
    TextureRegion Region(float density);

private:
    struct Rendition {
        int sharpness = 0;  // the density in half octaves
        TextureRegion region;
    };

    bool Load(const ResourceFile& file) override;
    bool ReadSvg(std::string document);
    void SetImage(const Image& image);
    Image Draw(float density) const;

    Vector2 nativeSize{0};
    Margins borders;
    // One of these three is the source.
    std::string svg;
    Image bitmap;
    Handle<Texture> texture;
    std::vector<Rendition> renditions;

    AUTHORED(Sprite, Asset);
};

}  // namespace engine
