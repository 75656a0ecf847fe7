/*
 * Keeps two records of the pointer, the keys and the typed text, so that what the game reads holds
 * still for a whole frame. The Post methods change the posted record; BeginFrame() copies it over
 * the current one, which the queries read, and then empties the events. Held state and position
 * stay in the posted record, as they last until the next change.
 */
#include "engine/input/input.h"

#include <bitset>
#include <vector>

#include "engine/object/global.h"

namespace engine {

namespace {

struct InputFrame {
    Vector2 position;
    bool isHeld = false;
    std::vector<PointerInput> pointerInputs;
    std::bitset<static_cast<size_t>(Key::Count)> heldKeys;
    std::bitset<static_cast<size_t>(Key::Count)> pressedKeys;
    std::string text;
};

Global<InputFrame> currentInput;
Global<InputFrame> postedInput;

bool HasPhase(PointerInput::Phase phase) {
    return std::ranges::count(currentInput->pointerInputs, phase, &PointerInput::phase) > 0;
}

float Axis(Key negative, Key negativeLetter, Key positive, Key positiveLetter) {
    // Each side counts once and opposites cancel: Left with A gives -1, Left with D gives 0.
    const auto either = [](Key a, Key b) { return Input::IsKeyHeld(a) || Input::IsKeyHeld(b) ? 1.f : 0.f; };
    return either(positive, positiveLetter) - either(negative, negativeLetter);
}

}  // namespace

Vector2 Input::PointerPosition() {
    return currentInput->position;
}
bool Input::IsPointerHeld() {
    return currentInput->isHeld;
}
bool Input::WasPointerPressed() {
    return HasPhase(PointerInput::Phase::Down);
}
std::span<const PointerInput> Input::PointerInputs() {
    return currentInput->pointerInputs;
}
bool Input::IsKeyHeld(Key key) {
    // A key that went down and up between two frames is no longer in heldKeys, but still counts as
    // held for that one frame.
    return currentInput->heldKeys[static_cast<size_t>(key)] || WasKeyPressed(key);
}
bool Input::WasKeyPressed(Key key) {
    return currentInput->pressedKeys[static_cast<size_t>(key)];
}
float Input::Horizontal() {
    return Axis(Key::Left, Key::A, Key::Right, Key::D);
}
float Input::Vertical() {
    return Axis(Key::Down, Key::S, Key::Up, Key::W);
}
const std::string& Input::TypedText() {
    return currentInput->text;
}

void Input::PostPointerDown(Vector2 position) {
    // Ends a touch that is still held, so that two Downs always have an Up between them.
    PostPointerUp();
    postedInput->isHeld = true;
    postedInput->position = position;
    postedInput->pointerInputs.push_back({PointerInput::Phase::Down, position});
}

void Input::PostPointerMove(Vector2 position) {
    if (!postedInput->isHeld || position == postedInput->position) return;
    postedInput->position = position;
    auto& inputs = postedInput->pointerInputs;
    // Successive moves shrink to the latest: Down, Move, Move becomes Down, Move. A move that an
    // Up or Down follows keeps its place.
    if (!inputs.empty() && inputs.back().phase == PointerInput::Phase::Move) inputs.pop_back();
    inputs.push_back({PointerInput::Phase::Move, position});
}

void Input::PostPointerUp() {
    // With no finger down there is nothing to end, so a second call adds no Up.
    if (!std::exchange(postedInput->isHeld, false)) return;
    postedInput->pointerInputs.push_back({PointerInput::Phase::Up, postedInput->position});
}

void Input::PostKey(Key key, bool isDown) {
    const auto index = static_cast<size_t>(key);
    postedInput->heldKeys[index] = isDown;
    if (isDown) postedInput->pressedKeys.set(index);
}

void Input::PostText(std::string_view text) {
    postedInput->text += text;
}

void Input::BeginFrame() {
    *currentInput = *postedInput;
    postedInput->pointerInputs.clear();
    postedInput->pressedKeys.reset();
    postedInput->text.clear();
}

}  // namespace engine
