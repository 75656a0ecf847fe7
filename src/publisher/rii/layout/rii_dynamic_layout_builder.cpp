/*
 * Rearranges an authored view by a remote layout and fills it with a reward. Present is the entry:
 * without rows it keeps the authored look, otherwise Build goes from the container to its rows and
 * their blocks. Both ways end in BindDefaults, which hands the button handler and the reward to
 * the components. ShowRemainingTime is separate and feeds the visible timers as time passes. Rows
 * and blocks that cannot be found are skipped, so a layout may name more than the view has.
 */
#include "publisher/rii/layout/rii_dynamic_layout_builder.h"

#include <limits>

#include "publisher/rii/components/customizable_timer.h"
#include "publisher/rii/components/rii_customization_utils.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

namespace {

// Ids go by the order of the moment, so moving one child renames those after it.
SceneObject* FindChildById(const SceneObject& parent, std::string_view id) {
    for (SceneObject* child : parent.Children()) {
        // The index is the place among the siblings, counted from the object's current order:
        // "Row[2]" fits a child named Row only while its index is 2.
        if (fmt::format("{0}[{1}]", child->Name(), child->SiblingIndex()) == id) return child;
    }
    return nullptr;
}

void ApplyLayoutGroup(LayoutGroup& layout, std::optional<bool> isEnabled, std::optional<float> spacing,
                      std::string_view align) {
    if (isEnabled) layout.SetEnabled(*isEnabled);
    if (spacing) layout.SetSpacing(*spacing);
    if (const std::optional<Alignment> alignment = ParseRiiAlignment(align)) layout.SetChildAlignment(*alignment);
}

Margins ToRectOffset(const RCRiiPaddingConfigDTO& padding, const Margins& fallback) {
    const auto side = [](std::optional<int> given, float current) {
        // Sides that are not given keep their present value: with 4 all round, a left of 8 gives
        // 8, 4, 4, 4.
        return given ? static_cast<float>(*given) : current;
    };
    return {side(padding.left, fallback.left), side(padding.top, fallback.top), side(padding.right, fallback.right),
            side(padding.bottom, fallback.bottom)};
}

void ApplyRow(SceneObject& row, const RCRiiRowConfigDTO& config) {
    RiiCustomizationUtils::ApplyEnabled(row, config.is_enabled);
    if (auto* line = row.GetComponent<HorizontalLayout>()) {
        ApplyLayoutGroup(*line, config.layout_enabled, config.spacing.horizontal, config.align);
        line->SetPadding(ToRectOffset(config.padding, line->Padding()));
        if (config.child_control_width) line->SetControlsWidth(*config.child_control_width);
        if (config.child_control_height) line->SetControlsHeight(*config.child_control_height);
    }
    // The element is added if the row has none, since the preferred height is kept there.
    if (config.height) row.GetOrAddComponent<LayoutElement>().SetPreferredHeight(config.height);
    RiiCustomizationUtils::ApplyTransform(row, config.transform);
    // The move comes last in the row, and the ids of later rows are looked up in the order it
    // leaves.
    if (config.position) row.SetSiblingIndex(*config.position);
}

void ApplyBlocks(const SceneObject& row, std::vector<RCRiiBlockConfigDTO> blocks, const RCRiiBlockConfigDTO& common) {
    // Ascending, so that placing one block does not push aside those already placed before it.
    // Blocks without a position go last in their given order: positions 2, none, 0 are handled as
    // 0, 2, none. The vector is a copy, so the customization keeps its own order.
    std::ranges::stable_sort(
        blocks, {}, [](const auto& block) { return block.position.value_or(std::numeric_limits<int>::max()); });
    for (const RCRiiBlockConfigDTO& block : blocks) {
        SceneObject* element = FindChildById(row, block.id);
        // Inactive components count too, so a layout can switch on a block that is hidden in the
        // authored view.
        auto* component = element ? element->GetComponentInChildren<CustomizableComponent>(Include::Inactive) : nullptr;
        if (!component) continue;
        if (block.position) element->SetSiblingIndex(*block.position);
        // The shared settings go first, so the block's own values override them.
        component->Apply(common);
        component->Apply(block);
    }
}

}  // namespace

REGISTER(RiiDynamicLayoutBuilder);

void RiiDynamicLayoutBuilder::SetClickAreaCallback(Action callback) {
    if (!clickArea) return;
    // Earlier listeners are dropped, so repeated calls do not pile up. An empty callback leaves
    // the area without any.
    clickArea->OnClick.Clear();
    if (callback) clickArea->OnClick.Add(this, std::move(callback));
}

void RiiDynamicLayoutBuilder::Present(const RCRiiUiCustomizationDTO& customization, const RCRiiRewardItemDTO& reward,
                                      const AdButtonHandler& handler) {
    // The container's settings are skipped as well: a customization without rows changes nothing
    // in the look.
    if (customization.rows.empty()) return BindDefaults(reward, handler);
    Build(customization, reward, handler);
}

void RiiDynamicLayoutBuilder::Build(const RCRiiUiCustomizationDTO& customization, const RCRiiRewardItemDTO& reward,
                                    const AdButtonHandler& handler) {
    if (!contentRoot) return;
    ApplyContainer(customization);
    for (const RCRiiRowConfigDTO& config : customization.rows) {
        SceneObject* row = FindChildById(contentRoot->Owner(), config.id);
        // A row needs a rect; other children with a fitting id are passed over.
        if (!row || !row->GetComponent<UiRect>()) continue;
        ApplyRow(*row, config);
        ApplyBlocks(*row, config.blocks, customization.common);
    }
    // Follows the layout, so the components word the reward with the patterns just applied.
    BindDefaults(reward, handler);
    // Last, because the texts and sizes set above decide how much room the rows need.
    contentRoot->RebuildLayout();
}

void RiiDynamicLayoutBuilder::ApplyContainer(const RCRiiUiCustomizationDTO& customization) {
    // Relies on the caller having checked contentRoot.
    RiiCustomizationUtils::ApplyTransform(contentRoot->Owner(), customization.transform);
    if (contentBackground) RiiCustomizationUtils::ApplyBackground(contentBackground->Owner(), customization.background);
    if (auto* column = contentRoot->Owner().GetComponent<VerticalLayout>()) {
        ApplyLayoutGroup(*column, customization.layout_enabled, customization.spacing.vertical, customization.align);
    }
}

void RiiDynamicLayoutBuilder::BindDefaults(const RCRiiRewardItemDTO& reward, const AdButtonHandler& handler) {
    if (!contentRoot) return;
    // Inactive components are included, so they already hold the reward and handler when they are
    // shown later.
    for (auto* component : contentRoot->Owner().GetComponentsInChildren<CustomizableComponent>(Include::Inactive)) {
        component->SetCallback(handler);
        component->SetReward(reward);
    }
}

void RiiDynamicLayoutBuilder::ShowRemainingTime(float remaining, float duration) {
    if (!contentRoot) return QuorKitDebug::LogWarning("RII timer UI setup failed: content_root_not_assigned");
    const auto update = [=](const SceneObject& object) {
        if (auto* timer = object.GetComponent<CustomizableTimer>()) timer->SetRemainingTime(remaining, duration);
    };
    // Timers that are switched off are passed over and catch up at the first call after they
    // become active.
    contentRoot->Owner().ForEachInTree(update, Include::Active);
}

}  // namespace game
