#include "platform/ads/ad_placeholder.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/ui/widgets.h"

namespace platform {

namespace {
// Above every canvas a scene file is expected to use.
constexpr int kOverlaySortOrder = 10000;
}  // namespace

// What the placeholder and its close control share.
struct AdPlaceholderState {
  Object* root = nullptr;
  Text* countdown = nullptr;
  bool clicked = false;
};

namespace {

// Sits on the placeholder's root: the close button is bound to its close(), and it tells the
// placeholder when its objects leave with their scene.
class AdCloseControl : public Component {
 public:
  std::shared_ptr<AdPlaceholderState> shared;
  void close() {
    if (shared) shared->clicked = true;
  }

 protected:
  void on_detached() override {
    if (!shared) return;
    shared->root = nullptr;
    shared->countdown = nullptr;
  }
};

// The close control's operation, registered apart from any game registry: buttons reach
// operations only through registered classes.
const OpInfo& close_op() {
  static const OpInfo* op = [] {
    static Registry registry;
    registry.add<AdCloseControl>("AdCloseControl").op("close", &AdCloseControl::close);
    return registry.find_op("AdCloseControl.close");
  }();
  return *op;
}

void stretch(Object& o) {
  auto& rt = o.add<RectTransform>();
  rt.anchor_min = Vec2(0);
  rt.anchor_max = Vec2(1);
  rt.size_delta = Vec2(0);
}

RectTransform& place(Object& o, Vec2 anchor, Vec2 position, Vec2 size) {
  auto& rt = o.add<RectTransform>();
  rt.anchor_min = rt.anchor_max = anchor;
  rt.anchored_position = position;
  rt.size_delta = size;
  return rt;
}

Text& label(Object& o, std::string text, int size) {
  auto& t = o.add<Text>();
  t.set_text(std::move(text));
  t.font_size = size;
  t.color = Color{0.9f, 0.9f, 0.9f, 1};
  return t;
}

}  // namespace

AdPlaceholder::AdPlaceholder(Engine& engine, std::string caption)
    : shared_(std::make_shared<AdPlaceholderState>()), caption_(std::move(caption)) {
  Scene& scene = engine.scene();
  Object& root = scene.create(kRootName);
  root.add<Canvas>().sort_order = kOverlaySortOrder;
  stretch(root);
  root.add<Image>().color = Color{0.02f, 0.02f, 0.03f, 1};  // covers and blocks the game
  const OpInfo& op = close_op();
  auto& control = static_cast<AdCloseControl&>(root.attach(std::make_unique<AdCloseControl>(), op.owner));
  control.shared = shared_;

  Object& title = scene.create("ad_caption", &root);
  place(title, Vec2(0.5f), Vec2(0, 60), Vec2(900, 80));
  label(title, caption_, 48);

  Object& countdown = scene.create("ad_countdown", &root);
  place(countdown, Vec2(0.5f), Vec2(0, -30), Vec2(600, 60));
  shared_->countdown = &label(countdown, "", 36);

  Object& close = scene.create(kCloseName, &root);
  place(close, Vec2(1), Vec2(-90, -45), Vec2(150, 60));
  close.add<Image>().color = Color{0.25f, 0.25f, 0.28f, 1};
  close.add<Button>().on_click = Binding{&root, &op};
  Object& close_text = scene.create("ad_close_label", &close);
  stretch(close_text);
  label(close_text, "CLOSE", 26);

  shared_->root = &root;
}

AdPlaceholder::~AdPlaceholder() {
  // The control may outlive this placeholder in a scene; it then only sets a flag no one reads.
  if (shared_->root) shared_->root->get<AdCloseControl>()->shared = nullptr;
}

void AdPlaceholder::show_seconds_left(float seconds) {
  if (!shared_->countdown) return;
  const int whole = static_cast<int>(std::ceil(seconds));
  shared_->countdown->set_text(whole > 0 ? std::to_string(whole) : "");
}

bool AdPlaceholder::close_clicked() const { return shared_->clicked; }

bool AdPlaceholder::on_screen() const { return shared_->root && !shared_->root->destroyed(); }

void AdPlaceholder::remove() {
  if (on_screen()) shared_->root->scene().destroy(*shared_->root);
}

}  // namespace platform
