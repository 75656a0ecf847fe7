#pragma once

#include "engine/math/math.h"

namespace engine {

class Component;

// A body's poses at the last two physics steps. Shows a blend of them on the object, and takes over whatever pose
// somebody else has written there since.
class BodyMotion {
public:
    struct Pose {
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};

        bool operator==(const Pose&) const = default;
    };

    explicit BodyMotion(Component& body) : body(body) {}

    void StartFromObject();
    void NoticeChange() { isObjectChanged = true; }
    bool AdoptObjectPose();  // true when somebody else had moved the object

    const Pose& Current() const { return current; }
    bool IsStill() const { return previous == current; }
    void BeginStep() { previous = current; }
    void MoveTo(const Pose& pose) { current = pose; }
    void SetPosition(Vector3 position, bool glide);
    void SetRotation(Quaternion rotation, bool glide);
    void Show(float fraction);  // 0 is the previous pose and 1 the current one

    bool isTracked = false;  // listed in the world; the poses mean nothing otherwise
    int depth = 0;           // in the scene tree, when it was listed

private:
    void ReadBack();

    Component& body;
    Pose previous, current;
    Pose asked;  // last given to the object
    Pose shown;  // as the object reports it, which rounding makes slightly different
    bool isObjectChanged = false;
};

}  // namespace engine
