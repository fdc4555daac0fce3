/*
 * Draws each laid-out node by offering it to one function per widget type; a function returns at
 * once when the object lacks that widget or has it disabled. What remains becomes coloured
 * rectangles, with the node's fade and greying applied by tinted just before quad hands them to
 * the renderer. Screen y grows upwards, so max.y is a rectangle's top edge. Open drop-down lists
 * wait for a second pass over the nodes. The set of warnings already logged is shared by pictures
 * and fonts and lasts as long as the painter.
 */
#include "platform/ui/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/pictures.h"
#include "platform/ui/text_renderer.h"
#include "platform/ui/widgets.h"

namespace platform {

namespace {

constexpr Color kPanel{0.12f, 0.12f, 0.14f, 0.92f};
// An open list's rows hide what lies under them, so that no caption reads through an entry.
constexpr Color kListRow{0.12f, 0.12f, 0.14f, 1};
constexpr Color kListRowLit{0.3f, 0.28f, 0.34f, 1};
constexpr Color kTrack{0.25f, 0.25f, 0.28f, 1};
constexpr Color kInk{0.85f, 0.82f, 0.78f, 1};
constexpr Color kMark{0.95f, 0.85f, 0.4f, 1};
constexpr float kPressedShade = 0.78f;
// The greyed look of a control that takes no input.
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

// Fades by the node's alpha first, then greys: alpha 0.8 on a node at 0.5 gives 0.4, and 0.2 when
// the node is dimmed too.
Color tinted(Color c, const UiNode& n) {
  c.a *= n.alpha;
  if (n.dimmed) c = {c.r * kDisabledTint.r, c.g * kDisabledTint.g, c.b * kDisabledTint.b, c.a * kDisabledTint.a};
  return c;
}

Color shaded(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

void quad(Draw2D& out, UiRect r, Color c, const Image2D* img = nullptr) {
  if (c.a <= 0) return;
  Quad2D q;
  q.min = r.min;
  q.max = r.max;
  q.color = c;
  q.image = img;
  out.draw(q);
}

UiRect square_at(Vec2 center, float side) { return {center - Vec2(side * 0.5f), center + Vec2(side * 0.5f)}; }

LineAlign line_align(int align) {
  const int col = align % 3;
  return col == 0 ? LineAlign::Left : col == 1 ? LineAlign::Center : LineAlign::Right;
}

}  // namespace

// Order decides what covers what: later nodes lie over earlier ones, and within one object the
// image goes first so that control parts and text stay visible on top of it.
void UiPainter::paint(const std::vector<UiNode>& nodes, const std::function<bool(const Object*)>& pressed,
                      Draw2D& out) {
  for (const UiNode& n : nodes) {
    image(n, pressed(n.object), out);
    toggle(n, out);
    slider(n, out);
    dropdown(n, out);
    text(n, out);
    joystick(n, out);
  }
  // Open lists cover everything, whatever canvas they belong to.
  for (const UiNode& n : nodes) dropdown_list(n, out);
}

void UiPainter::image(const UiNode& n, bool pressed, Draw2D& out) {
  auto* img = n.object->get<Image>();
  if (!img || !img->enabled()) return;
  const Image2D* picture = img->drawn.get();
  // A picture set in drawn wins over the named one. A name that is not found leaves the pointer
  // null, and the warning appears once per name, not once per object.
  if (!picture && !img->picture.empty()) {
    picture = find_picture(img->picture);
    if (!picture && warned_.insert(img->picture).second)
      log_.write("ui: unknown picture '" + img->picture + "' on '" + n.object->name() + "', drawn as plain colour");
  }
  quad(out, n.rect, tinted(pressed ? shaded(img->color, kPressedShade) : img->color, n), picture);
}

void UiPainter::label(const std::string& s, int size, Color color, int align, UiRect r, const UiNode& n,
                      Draw2D& out) {
  if (!text_ || s.empty()) return;
  // The glyphs are rasterised at the canvas scale only; the node's own scale stretches the
  // finished picture. The wrap width is therefore divided by that scale: a 300 pixel box at scale
  // 1.5 wraps at 200, which is drawn 300 wide. A negative width becomes 0, which breaks lines only
  // at "\n".
  const int px = static_cast<int>(std::lround(size * n.canvas_scale));
  const int wrap = static_cast<int>(std::lround(r.size().x / n.scale.x));
  const Image2D* img = text_->render(s, px, std::max(wrap, 0), line_align(align));
  if (!img) {
    if (!text_->error().empty() && warned_.insert(text_->error()).second) log_.write("ui: " + text_->error());
    return;
  }
  const Vec2 size_on_screen = Vec2(img->width, img->height) * n.scale;
  const int col = align % 3, row = align / 3;
  Vec2 at;
  at.x = col == 0 ? r.min.x : col == 1 ? r.center().x - size_on_screen.x * 0.5f : r.max.x - size_on_screen.x;
  // For a box from y 100 to 160 and a picture 20 high, the bottom edge lands at 140, 120 or 100
  // for upper, middle or lower.
  at.y = row == 0 ? r.max.y - size_on_screen.y : row == 1 ? r.center().y - size_on_screen.y * 0.5f : r.min.y;
  // Whole pixels keep unscaled glyphs crisp.
  if (n.scale == Vec2(1)) at = glm::round(at);
  quad(out, {at, at + size_on_screen}, tinted(color, n), img);
}

void UiPainter::text(const UiNode& n, Draw2D& out) {
  auto* t = n.object->get<Text>();
  if (!t || !t->enabled()) return;
  label(t->text(), t->font_size, t->color, static_cast<int>(t->alignment), n.rect, n, out);
}

void UiPainter::toggle(const UiNode& n, Draw2D& out) {
  auto* t = n.object->get<Toggle>();
  if (!t || !t->enabled()) return;
  // A check box at the left end; a child text is the label.
  const float h = n.rect.size().y;
  // All sizes follow the height: at 40 the ink square is 32, the panel square over it 26.4,
  // leaving a 2.8 border, and the mark 24.
  const UiRect box = square_at({n.rect.min.x + h * 0.5f, n.rect.center().y}, h * 0.8f);
  quad(out, box, tinted(kInk, n));
  quad(out, square_at(box.center(), h * 0.66f), tinted(kPanel, n));
  if (t->is_on()) quad(out, square_at(box.center(), h * 0.6f), tinted(kMark, n), find_picture("check"));
}

void UiPainter::slider(const UiNode& n, Draw2D& out) {
  auto* s = n.object->get<Slider>();
  if (!s || !s->enabled()) return;
  const float span = s->max_value - s->min_value;
  // An empty or reversed range puts the knob at the left end instead of dividing by zero. With a
  // range of 0 to 10, value 2.5 gives 0.25, so the knob sits 50 pixels along a 200 pixel bar.
  const float t = span > 0 ? std::clamp((s->value() - s->min_value) / span, 0.0f, 1.0f) : 0;
  const float h = n.rect.size().y;
  const float cy = n.rect.center().y;
  const float x = n.rect.min.x + n.rect.size().x * t;
  quad(out, {{n.rect.min.x, cy - h * 0.2f}, {n.rect.max.x, cy + h * 0.2f}}, tinted(kTrack, n));
  quad(out, {{n.rect.min.x, cy - h * 0.2f}, {x, cy + h * 0.2f}}, tinted(kInk, n));
  if (s->interactable) quad(out, square_at({x, cy}, h), tinted(kInk, n), find_picture("disc"));
}

void UiPainter::dropdown(const UiNode& n, Draw2D& out) {
  auto* d = n.object->get<Dropdown>();
  if (!d || !d->enabled()) return;
  // An Image component, even a disabled one, means no default panel.
  if (!n.object->get<Image>()) quad(out, n.rect, tinted(kPanel, n));
  const float h = n.rect.size().y;
  const float pad = 10 * n.canvas_scale * n.scale.x;
  // The caption stops one height short of the right edge, which leaves a square for the arrow.
  const UiRect caption{{n.rect.min.x + pad, n.rect.min.y}, {n.rect.max.x - h, n.rect.max.y}};
  label(d->caption(), d->font_size, kInk, static_cast<int>(TextAlign::MiddleLeft), caption, n, out);
  quad(out, square_at({n.rect.max.x - h * 0.5f, n.rect.center().y}, h * 0.5f), tinted(kInk, n), find_picture("arrow"));
}

void UiPainter::dropdown_list(const UiNode& n, Draw2D& out) {
  auto* d = n.object->get<Dropdown>();
  if (!d || !d->enabled() || !d->expanded) return;
  const auto rows = CanvasLayout::list_rows(n, d->options().size());
  const float pad = 10 * n.canvas_scale * n.scale.x;
  // Rows and options share the index, so list_rows must not return more rows than there are
  // options. A value that matches no row leaves them all unlit.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    quad(out, rows[i], tinted(static_cast<int>(i) == d->value() ? kListRowLit : kListRow, n));
    const UiRect caption{{rows[i].min.x + pad, rows[i].min.y}, {rows[i].max.x - pad, rows[i].max.y}};
    label(d->options()[i], d->font_size, kInk, static_cast<int>(TextAlign::MiddleLeft), caption, n, out);
  }
}

void UiPainter::joystick(const UiNode& n, Draw2D& out) {
  auto* j = n.object->get<VirtualJoystick>();
  if (!j || !j->enabled()) return;
  const float travel = j->radius * n.canvas_scale * n.scale.x;
  // While a touch holds the stick, the ring is centred on the stored origin; otherwise it rests in
  // the middle of its rectangle.
  const Vec2 center = j->touch_id >= 0 ? j->origin : n.rect.center();
  quad(out, square_at(center, travel * 2), tinted({1, 1, 1, 0.35f}, n), find_picture("ring"));
  // The knob offset is a fraction of the travel: with a travel of 100, a knob of (1, 0) puts the
  // disc's centre 100 pixels right, on the ring's edge.
  quad(out, square_at(center + j->knob * travel, travel * 0.9f), tinted({1, 1, 1, 0.5f}, n), find_picture("disc"));
}

}  // namespace platform
