/*
 * Gives the registry the JSON names of the UI components and their fields, and lets a text
 * alignment be read from a word. A plain field is bound to the member itself, while a property is
 * bound to a setter, so the widget's own code runs when the value is set. The alignment codec
 * stands before register_ui because a template specialisation must be declared before the first
 * use that needs it, here the binding of the text's alignment.
 */
#include "platform/register_platform.h"

#include <array>
#include <string>

#include "platform/core/field_codecs.h"
#include "platform/core/json_text.h"
#include "platform/core/registry.h"
#include "platform/core/scene_loader.h"
#include "platform/ui/widgets.h"

namespace platform {

/// A text alignment: "upper_left", "upper_center", ... "lower_right".
template <>
struct FieldCodec<TextAlign> {
  static void read(const Json& j, TextAlign& out, LoadContext& ctx) {
    // A word's position here becomes the enum value, so the order must match TextAlign. The
    // painter splits the same index into column and row: "middle_right" is 5, so column 5 % 3 = 2
    // and row 5 / 3 = 1.
    static constexpr std::array<const char*, 9> names = {"upper_left",  "upper_center",  "upper_right",
                                                         "middle_left", "middle_center", "middle_right",
                                                         "lower_left",  "lower_center",  "lower_right"};
    if (j.is_string())
      for (std::size_t i = 0; i < names.size(); ++i)
        if (j.get<std::string>() == names[i]) {
          out = static_cast<TextAlign>(i);
          return;
        }
    // An unknown word and a value that is no string both end up here, with out still untouched.
    ctx.fail("expected an alignment from \"upper_left\" to \"lower_right\", got " + excerpt(j));
  }
};

void register_ui(Registry& r) {
  r.add<RectTransform>("RectTransform")
      .field("anchor_min", &RectTransform::anchor_min)
      .field("anchor_max", &RectTransform::anchor_max)
      .field("pivot", &RectTransform::pivot)
      .field("anchored_position", &RectTransform::anchored_position)
      .field("size_delta", &RectTransform::size_delta)
      .field("ignore_safe_area", &RectTransform::ignore_safe_area);
  r.add<Canvas>("Canvas").field("reference_size", &Canvas::reference_size).field("sort_order", &Canvas::sort_order);
  r.add<CanvasGroup>("CanvasGroup").field("alpha", &CanvasGroup::alpha).field("interactable", &CanvasGroup::interactable);
  r.add<Text>("Text")
      .property("text", &Text::set_text)
      .field("font_size", &Text::font_size)
      .field("color", &Text::color)
      .field("alignment", &Text::alignment);
  // The picture is kept as a name; the painter looks it up when it draws.
  r.add<Image>("Image")
      .field("color", &Image::color)
      .field("picture", &Image::picture)
      .field("raycast_target", &Image::raycast_target);
  r.add<Button>("Button").property("interactable", &Button::set_interactable).field("on_click", &Button::on_click);
  r.add<Toggle>("Toggle").property("is_on", &Toggle::set_is_on).field("on_value_changed", &Toggle::on_value_changed);
  // Fields are read in name order, so the range is known before the value is clamped to it.
  r.add<Slider>("Slider")
      .property("value", &Slider::set_value)
      .field("min_value", &Slider::min_value)
      .field("max_value", &Slider::max_value)
      .field("interactable", &Slider::interactable)
      .field("on_value_changed", &Slider::on_value_changed);
  // By the same name order "options" comes before "value", so the entries are in place when
  // set_value runs.
  r.add<Dropdown>("Dropdown")
      .field("options", &Dropdown::options_)
      .property("value", &Dropdown::set_value)
      .field("font_size", &Dropdown::font_size)
      .field("on_value_changed", &Dropdown::on_value_changed);
  r.add<VirtualJoystick>("VirtualJoystick").field("radius", &VirtualJoystick::radius);
}

}  // namespace platform
