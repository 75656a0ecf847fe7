/*
 * Keeps the size and the safe area of the surface, and raises OnChanged once a new value is
 * stored, so that listeners already read the new one.
 */
#include "engine/input/screen.h"

#include <optional>

#include "engine/object/global.h"

namespace engine {

namespace {

struct ScreenState {
    Vector2Int size{540, 960};
    std::optional<Rect> safeArea;
};

Global<ScreenState> screenState;

}  // namespace

int Screen::Width() {
    return screenState->size.x;
}
int Screen::Height() {
    return screenState->size.y;
}
Vector2 Screen::Size() {
    return screenState->size;
}
float Screen::Aspect() {
    return Size().x / Size().y;
}
Rect Screen::SafeArea() {
    return screenState->safeArea.value_or(Rect::FromCorners({}, Size()));
}

void Screen::Resize(int width, int height) {
    // At least one pixel each way, so that Aspect() never divides by zero: 540 by 0 becomes 540 by
    // 1.
    const Vector2Int size(std::max(width, 1), std::max(height, 1));
    if (std::exchange(screenState->size, size) != size) OnChanged.Raise();
}

void Screen::SetSafeArea(const Rect& area) {
    screenState->safeArea = area;
    OnChanged.Raise();
}

}  // namespace engine
