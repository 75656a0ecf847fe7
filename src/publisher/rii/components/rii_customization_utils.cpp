/*
 * Writes the optional values of a remote layout onto scene objects, labels and images. ApplyLook
 * covers what elements have in common, and the image and text methods add their own parts. An
 * unset value leaves the element as it is, so records can be applied one over another and the
 * later one wins where it has a value. Pictures go through the image's RiiSpriteLoader, so they
 * may arrive later than the rest.
 */
#include "publisher/rii/components/rii_customization_utils.h"

#include "publisher/rii/components/rii_reward_texts.h"
#include "publisher/rii/components/rii_sprite_loader.h"

namespace game {

namespace {

constexpr int LARGEST_FONT_SIZE = 1000;
constexpr float WIDEST_OUTLINE = 0.2f;  // ems

}  // namespace

void RiiCustomizationUtils::ApplyLook(SceneObject& element, const RiiElementLook& look) {
    ApplyEnabled(element, look.is_enabled);
    ApplyTransform(element, look.transform);
    ApplyBackground(element, look.background);
}

void RiiCustomizationUtils::ApplyEnabled(SceneObject& element, std::optional<bool> isEnabled) {
    if (isEnabled) element.SetActive(*isEnabled);
}

void RiiCustomizationUtils::ApplyTransform(SceneObject& element, const RCRiiTransformConfigDTO& transform) {
    UiRect* rect = element.GetComponent<UiRect>();
    if (!rect) return;
    if (transform.anchor_min) rect->SetAnchorMin(*transform.anchor_min);
    if (transform.anchor_max) rect->SetAnchorMax(*transform.anchor_max);
    if (transform.pivot) rect->SetPivot(*transform.pivot);
    if (transform.size) rect->SetSizeDelta(*transform.size);
    if (transform.position) rect->SetAnchoredPosition(*transform.position);
}

void RiiCustomizationUtils::ApplyBackground(SceneObject& element, const RCRiiBackgroundConfigDTO& background) {
    UiImage* image = element.GetComponent<UiImage>();
    // The image may be null here: both calls skip it, and an object with just a label still gets
    // its border.
    ApplyColor(image, background.color);
    ApplyImage(image, background.image);
    if (Label* label = element.GetComponent<Label>(); label && background.border)
        label->SetOutlineColor(*background.border);
}

void RiiCustomizationUtils::ApplyColor(Graphic* graphic, const RCRiiColor& color) {
    if (graphic && color) graphic->SetColor(*color);
}

void RiiCustomizationUtils::ApplyImage(UiImage* image, const RiiImageSource& source, OnFailure onFailure) {
    if (!image || !source) return;
    RiiSpriteLoader& loader = RiiSpriteLoader::Of(*image);
    // Unset and empty differ: an unset source keeps the picture, an empty one removes it.
    if (source->empty()) return loader.ShowSprite(nullptr);
    // Holding the loader by reference works because the callback runs either within this call or
    // after a download that has found the loader still alive.
    loader.LoadSprite(*source, [&loader, onFailure](bool isLoaded) {
        if (!isLoaded && onFailure == OnFailure::ClearSprite) loader.ShowSprite(nullptr);
    });
}

void RiiCustomizationUtils::ApplyImageElement(UiImage* image, const RCRiiButtonElementConfigDTO& element) {
    if (!image) return;
    ApplyLook(image->Owner(), element);
    // Comes after the look because a new request stops an earlier download: the element's own
    // image wins over its background image.
    ApplyImage(image, element.image);
}

void RiiCustomizationUtils::ApplyText(Label* label, const std::optional<RCRiiTextConfigDTO>& config,
                                      std::string_view defaultCode) {
    if (!label || !config) return;
    // A literal text counts only without a code. If the chosen code has no translation, the label
    // keeps its present text.
    if (config->localization_code.empty() && !config->text.empty()) {
        label->SetText(config->text);
    } else {
        const std::string_view code = config->localization_code.empty() ? defaultCode : config->localization_code;
        label->SetText(GetLocalizedStringOrDefault(code, label->Text()));
    }
    ApplyTextStyle(*label, *config);
}

void RiiCustomizationUtils::ApplyTextStyle(Label& label, const RCRiiTextConfigDTO& config) {
    // At least 1, which also keeps the outline's division below away from a size of 0 set here.
    if (config.font_size) label.SetFontSize(static_cast<float>(Clamp(*config.font_size, 1, LARGEST_FONT_SIZE)));
    ApplyColor(&label, config.font_color);
    if (const std::optional<Alignment> alignment = ParseRiiAlignment(config.align)) label.SetAlignment(*alignment);
    if (config.max_lines) {
        label.SetWrap(true);
        label.SetTruncate(true);
    }
    // A font that cannot be found leaves the present one in place.
    if (Font* font = config.font.empty() ? nullptr : Resources::Load<Font>(config.font)) label.SetFont(font);
    if (config.border) label.SetOutlineColor(*config.border);
    // Turns the size into ems of the label's font, so it must follow the new font size. At font
    // size 40, a border of 2 gives 0.05, and one of 12 gives 0.3, cut to 0.2.
    if (config.border_size)
        label.SetOutlineWidth(std::min(std::abs(*config.border_size) / label.FontSize(), WIDEST_OUTLINE));
}

}  // namespace game
