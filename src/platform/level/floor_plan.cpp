/*
 * Turns character grids, one per storey, into a building: floors, ceilings, walls, lintels, stairs
 * and furniture, then doors, marker templates and the start position. on_attached checks the
 * settings, reads the grids and hands them to a MansionBuilder. The builder checks the characters
 * first, makes the storeys through one load context, and resolves and attaches them together
 * before it copies templates. Columns run along +x, rows along +z, and storey n has its floor
 * level at n * storey_height.
 */
#include "platform/level/floor_plan.h"

#include <cmath>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/core/template.h"
#include "platform/level/plan_grid.h"

namespace platform {

namespace {

using nlohmann::json;

constexpr float kWallThickness = 0.2f;
constexpr float kSlabThickness = 0.2f;
constexpr float kCeilingThickness = 0.05f;
constexpr float kDoorHeight = 2.15f;  // the leaf is 2.1 m; the lintel starts just above
constexpr float kDoorWidth = 0.9f;
constexpr float kRampThickness = 0.1f;
constexpr float kMaxStairSlope = 40.0f;  // degrees; the character controller climbs 45
// One navigation tile holds the whole building; these keep the largest load about two seconds long
// (8 storeys of 128 x 128 one-metre cells, Release build), the mansion (44 m) well inside them.
constexpr std::size_t kMaxStoreys = 8;
constexpr float kWidestBuilding = 128;

bool is_wall(char c) { return c == '#' || c == '%'; }
bool is_stairs(char c) { return c == '^' || c == 'v' || c == '<' || c == '>'; }
const char* wall_texture(char c) { return c == '%' ? "stone" : "wallpaper"; }

// A piece of furniture: a mesh of its own, or a textured box; size along its own x, y, z.
struct Furniture {
  char symbol;
  const char* mesh;
  const char* texture;
  const char* color;
  Vec3 size;
  bool long_along_z;  // beds lie along z; tables, shelves and wardrobes along x
  bool against_wall;  // stands with its back to the nearest wall
};
constexpr Furniture kFurniture[] = {
    {'B', "bed", "", "#ffffff", {1.0f, 0.75f, 2.0f}, true, false},
    {'T', "table", "", "#ffffff", {1.4f, 0.77f, 0.8f}, false, false},
    {'S', "shelf", "", "#ffffff", {1.0f, 2.0f, 0.36f}, false, true},
    {'W', "box", "wood", "#6b4a33", {1.0f, 2.2f, 0.6f}, false, true},
};
const Furniture* furniture(char c) {
  for (const Furniture& f : kFurniture)
    if (f.symbol == c) return &f;
  return nullptr;
}

// The reserved legend, used both to accept plan characters and to refuse them as marker symbols.
// Furniture symbols come from kFurniture, so a new row there is reserved without a change here.
bool fixed_symbol(char c) {
  return c == ' ' || c == '.' || c == ',' || c == '_' || c == 'D' || c == 'P' || is_wall(c) || is_stairs(c) ||
         furniture(c);
}

json vec(Vec3 v) { return json::array({v.x, v.y, v.z}); }

Quat yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), kWorldUp); }

// Meant for a single build() call, since the context and the name counters run on from storey to
// storey. Parts of a storey are placed in the plan object's space, while template copies and start
// objects get origin_ added.
class MansionBuilder {
 public:
  MansionBuilder(FloorPlan& plan, std::vector<PlanGrid> storeys, std::map<char, const Template*> markers)
      : plan_(plan),
        storeys_(std::move(storeys)),
        markers_(std::move(markers)),
        ctx_(plan.engine(), plan.scene(), plan.object().name()),
        cs_(plan.cell_size),
        h_(plan.storey_height),
        origin_(plan.transform().position()) {}

  void build() {
    check_symbols();
    for (int n = 0; n < static_cast<int>(storeys_.size()); ++n) {
      Object& storey = make({{"name", "storey_" + std::to_string(n)}}, &plan_.object());
      floors(n, storey);
      walls(n, storey);
      lintels(n, storey);
      stairs(n, storey);
      furniture_of(n, storey);
    }
    ctx_.resolve();
    attach_objects(ctx_);
    // Templates attach as they are copied, so they come after the file-like objects above.
    for (int n = 0; n < static_cast<int>(storeys_.size()); ++n) {
      doors(n);
      marker_copies(n);
    }
    move_start();
  }

 private:
  const PlanGrid& grid(int n) const { return storeys_[static_cast<std::size_t>(n)]; }
  // A storey outside the building reads as blank. That makes a '_' on the lowest storey fail its
  // check for stairs below, and lets the top storey keep all its ceiling cells.
  char at(int n, int c, int r) const { return n >= 0 && n < static_cast<int>(storeys_.size()) ? grid(n).at(c, r) : ' '; }
  int columns() const {
    int w = 0;
    for (const PlanGrid& g : storeys_) w = std::max(w, g.columns());
    return w;
  }
  int rows() const {
    int d = 0;
    for (const PlanGrid& g : storeys_) d = std::max(d, g.rows());
    return d;
  }
  // The centre of a cell at floor level, in the plan object's space.
  Vec3 cell(int n, float c, float r) const { return {(c + 0.5f) * cs_, static_cast<float>(n) * h_, (r + 0.5f) * cs_}; }

  Object& make(const json& j, Object* parent) { return build_object(j, ctx_, parent); }

  // A box of the building: solid unless `solid` is false, drawn unless `texture` is null.
  Object& box(Object& parent, const std::string& name, Vec3 centre, Vec3 size, const char* texture, bool solid = true,
              Quat rotation = Quat(1, 0, 0, 0)) {
    json comps = json::array();
    if (solid) comps.push_back({{"type", "BoxCollider"}});
    if (texture) comps.push_back({{"type", "MeshRenderer"}, {"mesh", "box"}, {"texture", texture}});
    Object& o = make({{"name", name}, {"position", vec(centre)}, {"scale", vec(size)}, {"components", comps}}, &parent);
    o.transform().set_local_rotation(rotation);
    return o;
  }

  void check_symbols() const {
    for (int n = 0; n < static_cast<int>(storeys_.size()); ++n)
      for (int r = 0; r < grid(n).rows(); ++r)
        for (int c = 0; c < grid(n).columns(); ++c) {
          const char ch = grid(n).at(c, r);
          if (!fixed_symbol(ch) && !markers_.count(ch))
            grid(n).fail(c, r, std::string("unknown plan character '") + ch + "' (the legend is in docs/mansion.md)");
          if (ch == '_' && !is_stairs(at(n - 1, c, r)))
            grid(n).fail(c, r, "a stairwell '_' must lie over stairs on the storey below");
        }
  }

  // The floor texture of a cell: its own, or that of the first floor cell beside it.
  char floor_kind(int n, int c, int r) const {
    // The cell itself comes first, then left, right, the row before and the row after. A table
    // with '.' on its left and ',' on its right therefore stands on wood; with neither kind
    // around, the default is '.'.
    for (auto [dc, dr] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      const char ch = at(n, c + dc, r + dr);
      if (ch == '.' || ch == ',') return ch;
    }
    return '.';
  }

  void floors(int n, Object& storey) {
    const auto floor_cell = [&](int c, int r) { return at(n, c, r) != ' ' && at(n, c, r) != '_'; };
    int k = 0;
    for (char kind : {'.', ','}) {
      const auto rects = merge_rectangles(columns(), rows(), [&](int c, int r) { return floor_cell(c, r) && floor_kind(n, c, r) == kind; });
      for (const CellRect& q : rects) {
        // The rectangle's middle is counted in cells: columns 2 to 5 give 3.5, and cell() adds
        // half a cell, so x is 4 m with 1 m cells. Lowering by half the slab puts its top face at
        // floor level.
        const Vec3 centre = cell(n, q.col + (q.width - 1) * 0.5f, q.row + (q.depth - 1) * 0.5f);
        box(storey, "floor_" + std::to_string(n) + "_" + std::to_string(k++), centre - Vec3(0, kSlabThickness / 2, 0),
            {q.width * cs_, kSlabThickness, q.depth * cs_}, kind == ',' ? "carpet" : "wood");
      }
    }
    // Ceilings are drawn only: nothing reaches them, and the slab above blocks sight.
    const auto ceiling_cell = [&](int c, int r) { return floor_cell(c, r) && at(n + 1, c, r) != '_'; };
    k = 0;
    for (const CellRect& q : merge_rectangles(columns(), rows(), ceiling_cell)) {
      // In a 3 m storey the ceiling's centre is 3 - 0.2 - 0.025 = 2.775 m up, so its top touches
      // the underside of the next slab at 2.8 m.
      const Vec3 centre = cell(n, q.col + (q.width - 1) * 0.5f, q.row + (q.depth - 1) * 0.5f);
      box(storey, "ceiling_" + std::to_string(n) + "_" + std::to_string(k++),
          centre + Vec3(0, h_ - kSlabThickness - kCeilingThickness / 2, 0), {q.width * cs_, kCeilingThickness, q.depth * cs_},
          "plaster", false);
    }
  }

  void walls(int n, Object& storey) {
    const auto wall = [&](int c, int r) { return is_wall(at(n, c, r)) ? at(n, c, r) : char(0); };
    int k = 0;
    for (auto [run, kind] : wall_runs(columns(), rows(), wall)) {
      bool horizontal = run.horizontal;
      // A lone stub beside a door lies along the door's wall.
      if (run.length == 1 && (at(n, run.col, run.row - 1) == 'D' || at(n, run.col, run.row + 1) == 'D')) horizontal = false;
      // Walls end in the middle of their last cell, or at the edge of a door beside it.
      const float lo_cell = horizontal ? run.col : run.row;
      const float hi_cell = lo_cell + run.length - 1;
      const bool door_lo = horizontal ? at(n, run.col - 1, run.row) == 'D' : at(n, run.col, run.row - 1) == 'D';
      const bool door_hi = horizontal ? at(n, run.col + run.length, run.row) == 'D' : at(n, run.col, run.row + run.length) == 'D';
      // With 1 m cells, a free run over columns 0 to 3 spans 0.4 to 3.6, half a wall thickness
      // past the end cells' centres, which fills the corner where another wall meets it. With a
      // door at column 4 the high end moves to 4.0, the edge of the door's cell.
      const float lo = door_lo ? lo_cell * cs_ : (lo_cell + 0.5f) * cs_ - kWallThickness / 2;
      const float hi = door_hi ? (hi_cell + 1) * cs_ : (hi_cell + 0.5f) * cs_ + kWallThickness / 2;
      const float across = ((horizontal ? run.row : run.col) + 0.5f) * cs_;
      const float y = n * h_ + h_ / 2;
      const Vec3 centre = horizontal ? Vec3((lo + hi) / 2, y, across) : Vec3(across, y, (lo + hi) / 2);
      const Vec3 size = horizontal ? Vec3(hi - lo, h_, kWallThickness) : Vec3(kWallThickness, h_, hi - lo);
      box(storey, "wall_" + std::to_string(n) + "_" + std::to_string(k++), centre, size, wall_texture(kind));
    }
  }

  // Whether a door cell stands in a wall running along x (true) or along z; fails without walls.
  bool door_across_x(int n, int c, int r) const {
    // Walls left and right are tried first, so a door enclosed on all four sides counts as
    // standing across x. lintels() and doors() both ask here and so agree.
    if (is_wall(at(n, c - 1, r)) && is_wall(at(n, c + 1, r))) return true;
    if (is_wall(at(n, c, r - 1)) && is_wall(at(n, c, r + 1))) return false;
    grid(n).fail(c, r, "a door needs walls on two opposite sides");
  }

  void lintels(int n, Object& storey) {
    int k = 0;
    for (int r = 0; r < grid(n).rows(); ++r)
      for (int c = 0; c < grid(n).columns(); ++c) {
        if (at(n, c, r) != 'D') continue;
        const bool across_x = door_across_x(n, c, r);
        // The lintel fills the cell from the door height to the storey's top: in a 3 m storey it
        // is 0.85 m high with its centre at (2.15 + 3) / 2 = 2.575 m. If the walls beside it
        // differ, the one on the low side gives the texture.
        const Vec3 size = across_x ? Vec3(cs_, h_ - kDoorHeight, kWallThickness) : Vec3(kWallThickness, h_ - kDoorHeight, cs_);
        box(storey, "lintel_" + std::to_string(n) + "_" + std::to_string(k++), cell(n, c, r) + Vec3(0, (kDoorHeight + h_) / 2, 0),
            size, wall_texture(across_x ? at(n, c - 1, r) : at(n, c, r - 1)));
      }
  }

  void doors(int n) {
    for (int r = 0; r < grid(n).rows(); ++r)
      for (int c = 0; c < grid(n).columns(); ++c) {
        if (at(n, c, r) != 'D') continue;
        const bool across_x = door_across_x(n, c, r);
        const float margin = (cs_ - kDoorWidth) / 2;
        const Vec3 middle = cell(n, c, r);
        // The hinge sits at the low-coordinate side of the opening: a 1 m cell leaves (1 - 0.9) /
        // 2 = 0.05 m on both sides. Yaw -90 turns local +x to +z, so from the hinge the template's
        // +x points across the opening in both orientations.
        const Vec3 hinge = across_x ? Vec3(c * cs_ + margin, middle.y, middle.z) : Vec3(middle.x, middle.y, r * cs_ + margin);
        Object& group = plan_.scene().instantiate(door_template(), origin_ + hinge, yaw(across_x ? 0.0f : -90.0f));
        group.set_name("doorway_" + two_digits(++door_count_));
      }
  }

  const Template& door_template() { return plan_.engine().templates().get(plan_.door); }

  void stairs(int n, Object& storey) {
    // One flag per cell, indexed by row * columns + column and handed to block_at, so that the
    // later cells of a block don't start a second flight.
    std::vector<bool> seen(static_cast<std::size_t>(grid(n).columns() * grid(n).rows()), false);
    int k = 0;
    for (int r = 0; r < grid(n).rows(); ++r)
      for (int c = 0; c < grid(n).columns(); ++c) {
        const char ch = at(n, c, r);
        if (!is_stairs(ch) || seen[static_cast<std::size_t>(r * grid(n).columns() + c)]) continue;
        const CellRect q = grid(n).block_at(c, r, seen);
        // This test must precede the loop below: on the top storey grid(n + 1) would index past
        // the end of storeys_.
        if (n + 1 >= static_cast<int>(storeys_.size())) grid(n).fail(c, r, "stairs on the top storey lead nowhere");
        for (int rr = q.row; rr < q.row + q.depth; ++rr)
          for (int cc = q.col; cc < q.col + q.width; ++cc)
            if (at(n + 1, cc, rr) != '_') grid(n + 1).fail(cc, rr, "the storey above must be open ('_') over stairs");
        flight(n, storey, q, ch, k++);
      }
  }

  // One flight: the drawn steps, a hidden ramp through them that feet and the navmesh follow,
  // a landing at the top and a block underneath so that nothing walks into the steps.
  void flight(int n, Object& storey, const CellRect& q, char dir, int k) {
    // The arrow points uphill: '^' climbs toward lower rows, which is -z.
    const Vec3 u = dir == '^' ? Vec3(0, 0, -1) : dir == 'v' ? Vec3(0, 0, 1) : dir == '>' ? Vec3(1, 0, 0) : Vec3(-1, 0, 0);
    const bool along_z = u.z != 0;
    const float length = (along_z ? q.depth : q.width) * cs_;
    const float width = (along_z ? q.width : q.depth) * cs_;
    const float run = length * 7 / 8;  // the top step is level with the floor above
    // A 3 m storey over four 1 m cells has a run of 3.5 m and a slope of 40.6 degrees, which is
    // refused; five cells give 4.375 m and 34.4 degrees.
    const float slope = std::atan2(h_, run);
    if (glm::degrees(slope) > kMaxStairSlope)
      grid(n).fail(q.col, q.row, "these stairs are too steep: a storey of " + std::to_string(h_) + " needs a longer flight");
    const Vec3 mid = cell(n, q.col + (q.width - 1) * 0.5f, q.row + (q.depth - 1) * 0.5f);
    // Turns a distance s uphill from the foot of the flight, and a height above this floor, into a
    // position; s = length is the far edge of the block.
    const auto at_s = [&](float s, float y) { return Vec3(mid.x, mid.y + y, mid.z) + u * (s - length / 2); };
    const float heading = glm::degrees(std::atan2(u.x, u.z));
    const std::string name = "stairs_" + std::to_string(n) + "_" + std::to_string(k);

    Object& steps = make({{"name", name},
                          {"position", vec(at_s(length / 2, h_ / 2))},
                          {"scale", vec({width, h_, length})},
                          {"components", json::array({{{"type", "MeshRenderer"}, {"mesh", "stairs"}, {"texture", "wood"}}})}},
                         &storey);
    steps.transform().set_local_rotation(yaw(heading));

    // The normal is perpendicular to the climb. Moving the ramp's centre half its thickness
    // against it puts the top face, not the middle, on the line from the foot to the upper floor;
    // the box is as long as that line.
    const Vec3 normal = Vec3(0, std::cos(slope), 0) - u * std::sin(slope);
    const Quat tilt = yaw(heading) * glm::angleAxis(-slope, kWorldRight);
    box(storey, name + "_ramp", at_s(run / 2, h_ / 2) - normal * (kRampThickness / 2),
        {width, kRampThickness, std::sqrt(run * run + h_ * h_)}, nullptr, true, tilt);
    box(storey, name + "_landing", at_s((run + length) / 2, h_ - kSlabThickness / 2), {width, kSlabThickness, length - run},
        nullptr, true, yaw(heading));
    // The block fills the upper half of the flight. At its low edge the ramp is h_ * 4/7 high,
    // 1.71 m in a 3 m storey, and taking off 0.3 m keeps the block's top under the ramp at 1.41 m.
    // The lower limit on storey_height keeps this positive.
    const float base = h_ * (length / 2) / run - 0.3f;
    box(storey, name + "_base", at_s(length * 3 / 4, base / 2), {width, base, length / 2}, nullptr, true, yaw(heading));
  }

  // The yaw that turns a piece's back (-z) toward a wall beside the cells, or nothing.
  std::optional<float> back_to_wall(int n, const CellRect& q) const {
    const auto any_wall = [&](int c0, int r0, int dc, int dr, int count) {
      for (int i = 0; i < count; ++i)
        if (is_wall(at(n, c0 + dc * i, r0 + dr * i))) return true;
      return false;
    };
    // Sides are tried in a fixed order, so a piece in a corner takes the first that matches. One
    // wall cell anywhere along a side is enough.
    if (any_wall(q.col, q.row - 1, 1, 0, q.width)) return 0.0f;
    if (any_wall(q.col, q.row + q.depth, 1, 0, q.width)) return 180.0f;
    if (any_wall(q.col - 1, q.row, 0, 1, q.depth)) return 90.0f;
    if (any_wall(q.col + q.width, q.row, 0, 1, q.depth)) return -90.0f;
    return std::nullopt;
  }

  void furniture_of(int n, Object& storey) {
    std::vector<bool> seen(static_cast<std::size_t>(grid(n).columns() * grid(n).rows()), false);
    int k = 0;
    for (int r = 0; r < grid(n).rows(); ++r)
      for (int c = 0; c < grid(n).columns(); ++c) {
        const Furniture* f = furniture(at(n, c, r));
        if (!f || seen[static_cast<std::size_t>(r * grid(n).columns() + c)]) continue;
        const CellRect q = grid(n).block_at(c, r, seen);
        // The piece's long side follows the block's long side; a square block lets the wall decide.
        const bool block_along_x = q.width >= q.depth;
        // A bed is long along z, so on a block two cells wide and one deep its own x must not lie
        // on world x, and it turns 90 degrees; a table on the same block stays at 0.
        const bool local_x_on_world_x = q.width == q.depth ? true : (block_along_x != f->long_along_z);
        const std::optional<float> wall_yaw = back_to_wall(n, q);
        float heading = local_x_on_world_x ? 0.0f : 90.0f;
        if (wall_yaw) {
          // A wall yaw replaces the heading only if it keeps the long side along the block: 0 and
          // 180 fit a piece with its x on world x, 90 and -90 a turned one. A square block has no
          // long side, so there the wall's yaw is taken as it is.
          const bool wall_keeps_axes = std::fmod(std::abs(*wall_yaw), 180.0f) == (local_x_on_world_x ? 0.0f : 90.0f);
          if (wall_keeps_axes || q.width == q.depth) heading = *wall_yaw;
        }
        const float piece_long = f->long_along_z ? f->size.z : f->size.x;
        const float block_long = std::max(q.width, q.depth) * cs_;
        // The 0.25 adds a copy once three quarters of it fits: 1.4 m tables on a 3 m block give
        // 2.14 + 0.25, cut to 2, standing 0.75 m either side of the middle. A bed on a single 1 m
        // cell gives 0.75, cut to 0, and the lower limit makes it one.
        const int copies = std::max(1, static_cast<int>(block_long / piece_long + 0.25f));
        const Vec3 back = wall_yaw && f->against_wall ? -(yaw(heading) * kWorldForward) : Vec3(0);
        const float block_short = std::min(q.width, q.depth) * cs_;
        const Vec3 shift = back * (block_short / 2 - kWallThickness / 2 - f->size.z / 2 - 0.02f);
        const Vec3 along = block_along_x ? kWorldRight : kWorldForward;
        const Vec3 mid = cell(n, q.col + (q.width - 1) * 0.5f, q.row + (q.depth - 1) * 0.5f);
        for (int i = 0; i < copies; ++i) {
          const Vec3 at_floor = mid + shift + along * ((i + 0.5f) * block_long / copies - block_long / 2);
          place_piece(*f, storey, "furniture_" + std::to_string(n) + "_" + std::to_string(k++), at_floor, heading);
        }
      }
  }

  void place_piece(const Furniture& f, Object& storey, const std::string& name, Vec3 at_floor, float heading) {
    // The "box" mesh takes its size from the scale and is placed by its centre, hence the lift by
    // half its height. Other meshes are placed by their base at scale 1, so their collider needs
    // its size and centre spelled out.
    const bool plain_box = std::string(f.mesh) == "box";
    json renderer = {{"type", "MeshRenderer"}, {"mesh", f.mesh}, {"color", f.color}};
    if (*f.texture) renderer["texture"] = f.texture;
    json collider = {{"type", "BoxCollider"}};
    if (!plain_box) collider.update({{"size", vec(f.size)}, {"center", vec({0, f.size.y / 2, 0})}});
    Object& o = make({{"name", name},
                      {"position", vec(plain_box ? at_floor + Vec3(0, f.size.y / 2, 0) : at_floor)},
                      {"scale", vec(plain_box ? f.size : Vec3(1))},
                      {"components", json::array({collider, renderer})}},
                     &storey);
    o.transform().set_local_rotation(yaw(heading));
  }

  void marker_copies(int n) {
    for (int r = 0; r < grid(n).rows(); ++r)
      for (int c = 0; c < grid(n).columns(); ++c) {
        auto it = markers_.find(at(n, c, r));
        if (it == markers_.end()) continue;
        const Template& t = *it->second;
        const float heading = back_to_wall(n, {c, r, 1, 1}).value_or(0.0f);
        Object& o = plan_.scene().instantiate(t, origin_ + cell(n, c, r), yaw(heading));
        // The count is kept by template name, so two symbols for one template share it, and it
        // runs on through the storeys.
        o.set_name(t.name + "_" + two_digits(++copies_[t.name]));
      }
  }

  void move_start() {
    // With no names to move, a start is neither required nor checked for duplicates.
    if (plan_.start.empty()) return;
    std::optional<Vec3> found;
    for (int n = 0; n < static_cast<int>(storeys_.size()); ++n)
      for (int r = 0; r < grid(n).rows(); ++r)
        for (int c = 0; c < grid(n).columns(); ++c) {
          if (at(n, c, r) != 'P') continue;
          if (found) grid(n).fail(c, r, "a second start 'P': a building has one");
          found = origin_ + cell(n, c, r);
        }
    if (!found) throw SceneError(grid(0).where(0, 0) + ": no start 'P' on any storey, though objects wait to be placed there");
    for (const std::string& name : plan_.start) {
      Object* o = plan_.scene().find_any(name);
      if (!o)
        throw SceneError("FloorPlan on '" + excerpt(plan_.object().name()) + "': start names no object '" + excerpt(name) +
                         "'");
      // An object's own position serves as an offset from the start cell: (0, 1, 0) with a start
      // at (4, 0, 6) ends at (4, 1, 6).
      o->transform().set_position(o->transform().position() + *found);
    }
  }

  static std::string two_digits(int i) {
    std::string s = std::to_string(i);
    if (s.size() < 2) s.insert(0, "0");
    return s;
  }

  FloorPlan& plan_;
  std::vector<PlanGrid> storeys_;
  std::map<char, const Template*> markers_;
  LoadContext ctx_;
  float cs_;
  float h_;
  Vec3 origin_;
  std::map<std::string, int> copies_;
  int door_count_ = 0;
};

}  // namespace

void FloorPlan::on_attached() {
  const std::string who = "FloorPlan on '" + excerpt(object().name()) + "'";
  if (plans.empty()) throw SceneError(who + ": no plans");
  // Written as negated ranges so that NaN, which fails these comparisons, is refused too.
  if (!(cell_size > 0.2f && cell_size < 10) || !(storey_height > 2.5f && storey_height < 20))
    throw SceneError(who + ": cell_size must lie between 0.2 and 10 and storey_height between 2.5 and 20");
  std::map<char, const Template*> templates;
  for (const std::string& m : markers) {
    // Three characters are the least that leave a template name: "L=lamp" gives symbol L and name
    // lamp. A symbol listed twice keeps the last template.
    if (m.size() < 3 || m[1] != '=' || fixed_symbol(m[0]))
      throw SceneError(who + ": marker '" + excerpt(m) + "' must read c=template, with c outside the fixed legend");
    templates[m[0]] = &engine().templates().get(m.substr(2));
  }
  if (plans.size() > kMaxStoreys) throw SceneError(who + ": at most " + std::to_string(kMaxStoreys) + " storeys");
  storeys_.clear();
  for (const std::string& p : plans) {
    storeys_.push_back(PlanGrid::read(engine().config().scenes_dir + "/" + p, excerpt(p)));
    const PlanGrid& g = storeys_.back();
    // The longer side in metres decides: at 1.5 m per cell, 85 cells make 127.5 and pass, 86 make
    // 129 and fail.
    if (std::max(g.columns(), g.rows()) * cell_size > kWidestBuilding)
      g.fail(0, 0, "the building is wider than " + std::to_string(static_cast<int>(kWidestBuilding)) +
                       " m: use fewer cells or a smaller cell_size");
  }
  MansionBuilder(*this, storeys_, std::move(templates)).build();
}

}  // namespace platform
