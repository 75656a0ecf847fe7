/*
 * Keeps the chosen index and the caption in step, and fills the list with copies of one template
 * row when tapped. Picking a row or tapping the blocker closes the list, which destroys the
 * copies.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/label.h"

namespace engine {

REGISTER(Dropdown);

void Dropdown::SetOptions(std::vector<std::string> value) {
    Close();
    options = std::move(value);
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
    const int before = chosen;
    SetValueWithoutNotify(index);
    // Compared after clamping, so asking for 9 while the last of three options is chosen raises
    // nothing.
    if (chosen != before) OnValueChanged.Raise(chosen);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With three options, 7 becomes 2. With none, the inner result is -1 or less and the outer max
    // makes it 0, an index that must not be used; hence the check for empty options below.
    chosen = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    caption->SetText(options.empty() ? std::string_view() : options[chosen]);
}

void Dropdown::Validate(Faults& faults) const {
    faults.Require(caption && list && item && blocker, "a dropdown needs its caption, list, item and blocker");
    faults.Require(!item || item->Owner().GetComponentInChildren<Label>(), "a dropdown's item needs a label");
}

void Dropdown::OnCreate() {
    Control::OnCreate();
    blocker->OnClick.Add(this, &Dropdown::Close);
    SetValueWithoutNotify(chosen);
}

void Dropdown::OnTapped() {
    // A second tap while open would add every row again.
    if (list->IsActiveSelf()) return;
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        Button& row = Instantiate(*item, item->Owner().Parent());
        row.Owner().SetActive(true);
        Handle(row.Owner().GetComponentInChildren<Label>())->SetText(options[index]);
        row.OnClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
        rows.emplace_back(row);
    }
    list->SetActive(true);
}

void Dropdown::Close() {
    list->SetActive(false);
    for (const Button* row : rows) DestroyOwner(row);
    rows.clear();
}

}  // namespace engine
