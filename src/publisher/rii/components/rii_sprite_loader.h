#pragma once

#include "core/game.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"

namespace game {

// Gives the image on its object the pictures that a remote layout names, and owns the one that it downloaded.
// The last request wins, however late an earlier download ends.
class RiiSpriteLoader : public Component {
public:
    // Hears whether there was such a picture. When there was not, the image is as it was.
    using Callback = std::function<void(bool isLoaded)>;

    static RiiSpriteLoader& Of(UiImage& image) { return image.Owner().GetOrAddComponent<RiiSpriteLoader>(); }

    void ShowSprite(Sprite* sprite);
    // A shipped sprite is shown at once; a download goes on even while the object is inactive.
    void LoadSprite(std::string_view source, Callback onDone);

private:
    static Routine LoadSpriteFromUrl(Handle<RiiSpriteLoader> loader, std::string url, Callback onDone);
    bool ShowDownload(const std::string& bytes);
    UiImage& Target() const { return *Handle(Owner().GetComponent<UiImage>()); }

    RoutineId download{};
    std::unique_ptr<Texture> downloaded;

    AUTHORED(RiiSpriteLoader, Component);
};

}  // namespace game
