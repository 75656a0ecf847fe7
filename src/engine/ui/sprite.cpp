/*
 * Loads a picture from an SVG or PNG file, or renders a portrait of a model, and hands out a
 * texture region for the density at which it is shown. SVG text and small bitmaps are kept as
 * sources, from which Region draws one rendition per density step and remembers it. Larger bitmaps
 * and portraits have one texture for every density.
 */
#include "engine/ui/sprite.h"

#include <sstream>

#include "engine/render/mesh.h"
#include "engine/render/portrait.h"
#include "engine/render/render_texture.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

constexpr std::string_view PORTRAIT_FOLDER = "portraits/";
constexpr int PORTRAIT_SIDE = 320;
// An SVG drawn larger than the atlas takes gets a texture of its own, up to the size that every GPU takes.
constexpr float LARGEST_DRAWN_SIDE = 2048;

// Densities come in half octaves, so that a picture is never shrunk by more than the texture filter copes with.
int SharpnessOf(float density) {
    // Density 1 gives ceil(-0.1) = 0, and 1.5 gives ceil(1.07) = 2. Subtracting 0.1 lets a density
    // slightly above a step stay on it, and the floor of 1e-3 keeps the logarithm finite.
    return CeilToInt(2 * std::log2(std::max(density, 1e-3f)) - 0.1f);
}

std::vector<float> SvgRootNumbers(std::string_view document, std::string_view attribute) {
    // Without an "<svg", find returns npos; min turns that into an empty root, where substr would
    // otherwise throw.
    std::string_view root = document.substr(std::min(document.find("<svg"), document.size()));
    root = root.substr(0, root.find('>'));
    // The leading space keeps "width" from matching the end of "stroke-width".
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = root.find(opening);
    if (start == std::string_view::npos) return {};

    std::istringstream stream{std::string(root.substr(start + opening.size()))};
    // The classic locale reads a dot as the decimal point, whatever the global locale is.
    stream.imbue(std::locale::classic());
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

Texture& NewKeptTexture(const Image& image) {
    auto& texture = static_cast<Texture&>(Resources::Keep(std::make_unique<Texture>()));
    texture.SetMipmapped(true);
    texture.SetImage(image);
    return texture;
}

TextureRegion Placed(const Image& picture) {
    if (std::max(picture.width, picture.height) <= SpriteAtlas::LONGEST_SIDE) return SpriteAtlas::Add(picture);
    return {NewKeptTexture(picture)};
}

}  // namespace

REGISTER(Sprite);

std::unique_ptr<Asset> Sprite::Provide(std::string_view path) {
    if (!path.starts_with(PORTRAIT_FOLDER)) return nullptr;
    const std::string model(path.substr(PORTRAIT_FOLDER.size()));
    const Mesh* mesh = Resources::Load<Mesh>(model.find('/') == std::string::npos ? "creatures/" + model : model);
    if (!mesh) return nullptr;

    auto& picture = static_cast<RenderTexture&>(Resources::Keep(std::make_unique<RenderTexture>()));
    picture.Resize(PORTRAIT_SIDE, PORTRAIT_SIDE);
    DrawPortrait(*mesh, picture);
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = picture;
    return sprite;
}

Vector2 Sprite::NativeSize() const {
    return texture ? texture->NativeSize() : nativeSize;
}

TextureRegion Sprite::Region(float density) {
    if (svg.empty() && bitmap.pixels.empty()) return {texture};

    // A bitmap gains nothing above its own pixels, so it stops at 1, while an SVG of 64 by 32
    // units may reach 2048 / 64 = 32.
    const float highestDensity = svg.empty() ? 1 : LARGEST_DRAWN_SIDE / std::max(nativeSize.x, nativeSize.y);
    const int sharpness = SharpnessOf(std::min(density, highestDensity));
    const auto known = std::ranges::find(renditions, sharpness, &Rendition::sharpness);
    if (known != renditions.end()) return known->region;

    // Draws at the step's density and not the requested one, since later requests on that step
    // share the result: step 3 is 2.83. Rounding up can pass the highest density, hence the second
    // limit.
    const Image picture = Draw(std::min(std::exp2(static_cast<float>(sharpness) / 2), highestDensity));
    return renditions.emplace_back(Rendition{sharpness, Placed(picture)}).region;
}

bool Sprite::Load(const ResourceFile& file) {
    if (std::optional<std::string> document = file.ReadBytes(".svg")) {
        // A faulty SVG fails the load; the PNG is not tried in its place.
        if (ReadSvg(std::move(*document))) return true;
        file.Fault("a sprite's <svg> needs a width and a height, and one or four numbers in its data-slice");
        return false;
    }
    const std::string bytes = file.ReadBytes(".png").value_or("");
    const std::optional<Image> image =
        Image::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (!image) {
        file.Fault("is no SVG or PNG picture");
        return false;
    }
    SetImage(*image);
    return true;
}

bool Sprite::ReadSvg(std::string document) {
    const std::vector<float> width = SvgRootNumbers(document, "width");
    const std::vector<float> height = SvgRootNumbers(document, "height");
    std::vector<float> slice = SvgRootNumbers(document, "data-slice");
    // A single number serves all four sides, and a missing attribute means no borders.
    if (slice.size() <= 1) slice.assign(4, slice.empty() ? 0.0f : float{slice[0]});
    if (width.empty() || height.empty() || width[0] < 1 || height[0] < 1 || slice.size() != 4) return false;

    nativeSize = {width[0], height[0]};
    borders = {slice[0], slice[1], slice[2], slice[3]};
    svg = std::move(document);
    return true;
}

void Sprite::SetImage(const Image& image) {
    nativeSize = Vector2(image.width, image.height);
    if (std::max(image.width, image.height) <= SpriteAtlas::LONGEST_SIDE) {
        bitmap = image;
        return;
    }
    texture = NewKeptTexture(image);
}

Image Sprite::Draw(float density) const {
    if (!svg.empty()) {
        // Keeps the shorter side at one pixel or more: 200 by 10 units are drawn at 0.1 or above.
        const float leastDensity = 1 / std::min(nativeSize.x, nativeSize.y);
        if (std::optional<Image> drawn = Image::FromSvg(svg, std::max(density, leastDensity))) return std::move(*drawn);
        Log::Error("The sprite \"{}\" cannot be drawn", Path());
        return Image(1, 1);
    }
    Image reduced = bitmap;
    // Halves only while the result still has the requested density: 0.35 takes one halving and
    // 0.25 takes two.
    for (; density <= 0.5f && reduced.width > 1 && reduced.height > 1; density *= 2) reduced = reduced.Halved();
    return reduced;
}

}  // namespace engine
