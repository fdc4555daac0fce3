/*
 * Divides a picture into a coarse grid, keeps the cells where a filtered sample could meet a
 * non-transparent texel, and joins neighbours in a row into one rectangle.
 */
#include "platform/render/picture_cover.h"

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

constexpr int kMostCells = 16;

bool any_opaque(const Image2D& image, int x0, int y0, int x1, int y1) {
  for (int y = std::max(y0, 0); y <= std::min(y1, image.height - 1); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, image.width - 1); ++x)
      if (image.rgba[(std::size_t(y) * image.width + x) * 4 + 3] != 0) return true;
  return false;
}

// Cell `i` of `cells` over `texels`: its first texel and one past its last.
int cell_edge(int i, int cells, int texels) { return i * texels / cells; }

}  // namespace

std::vector<CoverRect> picture_cover(const Image2D& image) {
  // A picture without size, or with fewer bytes than its size needs, counts as wholly visible, so
  // no pixel is read.
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() < std::size_t(image.width) * image.height * 4)
    return {CoverRect{}};
  // A side shorter than 16 gets one cell per texel, so no cell is empty.
  const int columns = std::min(kMostCells, image.width), rows = std::min(kMostCells, image.height);
  std::vector<CoverRect> cover;
  int shown = 0;
  for (int r = 0; r < rows; ++r) {
    const int y0 = cell_edge(r, rows, image.height), y1 = cell_edge(r + 1, rows, image.height);
    for (int c = 0; c < columns;) {
      // A sample inside a cell reads texels from one before its first to its last plus one.
      const auto seen = [&](int col) {
        // With 100 texels in 16 columns, cell 1 covers texels 6 to 11, so 5 to 12 are tested;
        // any_opaque includes both ends and clips them to the picture.
        return any_opaque(image, cell_edge(col, columns, image.width) - 1, y0 - 1,
                          cell_edge(col + 1, columns, image.width), y1);
      };
      if (!seen(c)) {
        ++c;
        continue;
      }
      int end = c + 1;
      while (end < columns && seen(end)) ++end;
      shown += end - c;
      const auto u = [&](int col) { return float(cell_edge(col, columns, image.width)) / float(image.width); };
      const auto v = [&](int row) { return float(cell_edge(row, rows, image.height)) / float(image.height); };
      cover.push_back({Vec2(u(c), v(r)), Vec2(u(end), v(r + 1))});
      c = end;
    }
  }
  // With every cell kept, one rectangle replaces one per row.
  if (shown == columns * rows) return {CoverRect{}};
  return cover;
}

}  // namespace platform
