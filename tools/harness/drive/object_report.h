// The running game as JSON, for those who look at it from outside.
#pragma once

#include <optional>
#include <string>

#include "core/game.h"

namespace harness {

using namespace game;

// The object's middle as its camera sees it, in pixels from the lower left. None when no camera shows its layer.
std::optional<Vector2> ScreenPointOf(const SceneObject& object);

// {"path", "active", "position", "screen"}, with the screen point from the top left.
Json DescribeObject(const SceneObject& object);
// The component's authored fields by name, with references as objects.
Json DescribeFields(const Component& component);

// Covers every object's name, activity and pose, and the store.
std::string StateHash();

}  // namespace harness
