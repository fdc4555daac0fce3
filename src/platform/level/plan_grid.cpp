/*
 * Turns plan text into a grid of character rows and reduces cells to rectangles and straight runs.
 * Parsing keeps the file line of every row, so a later error about a cell can still point into the
 * source text. Rows may differ in length; lookups outside them answer a space, which lets the
 * flood fill step past an edge without a bounds check. The two functions at the end never see a
 * grid: they ask a callback about cells.
 */
#include "platform/level/plan_grid.h"

#include <map>
#include <sstream>

#include "platform/core/scene_loader.h"
#include "platform/core/text_file.h"

namespace platform {

PlanGrid PlanGrid::read(const std::string& path, const std::string& shown_name) {
  std::string why;
  const std::optional<std::string> text = read_text_file(path, why);
  if (!text) throw SceneError(shown_name + ": " + why);
  return parse(*text, shown_name);
}

PlanGrid PlanGrid::parse(const std::string& text, const std::string& shown_name) {
  PlanGrid g;
  g.name_ = shown_name;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == ';') continue;
    for (std::size_t c = 0; c < line.size(); ++c)
      if (line[c] == '\t' || static_cast<unsigned char>(line[c]) >= 0x80)
        throw SceneError(shown_name + ":" + std::to_string(number) + ":" + std::to_string(c + 1) +
                         ": plans are drawn in plain ASCII characters without tabs");
    if (line.size() > kMaxPlanCells)
      throw SceneError(shown_name + ":" + std::to_string(number) + ":" + std::to_string(kMaxPlanCells + 1) +
                       ": a plan is at most " + std::to_string(kMaxPlanCells) + " cells wide");
    // Blank rows at the end count toward this limit too, because they are trimmed only after the
    // loop.
    if (g.rows_.size() == kMaxPlanCells)
      throw SceneError(shown_name + ":" + std::to_string(number) + ":1: a plan is at most " +
                       std::to_string(kMaxPlanCells) + " rows deep");
    g.rows_.push_back(line);
    g.lines_.push_back(number);
    g.columns_ = std::max(g.columns_, static_cast<int>(line.size()));
  }
  // Trailing blank lines are not part of the drawing.
  while (!g.rows_.empty() && g.rows_.back().find_first_not_of(' ') == std::string::npos) {
    g.rows_.pop_back();
    g.lines_.pop_back();
  }
  if (g.rows_.empty()) throw SceneError(shown_name + ":1:1: the plan draws nothing");
  return g;
}

char PlanGrid::at(int col, int row) const {
  if (row < 0 || row >= rows() || col < 0) return ' ';
  const std::string& r = rows_[static_cast<std::size_t>(row)];
  return col < static_cast<int>(r.size()) ? r[static_cast<std::size_t>(col)] : ' ';
}

std::string PlanGrid::where(int col, int row) const {
  const int line = row >= 0 && row < rows() ? lines_[static_cast<std::size_t>(row)] : 0;
  return name_ + ":" + std::to_string(line) + ":" + std::to_string(col + 1);
}

void PlanGrid::fail(int col, int row, const std::string& message) const {
  throw SceneError(where(col, row) + ": " + message);
}

// Flood fill over the four direct neighbours. The start must be a drawn character, not a space:
// spaces also match beyond the edges, where seen has no entry.
CellRect PlanGrid::block_at(int col, int row, std::vector<bool>& seen) const {
  const char ch = at(col, row);
  std::vector<std::pair<int, int>> todo{{col, row}};
  seen[static_cast<std::size_t>(row * columns_ + col)] = true;
  int min_c = col, max_c = col, min_r = row, max_r = row, count = 0;
  while (!todo.empty()) {
    auto [c, r] = todo.back();
    todo.pop_back();
    ++count;
    min_c = std::min(min_c, c), max_c = std::max(max_c, c), min_r = std::min(min_r, r), max_r = std::max(max_r, r);
    for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nc = c + dc, nr = r + dr;
      if (at(nc, nr) != ch) continue;
      const auto i = static_cast<std::size_t>(nr * columns_ + nc);
      if (seen[i]) continue;
      // Marked when queued, not when taken out, so a cell reached from two sides is counted once
      // and count stays exact.
      seen[i] = true;
      todo.push_back({nc, nr});
    }
  }
  const CellRect rect{min_c, min_r, max_c - min_c + 1, max_r - min_r + 1};
  // The block fills its bounding box only if the counts agree: an L of three cells spans 2 x 2,
  // and 3 is not 4.
  if (count != rect.width * rect.depth)
    fail(col, row, std::string("the block of '") + ch + "' here must be a filled rectangle");
  return rect;
}

std::vector<CellRect> merge_rectangles(int columns, int rows, const std::function<bool(int, int)>& inside) {
  std::vector<bool> done(static_cast<std::size_t>(columns * rows), false);
  const auto free = [&](int c, int r) { return inside(c, r) && !done[static_cast<std::size_t>(r * columns + c)]; };
  std::vector<CellRect> out;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // The first free cell in reading order is a top left corner. The run grows right, then down
      // while whole rows of that width are free. With "##." above "###" this gives a 2 x 2
      // rectangle at (0, 0), then a single cell at (2, 1).
      if (!free(c, r)) continue;
      int w = 1;
      while (c + w < columns && free(c + w, r)) ++w;
      int d = 1;
      for (;; ++d) {
        if (r + d >= rows) break;
        bool full = true;
        for (int k = 0; k < w && full; ++k) full = free(c + k, r + d);
        if (!full) break;
      }
      for (int rr = r; rr < r + d; ++rr)
        for (int cc = c; cc < c + w; ++cc) done[static_cast<std::size_t>(rr * columns + cc)] = true;
      out.push_back({c, r, w, d});
    }
  return out;
}

std::vector<std::pair<WallRun, char>> wall_runs(int columns, int rows, const std::function<char(int, int)>& wall) {
  const auto is_wall = [&](int c, int r) { return c >= 0 && r >= 0 && c < columns && r < rows && wall(c, r) != 0; };
  // A run takes the kind most of its cells have, so a wall that meets another kind stays whole.
  const auto kind_of = [&](WallRun run) {
    std::map<char, int> votes;
    for (int k = 0; k < run.length; ++k) ++votes[run.horizontal ? wall(run.col + k, run.row) : wall(run.col, run.row + k)];
    char best = 0;
    int most = 0;
    // The map is ordered and the comparison strict, so a tie goes to the lower character: "AABB"
    // becomes 'A'.
    for (auto [k, n] : votes)
      if (n > most) best = k, most = n;
    return best;
  };
  std::vector<std::pair<WallRun, char>> out;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      if (!is_wall(c, r)) continue;
      // Only a cell with no wall before it starts a run, so each run comes out once, at full
      // length. A corner cell can belong to both a horizontal and a vertical run.
      if (!is_wall(c - 1, r) && is_wall(c + 1, r)) {
        WallRun run{c, r, 1, true};
        while (is_wall(c + run.length, r)) ++run.length;
        out.push_back({run, kind_of(run)});
      }
      if (!is_wall(c, r - 1) && is_wall(c, r + 1)) {
        WallRun run{c, r, 1, false};
        while (is_wall(c, r + run.length)) ++run.length;
        out.push_back({run, kind_of(run)});
      }
      if (!is_wall(c - 1, r) && !is_wall(c + 1, r) && !is_wall(c, r - 1) && !is_wall(c, r + 1))
        out.push_back({WallRun{c, r, 1, true}, wall(c, r)});
    }
  return out;
}

}  // namespace platform
