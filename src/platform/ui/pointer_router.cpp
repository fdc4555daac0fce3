/*
 * Turns touches into control actions and into taps on objects behind the UI. route matches each
 * touch by id with the Pointer kept from the previous call, or runs begin, which fixes what was
 * pressed; then move runs, and end when the touch is over. Pointers remember objects rather than
 * node indexes, because the node list is handed in anew on each call. feed_joysticks comes last,
 * as it reads the updated pointers_ to see which sticks are still held.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/ui/widgets.h"

namespace platform {

namespace {
// Farther than this many pixels from where it went down, a touch is a drag, not a tap.
constexpr float kTapSlop = 8;

template <class T>
T* enabled(const Object& o) {
  T* c = o.get<T>();
  return c && c->enabled() ? c : nullptr;
}

// What cannot be seen takes no touch, but for the stick, which only reads drags wherever it is drawn.
bool blocks(const UiNode& n) {
  if (n.alpha <= 0 && !enabled<VirtualJoystick>(*n.object)) return false;
  const auto* img = enabled<Image>(*n.object);
  return (img && img->raycast_target) || enabled<Button>(*n.object) || enabled<Toggle>(*n.object) ||
         enabled<Slider>(*n.object) || enabled<Dropdown>(*n.object) || enabled<VirtualJoystick>(*n.object);
}

void set_slider(Slider& s, const UiNode& n, Vec2 at) {
  const float w = n.rect.size().x;
  // A slider from x 100 to 300 touched at 250 gives t = 0.75, or 7.5 on a range of 0 to 10. Zero
  // width gives the minimum.
  const float t = w > 0 ? std::clamp((at.x - n.rect.min.x) / w, 0.0f, 1.0f) : 0;
  s.set_value(s.min_value + t * (s.max_value - s.min_value));
}
}  // namespace

// The order decides for an object with several controls: one with both a Toggle and a Button acts
// as a toggle.
PointerRouter::Kind PointerRouter::kind_of(const Object& o) {
  if (enabled<Dropdown>(o)) return Kind::Dropdown;
  if (enabled<Toggle>(o)) return Kind::Toggle;
  if (enabled<Slider>(o)) return Kind::Slider;
  if (enabled<Button>(o)) return Kind::Button;
  if (enabled<VirtualJoystick>(o)) return Kind::Joystick;
  return Kind::None;
}

// Searches from the end of the list, so a child wins over its parent and a later canvas over an
// earlier one. It then climbs the parent links to the nearest control, so a touch on an image
// inside a button finds the button. A blocking image with no control above it gives a node but no
// control.
PointerRouter::Hit PointerRouter::hit_test(const std::vector<UiNode>& nodes, Vec2 p) {
  Hit h;
  for (int i = static_cast<int>(nodes.size()) - 1; i >= 0 && h.node < 0; --i)
    if (nodes[i].rect.contains(p) && blocks(nodes[i])) h.node = i;
  for (int j = h.node; j >= 0 && h.control < 0; j = nodes[j].parent)
    if (kind_of(*nodes[j].object) != Kind::None) h.control = j;
  return h;
}

const UiNode* PointerRouter::find(const std::vector<UiNode>& nodes, const Object* o) {
  for (auto& n : nodes)
    if (n.object == o) return &n;
  return nullptr;
}

// Stays true while the finger slides off the control, as the control is fixed at the press.
bool PointerRouter::is_pressed(const Object* o) const {
  return std::any_of(pointers_.begin(), pointers_.end(), [o](const Pointer& p) { return p.control == o; });
}

void PointerRouter::route(const std::vector<UiNode>& nodes, const std::vector<Touch>& touches, const Pick& pick,
                          Input& input) {
  std::vector<Pointer> still;
  for (const Touch& t : touches) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == t.id; });
    Pointer p;
    if (it != pointers_.end()) {
      p = *it;
    } else {
      // Also covers a touch that went down and up within one frame.
      p.id = t.id;
      p.start = t.start;
      begin(p, nodes, pick);
    }
    // Keeps the farthest distance reached, so a touch that strays 20 pixels and comes back is
    // still a drag.
    p.travel = std::max(p.travel, glm::length(t.position - p.start));
    // Runs before end, so a slider also takes the position of the release.
    move(p, t.position, nodes);
    if (t.phase == TouchPhase::Ended) end(p, t.position, nodes, pick);
    else still.push_back(p);
  }
  // Touches that vanished without ending are dropped with the rest.
  pointers_ = std::move(still);
  feed_joysticks(nodes, input);
}

void PointerRouter::begin(Pointer& p, const std::vector<UiNode>& nodes, const Pick& pick) {
  // An open list takes the next touch: on an entry it picks, anywhere else it closes.
  bool list_open = false;
  for (auto& n : nodes) {
    auto* d = enabled<Dropdown>(*n.object);
    if (!d || !d->expanded) continue;
    list_open = true;
    const auto rows = CanvasLayout::list_rows(n, d->options().size());
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (rows[r].contains(p.start)) {
        p.list = n.object;
        p.row = static_cast<int>(r);
      }
  }
  // An open list keeps the touch from the controls and objects behind it. A press on an entry only
  // marks the row and leaves the choice to end; a press elsewhere closes the lists at once.
  if (list_open) {
    p.over_ui = true;
    if (!p.list)
      for (auto& n : nodes)
        if (auto* d = n.object->get<Dropdown>()) d->expanded = false;
    return;
  }

  const Hit h = hit_test(nodes, p.start);
  if (h.node >= 0) {
    const UiNode* c = h.control >= 0 ? &nodes[h.control] : nullptr;
    const Kind k = c ? kind_of(*c->object) : Kind::None;
    // The joystick lets taps through: it only acts on drags.
    p.over_ui = k != Kind::Joystick;
    // A control that refuses input is not captured, yet over_ui is already set, so the touch does
    // not fall through to the object behind.
    if (c && c->interactable) {
      p.control = c->object;
      p.kind = k;
      if (k == Kind::Slider) set_slider(*c->object->get<Slider>(), *c, p.start);
      if (k == Kind::Joystick) {
        auto* j = c->object->get<VirtualJoystick>();
        j->touch_id = p.id;
        // The stick is centred where the finger lands, so it reads zero until the finger moves.
        j->origin = p.start;
        j->knob = Vec2(0);
      }
    }
  }
  if (!p.over_ui) p.tap = pick(p.start);
}

void PointerRouter::move(Pointer& p, Vec2 at, const std::vector<UiNode>& nodes) {
  // The object may have left the layout since the press. The remembered pointer is only compared,
  // and the object is reached through the node found.
  const UiNode* n = p.control ? find(nodes, p.control) : nullptr;
  if (!n) return;
  if (p.kind == Kind::Slider && n->interactable) set_slider(*n->object->get<Slider>(), *n, at);
  if (p.kind == Kind::Joystick) {
    auto* j = n->object->get<VirtualJoystick>();
    // The stick's reach in pixels: radius 50 at canvas scale 2 and local scale 1 gives 100, so a
    // drag of 60 to the right sets the knob to 0.6. The floor of 1 prevents a division by zero.
    const float travel = std::max(j->radius * n->canvas_scale * n->scale.x, 1.0f);
    Vec2 v = (at - j->origin) / travel;
    if (glm::length(v) > 1) v = glm::normalize(v);
    j->knob = v;
  }
}

void PointerRouter::end(Pointer& p, Vec2 at, const std::vector<UiNode>& nodes, const Pick& pick) {
  if (p.list) {
    const UiNode* n = find(nodes, p.list);
    auto* d = n ? enabled<Dropdown>(*n->object) : nullptr;
    if (d && d->expanded) {
      const auto rows = CanvasLayout::list_rows(*n, d->options().size());
      // The choice counts only if the release is on the pressed row. The rows are computed afresh,
      // so the index is checked again in case there are now fewer options.
      if (p.row < static_cast<int>(rows.size()) && rows[p.row].contains(at)) {
        d->expanded = false;
        d->set_value(p.row);
      }
    }
    return;
  }

  const Hit h = hit_test(nodes, at);
  const UiNode* released_on = h.control >= 0 ? &nodes[h.control] : nullptr;
  // A press acts only when released on the same control while it still takes input; sliding off
  // cancels it.
  if (p.control && released_on && released_on->object == p.control && released_on->interactable) {
    Object& o = *released_on->object;
    if (p.kind == Kind::Button) o.get<Button>()->click();
    if (p.kind == Kind::Toggle) o.get<Toggle>()->set_is_on(!o.get<Toggle>()->is_on());
    if (p.kind == Kind::Dropdown) o.get<Dropdown>()->expanded = true;
  }

  // UI that has come under the finger since the press stops the tap, except a joystick, which lets
  // taps through as in begin.
  const bool blocked = h.node >= 0 && !(released_on && kind_of(*released_on->object) == Kind::Joystick);
  if (p.tap && p.travel <= kTapSlop && !blocked) {
    // Picks again at the release point; the tap counts only if the same object is still there.
    Object* o = pick(at);
    if (o && o == p.tap) o->tap_binding().invoke();
  }
}

// Zeroes the axes even for an empty list, so the last drag does not linger in the input.
void PointerRouter::rest_joysticks(const std::vector<VirtualJoystick*>& sticks, Input& input) {
  for (VirtualJoystick* j : sticks) {
    if (!j->enabled()) continue;
    j->touch_id = -1;
    j->knob = Vec2(0);
  }
  input.set_axis("Horizontal", "joystick", 0);
  input.set_axis("Vertical", "joystick", 0);
}

void PointerRouter::feed_joysticks(const std::vector<UiNode>& nodes, Input& input) {
  Vec2 stick(0);
  for (auto& n : nodes) {
    auto* j = enabled<VirtualJoystick>(*n.object);
    if (!j) continue;
    const bool held = std::any_of(pointers_.begin(), pointers_.end(), [&](const Pointer& p) {
      return p.kind == Kind::Joystick && p.control == n.object;
    });
    // Covers touches that ended as well as those that vanished, since neither is left in
    // pointers_.
    if (!held) {
      j->touch_id = -1;
      j->knob = Vec2(0);
    }
    stick += j->knob;
  }
  input.set_axis("Horizontal", "joystick", stick.x);
  input.set_axis("Vertical", "joystick", stick.y);
}

}  // namespace platform
