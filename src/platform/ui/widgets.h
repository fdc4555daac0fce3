#pragma once
// UI components. A canvas lays out its children's rectangles at the
// reference size 1136x640, scaled to the window (see canvas_layout.h). A UI
// object's transform moves (local position, reference units) and scales
// (local scale, about the pivot) its rectangle, so tweens work on UI too.
// Controls draw their own look: a toggle a check box at its left end, a
// slider its bar, a drop-down its caption, arrow and open list; an Image on
// the same object is the control's background.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/draw2d.h"

namespace platform {

/// A rectangle anchored in its parent's rectangle (units of the reference canvas).
class RectTransform : public Component {
 public:
  Vec2 anchor_min{0.5f}, anchor_max{0.5f};  ///< Fractions of the parent rectangle.
  Vec2 pivot{0.5f};                          ///< The point of the rectangle placed at the anchor.
  Vec2 anchored_position{0};                 ///< Pivot offset from the anchor point.
  Vec2 size_delta{100, 30};                  ///< Size beyond the anchors' span.
  /// On a canvas's own child: laid out against the whole screen rather than its safe
  /// area, for backgrounds that reach under a phone's notch and bars.
  bool ignore_safe_area = false;
};

/// The size the game's canvases are laid out at, in reference units.
inline const Vec2 kCanvasSize{1136, 640};

/// The root of a UI tree.
class Canvas : public Component {
 public:
  Vec2 reference_size = kCanvasSize;
  int sort_order = 0;  ///< Higher draws on top.
};

/// Fades and blocks a UI subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// A label.
class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); }
  int font_size = 28;
  Color color{0.85f, 0.82f, 0.78f, 1};
  TextAlign alignment = TextAlign::MiddleCenter;

 private:
  std::string text_;
};

/// A plain or pictured rectangle.
class Image : public Component {
 public:
  Color color{1, 1, 1, 1};
  std::string picture;        ///< Name of a generated picture ("heart", "zombie"...); empty: plain colour.
  std::shared_ptr<const Image2D> drawn;  ///< A picture made at run time (the map); shown instead of `picture`.
  bool raycast_target = true; ///< Blocks taps on what lies under it.
};

/// A clickable control: a touch released over the button it went down on clicks it.
class Button : public Component {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  /// Runs the bound operation, as a tap on the button does.
  void click();
  Binding on_click;

 private:
  bool interactable_ = true;
};

/// An on/off switch; a change of state fires its event.
class Toggle : public Component {
 public:
  bool is_on() const { return is_on_; }
  /// Sets the state; a change fires on_value_changed with the new state.
  void set_is_on(bool on);
  Binding on_value_changed;

 private:
  bool is_on_ = true;
};

/// A bar with a value between min and max.
class Slider : public Component {
 public:
  float value() const { return value_; }
  /// Sets the value (clamped); a change fires on_value_changed.
  void set_value(float v);
  float min_value = 0, max_value = 1;
  bool interactable = true;
  Binding on_value_changed;

 private:
  float value_ = 0;
};

/// A list of entries with one selected; shows the selected entry's caption.
class Dropdown : public Component {
 public:
  const std::vector<std::string>& options() const { return options_; }
  void add_option(std::string caption) { options_.push_back(std::move(caption)); }
  /// Index of the selected entry.
  int value() const { return value_; }
  /// Selects an entry; a change fires on_value_changed with the index.
  void set_value(int index);
  /// The caption of the selected entry, as last refreshed.
  const std::string& caption() const { return caption_; }
  /// Makes the shown caption follow the selected entry.
  void refresh_shown_value();
  /// The list is open for picking.
  bool expanded = false;
  int font_size = 24;  ///< Reference units of the caption and the entries.
  Binding on_value_changed;

 protected:
  void on_attached() override { refresh_shown_value(); }

 private:
  friend void register_ui(class Registry&);
  std::vector<std::string> options_;
  int value_ = 0;
  std::string caption_;
};

/// An on-screen stick on the left half: drags feed the axes "Horizontal" and "Vertical".
class VirtualJoystick : public Component {
 public:
  float radius = 90;  ///< Reference units of travel for a full axis value.
  Vec2 knob{0};       ///< Current axis values, -1..1.
  int touch_id = -1;  ///< The touch dragging the stick, -1 when none (look-around ignores it).
  Vec2 origin{0};     ///< Where that touch went down, screen pixels.
};

}  // namespace platform
