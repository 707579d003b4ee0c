#include "engine/ui/distance_field.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Tavrisk {
namespace {

constexpr float kFar = 1e6f;
constexpr float kSharpReach = 1.5f;  // pixels

/// Lowers each squared distance of one row or column to the least that a cell within `reach` along it offers.
void SpreadLine(float* cells, int count, std::ptrdiff_t stride, int reach, std::vector<float>& line) {
    line.resize(count);
    for (int i = 0; i < count; ++i) line[i] = cells[i * stride];
    for (int i = 0; i < count; ++i) {
        float least = line[i];
        const int last = std::min(count - 1, i + reach);
        for (int j = std::max(0, i - reach); j <= last; ++j) {
            least = std::min(least, line[j] + static_cast<float>((i - j) * (i - j)));
        }
        cells[i * stride] = least;
    }
}

/// Distances to pixel centres are bumpy far from the edge, which would show in thick outlines.
std::vector<float> Smoothed(const std::vector<float>& depths, std::size_t stride) {
    std::vector<float> smooth = depths;
    for (std::size_t i = stride; i + stride < depths.size(); ++i) {
        if (depths[i] < -kSharpReach) smooth[i] = (depths[i - stride] + depths[i] + depths[i + stride]) / 3;
    }
    return smooth;
}

/// The squared distance from each pixel to the shape, or with `inverted` to its surroundings.
std::vector<float> SquaredDistances(const GreyImage& image, bool inverted, int reach) {
    std::vector<float> cells(image.pixels.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int covered = inverted ? 255 - image.pixels[i] : image.pixels[i];
        const float gap = std::max(0.0f, 0.5f - static_cast<float>(covered) / 255.0f);
        cells[i] = covered == 0 ? kFar : gap * gap;
    }
    std::vector<float> line;
    const std::ptrdiff_t width = image.width;
    for (int x = 0; x < image.width; ++x) SpreadLine(cells.data() + x, image.height, width, reach, line);
    for (int y = 0; y < image.height; ++y) SpreadLine(cells.data() + y * width, image.width, 1, reach, line);
    return cells;
}

}  // namespace

GreyImage DistanceField(const GreyImage& coverage, float reach) {
    const int window = static_cast<int>(std::ceil(reach));
    const std::vector<float> outside = SquaredDistances(coverage, false, window);
    const std::vector<float> inside = SquaredDistances(coverage, true, window);
    std::vector<float> depths(outside.size());
    for (std::size_t i = 0; i < depths.size(); ++i) {
        depths[i] = std::max(std::sqrt(inside[i]) - std::sqrt(outside[i]), -reach - 1);
    }
    depths = Smoothed(Smoothed(depths, 1), coverage.width);

    GreyImage field = coverage;
    for (std::size_t i = 0; i < field.pixels.size(); ++i) {
        const float value = std::clamp(0.5f + 0.5f * depths[i] / reach, 0.0f, 1.0f);
        field.pixels[i] = static_cast<std::uint8_t>(std::lround(value * 255.0f));
    }
    return field;
}

}  // namespace Tavrisk
