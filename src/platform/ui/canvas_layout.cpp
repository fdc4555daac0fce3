/*
 * Flattens the object tree under each top-level canvas into one list of nodes with screen
 * rectangles. build sorts the canvases and calls enter on each root; enter records a node, then
 * calls visit for each active child, which works out the child's rectangle and calls enter again.
 * A node is pushed before its children, so parent indexes point backwards in the list. Alpha,
 * input and dimming travel down as arguments by value, so a change reaches only the subtree below
 * it.
 */
#include "platform/ui/canvas_layout.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/ui/widgets.h"

namespace platform {

namespace {

// Maps a child's layout space onto the screen: screen = offset + factor * p.
struct Affine {
  Vec2 offset{0};
  Vec2 factor{1};
  Vec2 apply(Vec2 p) const { return offset + factor * p; }
};

// A nested canvas is laid out as an ordinary child of the outer one; build uses this test so that
// it does not get a second set of nodes.
bool has_canvas_above(const Object& o) {
  for (const Object* p = o.parent(); p; p = p->parent())
    if (p->get<Canvas>()) return true;
  return false;
}

// A control whose own switch refuses input (toggles and drop-downs follow their groups only).
bool control_refuses_input(const Object& o) {
  if (auto* b = o.get<Button>(); b && !b->interactable()) return true;
  if (auto* s = o.get<Slider>(); s && !s->interactable) return true;
  return false;
}

class Builder {
 public:
  Builder(std::vector<UiNode>& out, float canvas_scale, int canvas)
      : out_(out), scale_(canvas_scale), canvas_(canvas) {}

  // `parent` is the parent's rectangle in its own layout space, `to_screen` maps that space.
  void visit(Object& o, int parent_node, UiRect parent, Affine to_screen, float alpha, bool group_interactable,
             bool dimmed) {
    // An object without a RectTransform gets anchors 0 to 1 and no size delta, so it fills its
    // parent's rectangle.
    const auto* rt = o.get<RectTransform>();
    const Vec2 anchor_min = rt ? rt->anchor_min : Vec2(0);
    const Vec2 anchor_max = rt ? rt->anchor_max : Vec2(1);
    const Vec2 pivot = rt ? rt->pivot : Vec2(0.5f);
    const Vec2 size_delta = rt ? rt->size_delta : Vec2(0);
    // Code that moves or scales a UI object through its transform moves its rectangle too.
    const Vec3 local = o.transform().local_position();
    const Vec2 offset = (rt ? rt->anchored_position : Vec2(0)) + Vec2(local.x, local.y);
    const Vec3 local_scale = o.transform().local_scale();

    // Anchors are fractions of the parent; size_delta and offset are reference units. On x, with a
    // parent 0 to 800, both anchors and the pivot 0.5, size_delta 100, offset 30 and scale 2: size
    // is 200, the pivot lies at 460 and the rectangle runs from 360 to 560.
    const Vec2 a0 = parent.min + parent.size() * anchor_min;
    const Vec2 a1 = parent.min + parent.size() * anchor_max;
    const Vec2 size = (a1 - a0) + size_delta * scale_;
    const Vec2 pivot_point = a0 + (a1 - a0) * pivot + offset * scale_;
    const UiRect own{pivot_point - size * pivot, pivot_point + size * (Vec2(1) - pivot)};

    // Scaling about the pivot: screen = to_screen(q + k (p - q)).
    const Vec2 k(local_scale.x, local_scale.y);
    // The pivot maps to the same point as before. With pivot 460, k = 0.5 and an identity
    // to_screen, offset is 230, so 360 to 560 becomes 410 to 510.
    const Affine mine{to_screen.offset + to_screen.factor * pivot_point * (Vec2(1) - k), to_screen.factor * k};
    enter(o, parent_node, own, mine, alpha, group_interactable, dimmed);
  }

  // `children` is the rectangle the children are laid out in: the object's own, or for a
  // canvas the screen's safe area.
  void enter(Object& o, int parent_node, UiRect own, Affine mine, float alpha, bool group_interactable, bool dimmed,
             const UiRect* children = nullptr) {
    if (auto* g = o.get<CanvasGroup>(); g && g->enabled()) {
      alpha *= g->alpha;
      group_interactable = group_interactable && g->interactable;
    }
    const bool refuses = control_refuses_input(o);
    // Dimming starts only at a control, then passes to what lies under it, such as a button's
    // label; a plain image in a group that refuses input keeps its look.
    dimmed = dimmed || ((refuses || !group_interactable) && is_control(o));
    UiNode n;
    n.object = &o;
    n.rect = {mine.apply(own.min), mine.apply(own.max)};
    n.scale = mine.factor;
    n.canvas_scale = scale_;
    n.alpha = alpha;
    n.interactable = group_interactable && !refuses;
    n.dimmed = dimmed;
    n.canvas = canvas_;
    n.parent = parent_node;
    const int index = static_cast<int>(out_.size());
    out_.push_back(n);
    for (Object* c : o.children()) {
      if (!c->active_self()) continue;
      const auto* rt = c->get<RectTransform>();
      // The safe area is passed only for a canvas root, so the choice is made by its direct
      // children; deeper objects follow their parent's rectangle.
      const bool whole_screen = !children || (rt && rt->ignore_safe_area);
      visit(*c, index, whole_screen ? own : *children, mine, alpha, group_interactable, dimmed);
    }
  }

 private:
  static bool is_control(const Object& o) {
    return o.get<Button>() || o.get<Toggle>() || o.get<Slider>() || o.get<Dropdown>();
  }
  std::vector<UiNode>& out_;
  float scale_;
  int canvas_;
};

}  // namespace

float CanvasLayout::scale_for(Vec2 reference, Vec2 screen) {
  if (reference.x <= 0 || reference.y <= 0) return 1;
  // The smaller ratio wins: a 1920 by 1080 reference on 2400 by 1080 gives min(1.25, 1) = 1.
  return std::min(screen.x / reference.x, screen.y / reference.y);
}

std::vector<UiNode> CanvasLayout::build(Scene& scene, Vec2 screen_size, ScreenInsets safe_insets) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : scene.all_of<Canvas>())
    if (c->active_and_enabled() && !has_canvas_above(c->object())) canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
  const UiRect screen{Vec2(0), screen_size};
  // The max keeps the size from going negative when the insets together exceed the screen.
  const UiRect safe{Vec2(safe_insets.left, safe_insets.bottom),
                    glm::max(screen_size - Vec2(safe_insets.right, safe_insets.top),
                             Vec2(safe_insets.left, safe_insets.bottom))};
  std::vector<UiNode> out;
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    Builder b(out, scale_for(canvases[i]->reference_size, safe.size()), static_cast<int>(i));
    b.enter(canvases[i]->object(), -1, screen, Affine{}, 1, true, false, &safe);
  }
  return out;
}

std::vector<UiRect> CanvasLayout::list_rows(const UiNode& dropdown, std::size_t count) {
  const float h = dropdown.rect.size().y;
  // With a control at y 100 to 140 and three rows, 100 - 120 is below 0, so the list goes above:
  // row 0 has its top at 260 and row 2 ends at 140. Row 0 is the top one either way.
  const bool fits_below = dropdown.rect.min.y - h * static_cast<float>(count) >= 0;
  std::vector<UiRect> rows;
  for (std::size_t i = 0; i < count; ++i) {
    const float n = static_cast<float>(i);
    const float top = fits_below ? dropdown.rect.min.y - n * h : dropdown.rect.max.y + (static_cast<float>(count) - n) * h;
    rows.push_back({Vec2(dropdown.rect.min.x, top - h), Vec2(dropdown.rect.max.x, top)});
  }
  return rows;
}

}  // namespace platform
