#include "run/captions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "frontend/localized.h"
#include "options/options.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"

namespace game {

namespace {

// An enemy's voice is named as far as it carries; on another floor only its steps come through.
constexpr float kHearing = 14;
constexpr float kFloorHeight = 2;
// The heart always beats; it is worth a caption once it quickens, with an enemy this near.
constexpr float kHeartQuickens = 16;
constexpr std::size_t kMostLines = 3;
// The band behind the lines, in canvas units: a line of the label and the margin around them all.
constexpr float kBandLine = 26;
constexpr float kBandMargin = 10;

struct Caption {
  const char* clip;
  const char* jp;
  const char* en;
  bool enemy;  ///< An enemy's voice: named with its side, or as footsteps from another floor.
};

constexpr std::array<Caption, 7> kCaptions{{
    {"voice_zombie", "うめき声", "Groaning", true},
    {"voice_knight", "笑い声", "Laughter", true},
    {"voice_lumika", "少女の声", "A girl's voice", true},
    {"door_break", "ドアが壊れる音", "A door breaks", false},
    {"explosion", "爆発", "Explosion", false},
    {"bomb_plant", "爆弾をセットした", "Bomb set", false},
    {"heartbeat", "鼓動が速まる", "Heart pounding", false},
}};

const Caption* caption_of(std::string_view clip) {
  for (const Caption& c : kCaptions)
    if (clip == c.clip) return &c;
  return nullptr;
}

// Ahead, behind, left or right of the listener, by the sound's bearing on the floor.
const char* side_of(platform::Vec3 local) {
  const float bearing = glm::degrees(std::atan2(local.x, local.z));
  if (std::abs(bearing) <= 35) return localized("前", "ahead");
  if (std::abs(bearing) >= 145) return localized("後ろ", "behind");
  return bearing < 0 ? localized("左", "left") : localized("右", "right");
}

}  // namespace

void Captions::declare(platform::ClassBuilder<Captions>&) {}

void Captions::start() {
  txt = object().get<platform::Text>();
  band = object().get<platform::Image>();
  box = object().get<platform::RectTransform>();
}

// The band keeps the lines readable over a brightly lit wall.
void Captions::late_update() {
  if (!txt) return;
  const platform::Camera* ear = platform::Camera::main(scene());
  const std::vector<std::string> lines =
      Options::captions && ear
          ? lines_for(engine().audio().playing(), ear->transform().position(), ear->transform().rotation())
          : std::vector<std::string>{};
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  txt->set_text(text);
  if (band) band->set_enabled(!lines.empty());
  if (box) box->size_delta.y = kBandMargin + kBandLine * static_cast<float>(lines.size());
}

std::vector<std::string> Captions::lines_for(const std::vector<platform::PlayingSound>& sounds, platform::Vec3 ear,
                                             platform::Quat facing) {
  const bool enemy_near = std::any_of(sounds.begin(), sounds.end(), [&](const platform::PlayingSound& s) {
    const Caption* c = caption_of(s.clip);
    return c && c->enemy && glm::distance(s.position, ear) < kHeartQuickens;
  });
  std::vector<std::pair<float, std::string>> heard;  // distance, line
  for (const platform::PlayingSound& s : sounds) {
    const Caption* c = caption_of(s.clip);
    if (!c || (s.clip == "heartbeat" && !enemy_near)) continue;
    const platform::Vec3 local = glm::inverse(facing) * (s.position - ear);
    const float distance = s.spatial ? glm::length(s.position - ear) : 0;
    std::string line;
    if (c->enemy) {
      const float rise = s.position.y - ear.y + 1.6f;  // the voice sits at the feet's floor, the ear above it
      if (std::hypot(local.x, local.z) > kHearing) continue;
      if (std::abs(rise) > kFloorHeight) line = localized(rise > 0 ? "上の階で足音" : "下の階で足音",
                                                          rise > 0 ? "Footsteps above" : "Footsteps below");
      else if (!s.muted) line = std::string(localized(c->jp, c->en)) + localized("・", ", ") + side_of(local);
      else continue;
    } else {
      if (s.muted) continue;
      line = localized(c->jp, c->en);
      if (s.spatial) line += std::string(localized("・", ", ")) + side_of(local);
    }
    line = localized("［", "[") + line + localized("］", "]");
    if (std::none_of(heard.begin(), heard.end(), [&](const auto& h) { return h.second == line; }))
      heard.emplace_back(distance, line);
  }
  std::stable_sort(heard.begin(), heard.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> lines;
  for (const auto& [d, line] : heard)
    if (lines.size() < kMostLines) lines.push_back(line);
  return lines;
}

}  // namespace game
