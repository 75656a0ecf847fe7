#pragma once

#include "bake/baker.h"

namespace bake {

// Meshes, shades and skins the descriptions in content/models/. The format is in docs/engine/models.md.
class ModelBaker : public Baker {
public:
    std::string_view Folder() const override { return "models"; }
    std::string_view Extension() const override;
    int Version() const override { return 2; }

    std::string Describe(const Sources& sources, const std::string& name) const override;
    std::string Bake(const std::string& description) const override;
};

}  // namespace bake
