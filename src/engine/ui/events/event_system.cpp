/*
 * Update feeds the pointer inputs to at most one Touch, which looks up its receivers when the
 * finger goes down and keeps them as handles until the release. A lookup hit-tests the canvases
 * from front to back, and the items of each from last drawn to first, then climbs from the graphic
 * to the nearest object with a running handler. The touch lives apart from the event systems,
 * which merely enter themselves in a shared list, so disabling one does not lose the release.
 */
#include "engine/ui/events/event_system.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr float DRAG_THRESHOLD = 8;  // pixels

// The handler interfaces do not derive from Component, so only a dynamic_cast can get from one to
// the other.
template <class Handler>
Handler* AsRunning(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The nearest object, from `object` upwards, with a handler of one of the kinds.
template <class... Handlers>
SceneObject* FindReceiver(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if ((AsRunning<Handlers>(*component) || ...)) return object;
        }
    }
    return nullptr;
}

// Goes by index and asks for the size anew at each step, because a handler may add components
// while the loop runs, which could invalidate an iterator.
template <class Handler>
void Deliver(SceneObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        if (Handler* handler = AsRunning<Handler>(*object->Components()[i]))
            Guarded([&] { (handler->*method)(event); });
    }
}

// Any of the three kinds makes an object the pressed one. A button with only a click handler
// therefore keeps the press from a parent that has a down handler.
SceneObject* FindPressed(SceneObject* touched) {
    return FindReceiver<PointerDownHandler, PointerUpHandler, PointerClickHandler>(touched);
}

SceneObject* TouchedObjectAt(Vector2 screenPoint) {
    const Graphic* graphic = EventSystem::Current() ? EventSystem::GraphicAt(screenPoint) : nullptr;
    return graphic ? &graphic->Owner() : nullptr;
}

bool IsHit(const CanvasContents::Item& item, Vector2 screenPoint) {
    const auto& [graphic, guest, surroundings] = item;
    if (!graphic || !surroundings.catchesTouches || !graphic->CatchesTouches()) return false;
    const std::optional<Vector2> local = graphic->GetRect().ScreenToLocalPoint(screenPoint);
    if (!local || !graphic->GetRect().Area().Contains(*local)) return false;
    // The clip is in world x and y, so the local point has to be taken into the world before the
    // two are compared.
    return !surroundings.clip || surroundings.clip->Contains(graphic->Owner().TransformPoint(Vector3(*local, 0)));
}

// One stay of the finger on the screen.
class Touch {
public:
    // All receivers are found before the press is delivered, so that nothing OnPointerDown does to
    // the scene can change who gets the rest of the touch.
    explicit Touch(Vector2 position) : event{position, Vector2(0), position} {
        SceneObject* touched = TouchedObjectAt(position);
        pressed = FindPressed(touched);
        clickable = FindReceiver<PointerClickHandler>(touched);
        draggable = FindReceiver<BeginDragHandler, DragHandler, EndDragHandler>(touched);
        Deliver(pressed, &PointerDownHandler::OnPointerDown, event);
    }

    void MoveTo(Vector2 position) {
        if (position == event.position) return;
        event.delta = position - event.position;
        event.position = position;
        // The position has been updated by now, so a release without an event system still reports
        // where the finger last moved.
        if (!EventSystem::Current() || !draggable) return;
        // The distance counts from the press and not from the last move. After a press at (100,
        // 100), a move to (105, 105) is about 7.1 pixels away and starts nothing, while (106, 106)
        // is about 8.5 away and gives OnBeginDrag and then OnDrag.
        if (!isDragging && Distance(position, event.pressPosition) >= DRAG_THRESHOLD) BeginDrag();
        if (isDragging) Deliver(draggable, &DragHandler::OnDrag, event);
    }

    void Release() {
        event.delta = Vector2(0);
        // Decided before OnPointerUp is delivered, since that handler may move or hide what lies
        // under the finger.
        const bool isClick = clickable && clickable == EventSystem::ClickTargetAt(event.position);
        Deliver(pressed, &PointerUpHandler::OnPointerUp, event);
        if (isClick) Deliver(clickable, &PointerClickHandler::OnPointerClick, event);
        if (isDragging) Deliver(draggable, &EndDragHandler::OnEndDrag, event);
    }

private:
    // A drag of another object ends the press: the pressed object gets its release now, and
    // resetting the handles keeps Release from sending a second one or a click. An object that is
    // both pressed and dragged keeps its press and can still be clicked at the end.
    void BeginDrag() {
        isDragging = true;
        Deliver(draggable, &BeginDragHandler::OnBeginDrag, event);
        if (pressed == draggable) return;
        Deliver(pressed, &PointerUpHandler::OnPointerUp, event);
        pressed.Reset();
        clickable.Reset();
    }

    PointerEvent event;
    Handle<SceneObject> pressed;
    Handle<SceneObject> clickable;
    Handle<SceneObject> draggable;
    bool isDragging = false;
};

Global<std::vector<EventSystem*>> enabledEventSystems;
Global<std::optional<Touch>> currentTouch;

void EndCurrentTouch() {
    if (*currentTouch) (*currentTouch)->Release();
    currentTouch->reset();
}

}  // namespace

REGISTER(EventSystem);

EventSystem* EventSystem::Current() {
    return enabledEventSystems->empty() ? nullptr : enabledEventSystems->front();
}

Graphic* EventSystem::GraphicAt(Vector2 screenPoint) {
    for (Canvas* canvas : Canvas::FrontToBack()) {
        if (canvas->Space() != OverlaySpace::Screen && !canvas->GetCamera()) continue;
        for (const CanvasContents::Item& item : canvas->Items() | std::views::reverse) {
            if (IsHit(item, screenPoint)) return item.graphic;
        }
    }
    return nullptr;
}

SceneObject* EventSystem::PressTargetAt(Vector2 screenPoint) {
    return FindPressed(TouchedObjectAt(screenPoint));
}

SceneObject* EventSystem::ClickTargetAt(Vector2 screenPoint) {
    return FindReceiver<PointerClickHandler>(TouchedObjectAt(screenPoint));
}

void EventSystem::Update() {
    using enum PointerInput::Phase;
    const std::span<const PointerInput> inputs = Input::PointerInputs();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const auto [phase, position] = inputs[i];
        // Of several moves in a row only the last is delivered, and its delta covers them all
        // because MoveTo measures from the position it was last given.
        const bool isOvertaken = phase == Move && i + 1 < inputs.size() && inputs[i + 1].phase == Move;
        // A Down also ends the touch before it, so a press whose Up never came is still released.
        if (phase != Move) EndCurrentTouch();
        if (phase == Down) currentTouch->emplace(position);
        if (phase == Move && *currentTouch && !isOvertaken) (*currentTouch)->MoveTo(position);
    }
}

void EventSystem::OnEnable() {
    enabledEventSystems->push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(*enabledEventSystems, this);
}

}  // namespace engine
