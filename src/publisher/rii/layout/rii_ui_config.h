// How the remote configuration changes the look of the reward offers. Every value is optional: one that is absent,
// null or an empty text leaves the template as it was authored.
#pragma once

#include "publisher/rii/layout/rii_values.h"
#include "publisher/rii/rii_reward.h"

namespace game {

enum class AdButtonAction { None, Watch, Close, PopUp };
enum class AdType { None, Interstitial, Rewarded };

struct RCRiiTransformConfigDTO {
    std::optional<Vector2> size;  // this and the position count from the anchors
    std::optional<Vector2> position;
    std::optional<Vector2> anchor_min;
    std::optional<Vector2> anchor_max;
    std::optional<Vector2> pivot;

    RECORD(size, position, anchor_min, anchor_max, pivot);
};

struct RCRiiBackgroundConfigDTO {
    RiiImageSource image;
    RCRiiColor color;
    RCRiiColor border;  // of a label's outline

    RECORD(image, color, border);
};

// What any element of a view can be given.
struct RiiElementLook {
    std::optional<bool> is_enabled;
    RCRiiTransformConfigDTO transform;
    RCRiiBackgroundConfigDTO background;

    RECORD(is_enabled, transform, background);
};

struct RCRiiSpacingConfigDTO {
    std::optional<float> horizontal;
    std::optional<float> vertical;

    RECORD(horizontal, vertical);
};

struct RCRiiPaddingConfigDTO {
    std::optional<int> left, right, top, bottom;

    RECORD(left, right, top, bottom);
};

struct RCRiiRewardTextPatternDTO {
    QKRiiRewardType type = QKRiiRewardType::Empty;
    std::string localization_code;  // its text, if there is one, replaces the pattern
    std::string text_pattern;

    RECORD(type, localization_code, text_pattern);
};

struct RCRiiTextConfigDTO {
    std::string text;
    std::string localization_code;  // goes before `text`
    std::string text_pattern;       // of a reward's text
    std::vector<RCRiiRewardTextPatternDTO> patterns;
    std::optional<int> font_size;
    RCRiiColor font_color;
    std::string align;
    std::string font;
    RCRiiColor border;
    std::optional<float> border_size;  // in canvas units
    std::optional<int> max_lines;      // any number makes the label wrap and truncate

    RECORD(text, localization_code, text_pattern, patterns, font_size, font_color, align, font, border, border_size,
           max_lines);
};

struct RCRiiImageConfigDTO {
    RiiImageSource image_url;
    RCRiiColor tint_color;
    std::optional<bool> preserve_aspect;

    RECORD(image_url, tint_color, preserve_aspect);
};

struct RCRiiRewardIconConfigDTO {
    RiiImageSource soft_icon, hard_icon, skip_icon, remove_banner_icon, remove_ad_icon, custom_icon, lootbox_icon,
        empty_icon;

    RECORD(soft_icon, hard_icon, skip_icon, remove_banner_icon, remove_ad_icon, custom_icon, lootbox_icon, empty_icon);
};

// A part of a button or a timer.
struct RCRiiButtonElementConfigDTO : RiiElementLook {
    RiiImageSource image;
    std::optional<RCRiiTextConfigDTO> text;
    std::optional<std::vector<QKRiiRewardType>> visible_for;

    DERIVED_RECORD(RiiElementLook, image, text, Keyed("visibleFor", visible_for));
};

struct RCRiiRewardIconElementConfigDTO : RiiElementLook {
    std::optional<RCRiiRewardIconConfigDTO> reward_icon;

    DERIVED_RECORD(RiiElementLook, Keyed("rewardIcon", reward_icon));
};

struct RCRiiTimerConfigDTO {
    std::optional<int> duration_sec;  // not read: the native part gives the length
    std::string format;               // not read
    std::string localization_code;
    std::string text_pattern;  // {0} is the code's text and {1} the seconds
    RCRiiColor text_color, background_color, line_color, border_color;
    RCRiiButtonElementConfigDTO text_element, background_element, line_element, border_element;

    RECORD(duration_sec, format, localization_code, text_pattern, text_color, background_color, line_color,
           border_color, Keyed("textElement", text_element), Keyed("backgroundElement", background_element),
           Keyed("lineElement", line_element), Keyed("borderElement", border_element));
};

struct RCRiiButtonConfigDTO {
    RiiImageSource icon_top, icon_middle, icon_bottom;
    std::optional<RCRiiTextConfigDTO> title, text, text_reward;
    std::optional<RCRiiRewardIconConfigDTO> reward_icon;
    RCRiiRewardIconElementConfigDTO reward_icon_element;
    RCRiiButtonElementConfigDTO icon_top_element, icon_middle_element, icon_bottom_element;
    RCRiiButtonElementConfigDTO title_element, text_element, text_reward_element;
    std::optional<bool> interactable;
    // These two are not optional: a button that is configured without them does nothing.
    AdButtonAction type = AdButtonAction::None;
    AdType ad_type = AdType::None;

    RECORD(Keyed("iconTop", icon_top), Keyed("iconMiddle", icon_middle), Keyed("iconBottom", icon_bottom), title, text,
           Keyed("textReward", text_reward), Keyed("rewardIcon", reward_icon),
           Keyed("rewardIconElement", reward_icon_element), Keyed("iconTopElement", icon_top_element),
           Keyed("iconMiddleElement", icon_middle_element), Keyed("iconBottomElement", icon_bottom_element),
           Keyed("titleElement", title_element), Keyed("textElement", text_element),
           Keyed("textRewardElement", text_reward_element), interactable, type, ad_type);
};

// A child of a row. Of its five kinds of settings, it takes those of its own component.
struct RCRiiBlockConfigDTO : RiiElementLook {
    std::string id;    // its name and its present index among its siblings: "Button[2]"
    std::string type;  // not read
    std::optional<int> position;
    std::optional<RCRiiTextConfigDTO> text;
    std::optional<RCRiiImageConfigDTO> image;
    std::optional<RCRiiButtonConfigDTO> button;
    std::optional<RCRiiTimerConfigDTO> timer;
    std::optional<RCRiiRewardIconConfigDTO> reward_icon;

    DERIVED_RECORD(RiiElementLook, id, type, position, text, image, button, timer, reward_icon);
};

// A child of a view's content root.
struct RCRiiRowConfigDTO {
    std::string id;  // as that of a block
    std::optional<int> position;
    std::optional<bool> is_enabled;
    std::optional<float> height;
    RCRiiTransformConfigDTO transform;
    RCRiiSpacingConfigDTO spacing;
    RCRiiPaddingConfigDTO padding;
    std::string align;
    std::optional<bool> layout_enabled;
    std::optional<bool> child_control_width;
    std::optional<bool> child_control_height;
    std::vector<RCRiiBlockConfigDTO> blocks;

    RECORD(id, position, is_enabled, height, transform, spacing, padding, align, layout_enabled, child_control_width,
           child_control_height, blocks);
};

// One view.
struct RCRiiUiCustomizationDTO {
    std::vector<RCRiiRowConfigDTO> rows;
    RCRiiSpacingConfigDTO spacing;
    RCRiiBackgroundConfigDTO background;
    RCRiiTransformConfigDTO transform;
    std::string align;
    std::optional<bool> layout_enabled;
    RCRiiBlockConfigDTO common;  // for every block that is listed, before its own

    RECORD(rows, spacing, background, transform, align, layout_enabled, common);
};

struct RCRiiUiConfigDTO {
    int pause_game_when_popup_full = 1;
    RCRiiUiCustomizationDTO popup;
    RCRiiUiCustomizationDTO icon;
    RCRiiUiCustomizationDTO notif;
    RCRiiUiCustomizationDTO skip_notif;

    RECORD(pause_game_when_popup_full, popup, icon, notif, skip_notif);
};

}  // namespace game
