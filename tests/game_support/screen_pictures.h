#pragma once

#include <vector>

#include "core/game.h"
#include "engine/render/image.h"
#include "engine/render/rendering.h"
#include "engine/ui/canvas.h"

namespace game {

// The shapes that a layout has to hold at: a landscape window, a tall phone, the usual phone, a taller one, a tablet,
// and a window stretched four times as wide as it is tall.
inline constexpr Vector2Int WINDOW_SHAPES[] = {{1280, 720}, {432, 960},  {540, 960},
                                               {540, 1260}, {768, 1024}, {2400, 600}};

inline std::string ShapeName(Vector2Int shape) {
    return std::to_string(shape.x) + "x" + std::to_string(shape.y);
}

// The screen as it is drawn with the objects switched off for the picture.
inline Image PictureWithout(const std::vector<SceneObject*>& hidden) {
    std::vector<SceneObject*> switched;
    for (SceneObject* object : hidden) {
        if (object->IsActiveSelf()) switched.push_back(object);
        object->SetActive(false);
    }
    Canvas::UpdateAll();
    Rendering::DrawFrame();
    Image picture = Rendering::CaptureScreen();
    for (SceneObject* object : switched) object->SetActive(true);
    return picture;
}

inline bool Differs(const Image& a, const Image& b, int x, int y) {
    const std::uint8_t* p = a.At(x, y);
    const std::uint8_t* q = b.At(x, y);
    return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24;
}

// Of each pixel of two pictures, row by row, whether it differs between them.
inline std::vector<bool> PixelsThatDiffer(const Image& a, const Image& b) {
    std::vector<bool> pixels(static_cast<size_t>(a.width) * a.height);
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) pixels[static_cast<size_t>(y) * a.width + x] = Differs(a, b, x, y);
    }
    return pixels;
}

// Of each column of two pictures, whether some pixel of it differs between them.
inline std::vector<bool> ColumnsThatDiffer(const Image& a, const Image& b) {
    std::vector<bool> columns(a.width, false);
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) columns[x] = columns[x] || Differs(a, b, x, y);
    }
    return columns;
}

// The smallest rectangle around the pixels in which two pictures differ, in pixels from the lower left; empty when
// they are alike.
inline Rect WhereTheyDiffer(const Image& a, const Image& b) {
    Vector2Int min(a.width, a.height);
    Vector2Int max(0);
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (!Differs(a, b, x, y)) continue;
            min = glm::min(min, Vector2Int(x, a.height - 1 - y));
            max = glm::max(max, Vector2Int(x + 1, a.height - y));
        }
    }
    return max.x > min.x ? Rect::FromCorners(Vector2(min), Vector2(max)) : Rect{};
}

// The columns that a picture leaves bare, as "from-to" runs: empty when it reaches all of them.
inline std::string BareColumns(const std::vector<bool>& covered) {
    std::string runs;
    for (int x = 0; x < std::ssize(covered); ++x) {
        if (covered[x] || (x > 0 && !covered[x - 1])) continue;
        int end = x;
        while (end + 1 < std::ssize(covered) && !covered[end + 1]) ++end;
        runs += std::to_string(x) + "-" + std::to_string(end) + " ";
    }
    return runs;
}

}  // namespace game
