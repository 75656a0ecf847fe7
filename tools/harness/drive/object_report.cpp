/*
 * Describes objects, component fields and the whole state of the game for the drive commands.
 * DescribeObject is the common base: a reference in a field is described through it, without the
 * fields of the target, so objects that refer to each other cannot cause endless recursion.
 */
#include "harness/drive/object_report.h"

#include <nlohmann/json.hpp>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/storage/store.h"
#include "engine/ui/ui_rect.h"

namespace harness {

namespace {

class Hasher {
public:
    void Add(std::string_view bytes) {
        for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    }
    // Takes the raw bytes of plain values. A std::string does not meet the constraint and goes to
    // the overload above, which hashes its characters. A type with padding would bring in bytes
    // that are not part of its value.
    template <class T>
    requires std::is_trivially_destructible_v<T>
    void Add(const T& value) { Add(std::string_view(reinterpret_cast<const char*>(&value), sizeof value)); }
    std::string Text() const { return fmt::format("{:016x}", hash); }

private:
    uint64_t hash = 0xcbf29ce484222325;
};

Json Numbers(std::vector<float> numbers) {
    Json list;
    WriteValue(numbers, Writer(list));
    return list;
}

// A component is described by its owner. A target of any other kind leaves the JSON as it was.
void DescribeReference(const Object& target, Json& json) {
    if (const auto* asset = dynamic_cast<const Asset*>(&target)) {
        json = asset->Path();
    } else if (const auto* component = dynamic_cast<const Component*>(&target)) {
        json = DescribeObject(component->Owner());
    } else if (const auto* object = dynamic_cast<const SceneObject*>(&target)) {
        json = DescribeObject(*object);
    }
}

}  // namespace

std::optional<Vector2> ScreenPointOf(const SceneObject& object) {
    if (object.IsTemplate()) return std::nullopt;
    // Asked first, since an object with a UiRect gives its centre without a camera.
    if (UiRect* rect = object.GetComponent<UiRect>()) return rect->ScreenCenter();
    const Camera* camera = Camera::Showing(object.Layer());
    return camera ? std::optional(Vector2(camera->WorldToScreenPoint(object.Position()))) : std::nullopt;
}

Json DescribeObject(const SceneObject& object) {
    const Vector3 position = object.Position();
    const std::optional<Vector2> point = ScreenPointOf(object);
    // Turns Y over, as a picture counts from the top: 300 on a screen 1000 high becomes 700.
    // Without a point it is null.
    return {{"path", object.Path()},
            {"active", object.IsActiveInHierarchy()},
            {"position", Numbers({position.x, position.y, position.z})},
            {"screen", point ? Numbers({point->x, Screen::Size().y - point->y}) : Json()}};
}

Json DescribeFields(const Component& component) {
    Json fields;
    component.Class()->FieldsOf(component).Write(Writer(fields, DescribeReference));
    return fields;
}

std::string StateHash() {
    Hasher hasher;
    for (const SceneObject* root : Scenes::Roots()) {
        // The bytes go in as they are walked, so the order of objects counts too. Poses are local,
        // so moving a parent changes only its own part.
        root->ForEachInTree([&hasher](const SceneObject& object) {
            hasher.Add(object.Name());
            hasher.Add(object.IsActiveSelf());
            hasher.Add(object.LocalPosition());
            hasher.Add(object.LocalRotation());
            hasher.Add(object.LocalScale());
        });
    }
    for (const auto& [key, value] : Store::All()) {
        hasher.Add(key);
        // Hashes the held type's own bytes, so an int 7 and a float 7.0 differ.
        std::visit([&hasher](const auto& held) { hasher.Add(held); }, value);
    }
    return hasher.Text();
}

}  // namespace harness
