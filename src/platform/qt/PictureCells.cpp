#include "platform/qt/PictureCells.h"

#include "resources/Resources.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

/// A stroke shorter than this many 1x rows is a detail of a shape, not a stem.
constexpr int MinimumStrokeRows = 4;

bool isBlack(const resources::Greymap& oneX, int column, int row) {
    if (column < 0 || column >= oneX.width || row < 0 || row >= oneX.height)
        return false;
    return oneX.coverage[std::size_t(row) * std::size_t(oneX.width) + std::size_t(column)] >= 128;
}

/// Whether the column holds a stroke one pixel wide, blank on both sides, over enough rows.
bool holdsThinStroke(const resources::Greymap& oneX, int column) {
    int rows = 0;
    for (int row = 0; row < oneX.height; ++row)
        rows += isBlack(oneX, column, row) && !isBlack(oneX, column - 1, row) &&
                !isBlack(oneX, column + 1, row);
    return rows >= MinimumStrokeRows;
}

/// Widens `count` of the listed cells by one, spread evenly over the list.
void widenEvenly(std::vector<int>& cells, const std::vector<int>& columns, int count) {
    const auto listed = static_cast<int>(columns.size());
    if (listed == 0)
        return;
    for (int i = 0; i < listed; ++i)
        if ((i + 1) * count / listed > i * count / listed)
            ++cells[std::size_t(columns[std::size_t(i)])];
}

/// Which source pixels of one direction each device pixel takes, and how much of each.
struct Share {
    int source;
    double part;
};

/// For each device pixel of the cells in turn, the set's pixels (`scale` to a cell) it
/// covers, each with the part of the device pixel it fills.
std::vector<std::vector<Share>> shares(const std::vector<int>& cells, int scale) {
    std::vector<std::vector<Share>> result;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        const int count = cells[cell];
        const double span = double(scale) / count;
        for (int k = 0; k < count; ++k) {
            const double from = double(cell) * scale + k * span;
            const double to = from + span;
            std::vector<Share> pixel;
            for (auto source = static_cast<int>(std::floor(from)); source < to; ++source) {
                const double covered = std::min(to, source + 1.0) - std::max(from, double(source));
                if (covered > 1e-9)
                    pixel.push_back({source, covered / span});
            }
            result.push_back(std::move(pixel));
        }
    }
    return result;
}

} // namespace

std::vector<int> pictureColumns(const resources::Greymap& oneX, int width, int deviceWidth,
                                int strokeWeight) {
    if (width <= 0)
        return {};
    const int narrow = deviceWidth / width;
    const int wider = deviceWidth % width;
    std::vector<int> cells(std::size_t(width), narrow);
    std::vector<int> strokes;
    std::vector<int> others;
    for (int column = 0; column < width; ++column)
        (holdsThinStroke(oneX, column) ? strokes : others).push_back(column);
    // The strokes are given the weight of a line first; what they cannot all have, none of
    // them has more of than the others.
    const auto strokeCount = static_cast<int>(strokes.size());
    const auto otherCount = static_cast<int>(others.size());
    const int toStrokes = strokeWeight > narrow ? (wider >= strokeCount ? strokeCount : 0)
                                                : std::max(0, wider - otherCount);
    widenEvenly(cells, strokes, toStrokes);
    widenEvenly(cells, others, wider - toStrokes);
    if (otherCount == 0 && wider > toStrokes)
        widenEvenly(cells, strokes, wider - toStrokes);
    return cells;
}

QImage cellImage(const resources::Greymap& set, const std::vector<int>& columns,
                 const std::vector<int>& rows) {
    const std::vector<std::vector<Share>> across = shares(columns, set.scale);
    const std::vector<std::vector<Share>> down = shares(rows, set.scale);
    QImage image(static_cast<int>(across.size()), static_cast<int>(down.size()),
                 QImage::Format_ARGB32_Premultiplied);
    const auto coverage = [&](int x, int y) {
        if (x >= set.width || y >= set.height)
            return 0.0;
        return double(set.coverage[std::size_t(y) * std::size_t(set.width) + std::size_t(x)]);
    };
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            double sum = 0;
            for (const Share& row : down[std::size_t(y)])
                for (const Share& column : across[std::size_t(x)])
                    sum += row.part * column.part * coverage(column.source, row.source);
            const int alpha = std::clamp(static_cast<int>(std::lround(sum)), 0, 255);
            line[x] = qRgba(0, 0, 0, alpha);
        }
    }
    return image;
}
