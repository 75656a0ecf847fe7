#pragma once

#include "core/game.h"

namespace game {

// A level figure for laying things out along: an ellipse, a straight run at an angle, or a Bezier curve.
struct Lines {
    float yPosition = 0.f;
    bool isEllipse = false;
    Vector3 ellipsePosition = ZERO;
    float a = 0.f;  // the ellipse's half axes
    float b = 0.f;
    float rotationAngle = 0.f;
    std::vector<Vector3> beziePoints;  // a straight run starts at the first
    bool useAngle = false;
    float magnitude = 0.f;
    float angle = 0.f;
    int step = 0;  // per cent of the figure between two points; at least 1 is used

    std::vector<Vector3> GetPositions() const;

    RECORD(yPosition, isEllipse, ellipsePosition, a, b, rotationAngle, beziePoints, useAngle, magnitude, angle, step);

private:
    Vector3 PointAt(float fraction) const;
};

}  // namespace game
