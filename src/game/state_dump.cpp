/*
 * Builds the JSON picture of a run that --dump-state writes: the game's state fields, the last
 * run's figures, engine readings and one entry for each scene object not destroyed. ordered_json
 * keeps the keys in the order they are added here.
 */
#include "game/state_dump.h"

#include <variant>

#include "game/state_fields.h"
#include "platform/ads/stand_in_ads.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/device/link_opener.h"
#include "platform/device/vibrator.h"
#include "platform/dialog/scripted_dialog.h"
#include "platform/render/window.h"
#include "platform/ui/widgets.h"
#include "run/last_run.h"
#include "state/time_value.h"

namespace game {

nlohmann::ordered_json dump_state(platform::Engine& engine) {
  nlohmann::ordered_json out;
  // ordered_json stores its members in a vector, so adding a key to out can move them: this
  // reference must be done with before the next key is added.
  nlohmann::ordered_json& state = out["state"];
  // Each field holds a pointer to one of several types; the visit writes the value in its own JSON
  // type.
  for (const StateField& f : state_fields())
    std::visit([&](auto* p) { state[f.name] = *p; }, f.value);
  out["run_end"] = {{"way", LastRun::name(LastRun::way)},
                    {"game_time", LastRun::game_time},
                    {"shown", format_time(LastRun::game_time)},
                    {"level", LastRun::level},
                    {"mode", LastRun::mode},
                    {"enemy", LastRun::enemy}};
  out["scene"] = engine.scene().name();
  out["time_scale"] = engine.time().time_scale;
  out["muted"] = engine.audio().mixer().muted();
  out["frame"] = engine.time().frame;
  out["log"] = engine.log().lines();
  out["urls"] = engine.links().opened();
  // Without a window the key is left out, not written as null.
  if (engine.window()) out["gl_version"] = engine.window()->gl_version();
  // The cast gives null for another kind of dialog, and then the key is left out; the ads below
  // work alike.
  if (auto* d = dynamic_cast<platform::ScriptedDialog*>(&engine.dialog())) out["dialog"] = d->events();
  if (auto* a = dynamic_cast<platform::StandInAds*>(&engine.ads())) out["ads"] = a->events();
  out["vibrations"] = engine.vibrator().requests();
  nlohmann::ordered_json& objects = out["objects"] = nlohmann::ordered_json::array();
  for (const auto& o : engine.scene().objects()) {
    if (o->destroyed()) continue;
    const platform::Vec3 p = o->transform().position();
    const platform::Vec3 r = o->transform().euler_angles();
    nlohmann::ordered_json j = {{"name", o->name()},
                        {"tag", o->tag()},
                        {"active", o->active_in_hierarchy()},
                        {"position", {p.x, p.y, p.z}},
                        {"rotation", {r.x, r.y, r.z}}};
    if (auto* t = o->get<platform::Text>()) j["text"] = t->text();
    objects.push_back(std::move(j));
  }
  return out;
}

}  // namespace game
