#pragma once
// SDL events into the engine's input: keys by lower-case name, the mouse as
// touch 0 on desktop, fingers as touches, a gamepad's left stick as the axes
// "Horizontal" and "Vertical" (source "gamepad"), window close as quit, the
// window's focus and minimising and the phone's app events as lifecycle events.
#include <string>

namespace platform {

class App;
class Input;
class Lifecycle;

/// Whether a keyboard reports a key by this name (lower case, as the game reads keys).
bool is_key_name(const std::string& name);

/// Drains SDL's event queue into the input and the lifecycle; a close request asks the app to quit.
void pump_sdl_events(Input& input, App& app, Lifecycle& lifecycle);

}  // namespace platform
