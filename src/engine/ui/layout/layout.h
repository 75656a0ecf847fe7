#pragma once

namespace engine {

class UiRect;

// Runs layout groups and size fitters: widths first and then heights, since a text's height follows from its width.
// An axis is 0 for x and 1 for y.
class Layout {
public:
    // Has the layouts that the rect takes part in rebuilt before the next drawing.
    static void Request(UiRect& rect);
    static void RebuildRequested();
    static void Rebuild(UiRect& rect);

    // What the rect's layout element asks for, or else its layout group, or else its graphic; or else its size.
    static float PreferredSize(UiRect& rect, int axis);
    // The size that the rect has when no group controls it.
    static float OwnSize(UiRect& rect, int axis);
};

}  // namespace engine
