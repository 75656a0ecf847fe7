/*
 * Turns coverage into a signed distance field. Squared distances are swept down the columns and
 * then along the rows, which works because a squared distance is the sum of its x and y parts.
 * This is done for the shape and for its surroundings; the difference of the roots is positive
 * inside, and each field pixel averages four of them.
 */
#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float UNREACHED = 1e10f;

// Replaces squared distances along a line by the lower envelope of the parabolas that stand on them.
class EnvelopeSweep {
public:
    explicit EnvelopeSweep(int longestLine) : heights(longestLine), roots(longestLine), starts(longestLine) {}

    void Run(float* line, int count, int stride) {
        int last = -1;
        for (int i = 0; i < count; ++i) {
            heights[i] = line[i * stride];
            // A pixel without a known distance adds no parabola. A line made only of such pixels
            // stays as it is, and the sweep along the rows can still fill it.
            if (heights[i] >= UNREACHED) continue;
            while (last > 0 && Crossing(roots[last], i) <= starts[last]) --last;
            starts[last + 1] = last < 0 ? -UNREACHED : Crossing(roots[last], i);
            roots[++last] = i;
        }
        if (last < 0) return;
        for (int i = 0, piece = 0; i < count; ++i) {
            while (piece < last && starts[piece + 1] < static_cast<float>(i)) ++piece;
            const int along = i - roots[piece];
            line[i * stride] = heights[roots[piece]] + static_cast<float>(along * along);
        }
    }

private:
    // The place where the parabolas of a and b meet; b must be greater than a. Equal heights at 0
    // and 4 meet at 16 / 8 = 2.
    float Crossing(int a, int b) const {
        return (heights[b] - heights[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    }

    std::vector<float> heights;
    std::vector<int> roots;
    std::vector<float> starts;
};

// For each pixel, the squared distance to the shape or, when inverted, to what surrounds it.
std::vector<float> SquaredDistances(const GreyBitmap& coverage, bool isInverted) {
    std::vector<float> grid(coverage.pixels.size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const int covered = isInverted ? 255 - coverage.pixels[i] : coverage.pixels[i];
        // Partial coverage places the edge within the pixel: 51 of 255 is 0.2, so the edge is 0.3
        // from the centre. Half covered or more counts as 0.
        const float gap = std::max(0.0f, 0.5f - static_cast<float>(covered) / 255);
        grid[i] = covered == 0 ? UNREACHED : gap * gap;
    }
    EnvelopeSweep sweep(std::max(coverage.width, coverage.height));
    for (int x = 0; x < coverage.width; ++x) sweep.Run(&grid[x], coverage.height, coverage.width);
    for (int y = 0; y < coverage.height; ++y) sweep.Run(&grid[y * coverage.width], coverage.width, 1);
    return grid;
}

}  // namespace

GreyBitmap HalfSizeDistanceField(const GreyBitmap& coverage, float reach) {
    const std::vector<float> toShape = SquaredDistances(coverage, false);
    const std::vector<float> toSurroundings = SquaredDistances(coverage, true);
    const auto depth = [&](int i) { return std::sqrt(toSurroundings[i]) - std::sqrt(toShape[i]); };

    GreyBitmap field{coverage.width / 2, coverage.height / 2, {}};
    field.pixels.reserve(coverage.pixels.size() / 4);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const int upper = 2 * (y * coverage.width + x);
            const int lower = upper + coverage.width;
            const float mean = (depth(upper) + depth(upper + 1) + depth(lower) + depth(lower + 1)) / 4;
            // A mean of half the reach gives 191.75, stored as 191. At the full reach the sum is
            // 255.5, so it is clamped before the cast.
            field.pixels.push_back(static_cast<std::uint8_t>(std::clamp(128 + 127.5f * mean / reach, 0.0f, 255.0f)));
        }
    }
    return field;
}

}  // namespace engine
