/*
 * Enters the options panel's controls and labels in the class registry. The text is the name a
 * class is known by there, and operations are looked up as class and operation together, such as
 * "BtOptions.openOptions", so renaming an entry breaks whatever refers to it by the old name.
 */
#include "game/register_game.h"
#include "options/brightness_pattern.h"
#include "options/bt_options.h"
#include "options/opt_fps.h"
#include "options/option_controls.h"
#include "options/option_labels.h"
#include "platform/core/registry.h"

namespace game {

void register_options(platform::Registry& r) {
  r.add_declared<BtOptions>("BtOptions");
  // Both sliders come from one template, but each bound option makes a separate type, so each
  // needs its own entry.
  r.add_declared<OptBrightness>("OptBrightness");
  r.add_declared<OptLookSensitivity>("OptLookSensitivity");
  r.add_declared<OptInvertLook>("OptInvertLook");
  r.add_declared<OptFps>("OptFps");
  r.add_declared<OptCaptions>("OptCaptions");
  r.add_declared<OptVibration>("OptVibration");
  r.add_declared<BrightnessPattern>("BrightnessPattern");
  r.add_declared<TxtOptTitle>("TxtOptTitle");
  r.add_declared<TxtOptOpen>("TxtOptOpen");
  r.add_declared<TxtOptBrightness>("TxtOptBrightness");
  r.add_declared<TxtOptPatternHint>("TxtOptPatternHint");
  r.add_declared<TxtOptLookSensitivity>("TxtOptLookSensitivity");
  r.add_declared<TxtOptInvertLook>("TxtOptInvertLook");
  r.add_declared<TxtOptFps>("TxtOptFps");
  r.add_declared<TxtOptCaptions>("TxtOptCaptions");
  r.add_declared<TxtOptVibration>("TxtOptVibration");
  r.add_declared<TxtOptClose>("TxtOptClose");
}

}  // namespace game
