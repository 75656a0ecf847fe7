/*
 * Turns authored layer names and numbers into layer indices and bit masks. Names are resolved
 * through the map in the "Layers" asset, numbers are taken directly, and ReadLayer holds both to
 * the range 0 to 31. A mask is written back as numbers, which read in again without the asset.
 */
#include "engine/scene/layers.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace engine {

namespace {

class Layers : public Asset {
public:
    std::map<std::string, int, std::less<>> names;

    AUTHORED(Layers, Asset, names);
};
REGISTER(Layers);

}  // namespace

std::optional<int> FindLayer(std::string_view name) {
    const Layers* layers = Resources::Load<Layers>("Layers");
    if (!layers) return std::nullopt;
    const auto entry = layers->names.find(name);
    return entry == layers->names.end() ? std::nullopt : std::optional(entry->second);
}

void ReadLayer(int& layer, const Reader& reader) {
    int number = 0;
    if (reader.IsText()) {
        std::string name;
        ReadValue(name, reader);
        // An unknown name becomes -1, so it fails the same range test as a bad number, and layer
        // keeps the value it had.
        number = FindLayer(name).value_or(-1);
    } else {
        ReadValue(number, reader);
    }
    if (reader.Expect(number >= 0 && number < LAYER_COUNT, "a layer named in assets/Layers.json, or 0 to 31")) {
        layer = number;
    }
}

void ReadValue(LayerMask& mask, const Reader& reader) {
    mask = {};
    if (reader.Has("except")) {
        // If "water" is layer 4, {"except": ["water"]} reads as 0x10 and flips to 0xFFFFFFEF.
        ReadValue(mask, reader.Member("except"));
        mask = ~mask;
    } else if (reader.IsText() && reader.Node() == "all") {
        mask = LayerMask::All();
    } else if (reader.Expect(reader.IsList(), "a list of layers, \"all\" or {\"except\": [...]}")) {
        for (size_t i = 0; i < reader.Size(); ++i) {
            int layer = 0;
            ReadLayer(layer, reader.Element(i));
            mask = mask | LayerMask::Of(layer);
        }
    }
}

void WriteValue(const LayerMask& mask, const Writer& writer) {
    writer.BeginList();
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        if (mask.Contains(layer)) WriteValue(layer, writer.Append());
    }
}

}  // namespace engine
