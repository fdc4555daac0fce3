#pragma once
// Scenes of UI built in code: a canvas at the reference size, rectangles
// anchored in it, a probe behaviour that records what the controls call,
// and touches fed one frame at a time.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/register_game.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/draw2d.h"
#include "platform/ui/widgets.h"

namespace ui_test {

/// Records the calls that bindings make, in order.
class Probe : public platform::Behaviour {
 public:
  std::vector<std::string> calls;
  void clicked() { calls.push_back("clicked"); }
  void toggled(bool on) { calls.push_back(on ? "toggled on" : "toggled off"); }
  void picked(int index) { calls.push_back("picked " + std::to_string(index)); }
  void tapped() { calls.push_back("tapped"); }
  void other() { calls.push_back("other"); }
};

/// Keeps every rectangle it is given.
struct RecordingDraw : platform::Draw2D {
  std::vector<platform::Quad2D> quads;
  void draw(const platform::Quad2D& q) override { quads.push_back(q); }
};

inline platform::Registry& test_registry() {
  static platform::Registry r = [] {
    platform::Registry reg;
    game::register_all(reg);
    reg.add<Probe>("Probe")
        .op("clicked", &Probe::clicked)
        .op("toggled", &Probe::toggled)
        .op("picked", &Probe::picked)
        .op("tapped", &Probe::tapped)
        .op("other", &Probe::other);
    return reg;
  }();
  return r;
}

class UiTest : public ::testing::Test {
 protected:
  explicit UiTest(platform::EngineConfig config = {}) : engine_(std::move(config), test_registry()) {
    engine_.add_input_source([this](platform::Input& in) {
      if (script_.empty()) return;
      auto step = std::move(script_.front());
      script_.pop_front();
      step(in);
    });
    canvas_ = &scene().create("Canvas");
    canvas_->add<platform::Canvas>();
    probe_ = &scene().create("probe").add<Probe>();
  }

  platform::Engine& engine() { return engine_; }
  platform::Scene& scene() { return engine_.scene(); }
  platform::Object& canvas() { return *canvas_; }
  Probe& probe() { return *probe_; }

  /// A rectangle under a parent (the canvas by default), in reference units.
  platform::Object& rect(const std::string& name, platform::Vec2 anchor_min, platform::Vec2 anchor_max,
                         platform::Vec2 pivot, platform::Vec2 position, platform::Vec2 size,
                         platform::Object* parent = nullptr) {
    platform::Object& o = scene().create(name, parent ? parent : canvas_);
    auto& rt = o.add<platform::RectTransform>();
    rt.anchor_min = anchor_min;
    rt.anchor_max = anchor_max;
    rt.pivot = pivot;
    rt.anchored_position = position;
    rt.size_delta = size;
    return o;
  }
  /// A centred rectangle of this size whose centre is `center` units from the canvas's bottom left.
  platform::Object& box(const std::string& name, platform::Vec2 center, platform::Vec2 size,
                        platform::Object* parent = nullptr) {
    return rect(name, platform::Vec2(0), platform::Vec2(0), platform::Vec2(0.5f), center, size, parent);
  }
  /// A binding to one of the probe's operations.
  platform::Binding bind(const std::string& op) {
    return platform::Binding{&probe_->object(), test_registry().find_op("Probe." + op)};
  }

  /// Runs frames, one per queued input step, plus `extra` more.
  void run(int extra = 1) {
    while (!script_.empty()) engine_.step(1.0f / 30);
    for (int i = 0; i < extra; ++i) engine_.step(1.0f / 30);
  }
  /// Queues what the next frame's input does.
  void then(std::function<void(platform::Input&)> step) { script_.push_back(std::move(step)); }
  /// A finger down at a point on one frame and up at another point on the next.
  void drag(platform::Vec2 from, platform::Vec2 to, int id = 0) {
    then([=](platform::Input& in) { in.touch_down(id, from); });
    then([=](platform::Input& in) { in.touch_move(id, to); });
    then([=](platform::Input& in) { in.touch_up(id, to); });
  }
  void tap(platform::Vec2 at, int id = 0) { drag(at, at, id); }

 private:
  platform::Engine engine_;
  std::deque<std::function<void(platform::Input&)>> script_;
  platform::Object* canvas_ = nullptr;
  Probe* probe_ = nullptr;
};

}  // namespace ui_test
