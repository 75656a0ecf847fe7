// The interface as a player finds it now, for tools and tests.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Button;
class Label;
class SceneObject;

// The canvases' labels that have a text and are not faded out, scaled to nothing, clipped away or off the screen.
std::vector<Label*> VisibleLabels();
// The buttons that a tap on UiRect::ScreenCenter() would click.
std::vector<Button*> ReachableButtons();
// The texts of the enabled labels on and below an object, joined by spaces.
std::string CaptionOf(const SceneObject& object);

}  // namespace engine
