#pragma once
// Turns laid-out UI nodes into rectangles for the renderer: images, texts,
// and the looks of the controls (check box, slider bar, drop-down with its
// open list over everything, joystick ring and knob).
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/render/draw2d.h"
#include "platform/ui/canvas_layout.h"

namespace platform {

class Log;
class TextRenderer;

/// Draws one frame of UI nodes.
class UiPainter {
 public:
  /// Texts go through the renderer given (null draws no text); problems go to the log once.
  UiPainter(TextRenderer* text, Log& log) : text_(text), log_(log) {}
  /// Draws the nodes in order, then every open drop-down list; pressed controls draw darker.
  void paint(const std::vector<UiNode>& nodes, const std::function<bool(const Object*)>& pressed, Draw2D& out);

 private:
  void image(const UiNode& n, bool pressed, Draw2D& out);
  void text(const UiNode& n, Draw2D& out);
  void toggle(const UiNode& n, Draw2D& out);
  void slider(const UiNode& n, Draw2D& out);
  void dropdown(const UiNode& n, Draw2D& out);
  void dropdown_list(const UiNode& n, Draw2D& out);
  void joystick(const UiNode& n, Draw2D& out);
  /// A text placed in a rectangle by a 3x3 alignment index (upper left = 0).
  void label(const std::string& s, int size, Color color, int align, UiRect r, const UiNode& n, Draw2D& out);

  TextRenderer* text_;
  Log& log_;
  std::set<std::string> warned_;
};

}  // namespace platform
