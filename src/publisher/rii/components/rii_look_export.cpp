/*
 * Reads the state of live elements into layout records, the reverse of what RiiCustomizationUtils
 * applies. ExportElement builds on ExportLook and adds ExportText for labels. Localisation codes
 * are not known here, so the components add them.
 */
#include "publisher/rii/components/rii_look_export.h"

namespace game {

RiiImageSource ExportResourcesPath(const Sprite* sprite) {
    // An empty path stands for no picture; applied again, it clears the image.
    return sprite ? sprite->Path() : "";
}

RiiElementLook ExportLook(const SceneObject& element) {
    // The object's own flag, whatever its parents' state.
    RiiElementLook look{.is_enabled = element.IsActiveSelf()};
    if (const auto* rect = element.GetComponent<UiRect>()) {
        // These values go by the order of the record's fields, so reordering those would mix them
        // up.
        look.transform = {rect->SizeDelta(), rect->AnchoredPosition(), rect->AnchorMin(), rect->AnchorMax(),
                          rect->Pivot()};
    }
    if (const auto* image = element.GetComponent<UiImage>()) {
        look.background = {.image = ExportResourcesPath(image->GetSprite()), .color = image->GetColor()};
    }
    return look;
}

RCRiiTextConfigDTO ExportText(const Label& label) {
    // The outline is kept in ems and goes back to the font's units: 0.05 at size 40 gives 2.
    return {.text = label.Text(),
            .font_size = RoundToInt(label.FontSize()),
            .font_color = label.GetColor(),
            .align = RiiAlignmentName(label.GetAlignment()),
            .font = label.GetFont().Path(),
            .border = label.OutlineColor(),
            .border_size = label.OutlineWidth() * label.FontSize()};
}

RCRiiButtonElementConfigDTO ExportElement(const Graphic* graphic) {
    if (!graphic) return {};
    RCRiiButtonElementConfigDTO element{ExportLook(graphic->Owner())};
    if (const auto* label = dynamic_cast<const Label*>(graphic)) element.text = ExportText(*label);
    return element;
}

}  // namespace game
