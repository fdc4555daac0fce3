#include "platform/ui/ui_system.h"

#include "platform/core/engine.h"
#include "platform/device/safe_area.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/text_renderer.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/widgets.h"

namespace platform {

namespace {
// Taps pass trigger zones (layer 9) and whatever sits on layer 2, the layer
// that ignores taps: the player's own body, which the camera rides inside
// and which its look tilts.
constexpr int kTapMask = ~((1 << 9) | (1 << 2));
constexpr float kTapReach = 100;
}  // namespace

struct UiSystem::Impl {
  const Scene* scene = nullptr;  // the scene the router's touches belong to
  PointerRouter router;
  std::unique_ptr<TextRenderer> text;  // opened on the first draw, with the engine's font setting
  std::unique_ptr<UiPainter> painter;

  void open_text(Engine& engine) {
    if (painter) return;
    text = std::make_unique<TextRenderer>(find_japanese_font(engine.config().font_path));
    painter = std::make_unique<UiPainter>(text.get(), engine.log());
  }
};

void UiSystem::open_font(Engine& engine) { impl_->open_text(engine); }

UiSystem::UiSystem() : impl_(std::make_unique<Impl>()) {}
UiSystem::~UiSystem() = default;

void UiSystem::process_input(Scene& scene, Input& input) {
  if (impl_->scene != &scene) {
    impl_->router.reset();
    impl_->scene = &scene;
  }
  // Most frames no finger is down: the layout is not needed (headless runs skip it every frame).
  if (input.touches().empty() && impl_->router.idle()) {
    PointerRouter::rest_joysticks(scene.all_of<VirtualJoystick>(), input);
    return;
  }
  const Vec2 screen = input.screen_size();
  const auto pick = [&](Vec2 at) { return object_at(scene, at, screen); };
  impl_->router.route(CanvasLayout::build(scene, screen, scene.engine().safe_area().insets()), input.touches(), pick,
                      input);
}

Object* UiSystem::object_at(Scene& scene, Vec2 point, Vec2 screen_size) {
  Camera* cam = Camera::main(scene);
  if (!cam) return nullptr;
  const Ray ray = cam->screen_point_to_ray(point, screen_size);
  return scene.physics().raycast(ray.origin, ray.direction, kTapReach, kTapMask).object;
}

void UiSystem::draw(Scene& scene, Draw2D& out, Vec2 screen_size) {
  impl_->open_text(scene.engine());
  impl_->text->begin_frame();
  const PointerRouter& router = impl_->router;
  impl_->painter->paint(CanvasLayout::build(scene, screen_size, scene.engine().safe_area().insets()),
                        [&router](const Object* o) { return router.is_pressed(o); }, out);
}

const Image2D* UiSystem::picture_of(const Text& text) {
  impl_->open_text(text.object().scene().engine());
  return impl_->text->render(text.text(), text.font_size, 0, LineAlign::Center);
}

int UiSystem::texts_rasterised() const { return impl_->text ? impl_->text->rasterised() : 0; }

}  // namespace platform
