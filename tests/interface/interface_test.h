#pragma once

#include "engine/ui/ui.h"
#include "harness/bot/peek.h"
#include "interface/hud/bars/value_bar.h"
#include "interface/windows/touch_manager.h"
#include "interface/windows/window_manager.h"
#include "support/engine_test.h"

namespace game {

inline const std::string& TextOf(const Object& component, std::string_view field) {
    return harness::Peek<Handle<Label>>(component, field)->Text();
}

inline ValueBar& ValueBarAt(int index) {
    const auto bars = WindowManager::Instance().Owner().GetComponentsInChildren<ValueBar>(Include::Inactive);
    const int chestBars = static_cast<int>(bars.size()) - (DNK_BAR_INDEX + 1);
    return *bars[(index + chestBars) % bars.size()];  // the chests' group comes first in the tree
}

inline const std::string& BarText(int index) {
    return TextOf(ValueBarAt(index), "coinText");
}

// The shipped interface in front of a camera, without a level.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() {
        Spawn(R"({"extends": "windows/interface", "children": {"Camera": {"Camera": {"isMain": true}}}})");
        Step();
    }

    static WindowManager& Windows() { return WindowManager::Instance(); }
};

}  // namespace game
