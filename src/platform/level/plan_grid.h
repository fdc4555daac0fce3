#pragma once
// One storey of a floor plan: a grid of legend characters read from a text
// file, and the few grid operations the mansion builder needs (merging cells
// into rectangles and runs).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// The widest and deepest plan: a building larger than this is more than one
/// navigation tile and one frame's load can take.
constexpr std::size_t kMaxPlanCells = 128;

/// A rectangle of cells: columns [col, col + width), rows [row, row + depth).
struct CellRect {
  int col = 0;
  int row = 0;
  int width = 0;
  int depth = 0;
};

/// One storey's plan: rows of legend characters, with the file lines they came from.
class PlanGrid {
 public:
  /// Reads a plan file; comment lines start with ';'. Throws SceneError on a missing file.
  static PlanGrid read(const std::string& path, const std::string& shown_name);
  /// A plan from text (tests and tools); `shown_name` names it in errors.
  static PlanGrid parse(const std::string& text, const std::string& shown_name);

  /// The character at a cell; ' ' (outside) beyond the drawn rows and columns.
  char at(int col, int row) const;
  int columns() const { return columns_; }
  int rows() const { return static_cast<int>(rows_.size()); }
  /// "file:line:column" of a cell, for errors.
  std::string where(int col, int row) const;
  /// Throws SceneError "file:line:column: message".
  [[noreturn]] void fail(int col, int row, const std::string& message) const;

  /// The connected block of cells holding the same character as (col, row), which must be a
  /// filled rectangle; marks its cells in `seen` (columns() * rows()). Fails otherwise.
  CellRect block_at(int col, int row, std::vector<bool>& seen) const;

 private:
  std::string name_;
  std::vector<std::string> rows_;
  std::vector<int> lines_;  // file line of each row, 1-based
  int columns_ = 0;
};

/// Covers every cell for which `inside` holds with few rectangles (greedy: widest run, then down).
std::vector<CellRect> merge_rectangles(int columns, int rows, const std::function<bool(int, int)>& inside);

/// A straight run of wall cells along a row (horizontal) or a column.
struct WallRun {
  int col = 0;
  int row = 0;
  int length = 1;
  bool horizontal = true;
};

/// Runs of cells for which `wall(col, row)` returns the same non-zero kind: every horizontal run
/// of two or more, every vertical run of two or more, and each lone cell once.
std::vector<std::pair<WallRun, char>> wall_runs(int columns, int rows, const std::function<char(int, int)>& wall);

}  // namespace platform
