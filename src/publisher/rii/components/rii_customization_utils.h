#pragma once

#include "engine/ui/ui.h"
#include "publisher/rii/layout/rii_ui_config.h"

namespace game {

// Applies the records of a remote layout to elements. What is not set, and an element that is missing, is skipped.
class RiiCustomizationUtils {
public:
    enum class OnFailure { KeepSprite, ClearSprite };

    static void ApplyLook(SceneObject& element, const RiiElementLook& look);
    static void ApplyEnabled(SceneObject& element, std::optional<bool> isEnabled);
    static void ApplyTransform(SceneObject& element, const RCRiiTransformConfigDTO& transform);
    static void ApplyBackground(SceneObject& element, const RCRiiBackgroundConfigDTO& background);
    static void ApplyColor(Graphic* graphic, const RCRiiColor& color);

    static void ApplyImage(UiImage* image, const RiiImageSource& source, OnFailure onFailure = OnFailure::KeepSprite);
    static void ApplyImageElement(UiImage* image, const RCRiiButtonElementConfigDTO& element);

    // The text is that of the config's code, or else its literal text, or else that of `defaultCode`.
    static void ApplyText(Label* label, const std::optional<RCRiiTextConfigDTO>& config,
                          std::string_view defaultCode = {});
    static void ApplyTextStyle(Label& label, const RCRiiTextConfigDTO& config);
};

}  // namespace game
