/*
 * Runs a behaviour's timed sequences and forwards its helper calls to the scene and engine. A
 * sequence runs to its first wait when started; only one that is still unfinished joins the list
 * that resume_coroutines goes through.
 */
#include "platform/core/behaviour.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace platform {

void Behaviour::start_coroutine(Task task) {
  if (task.done()) return;
  // Binding comes before the first resume because a wait reads the engine's clock through the
  // promise.
  task.bind(engine());
  task.resume();
  if (!task.done()) coroutines_.push_back(std::move(task));
}

void Behaviour::resume_coroutines(double now, std::uint64_t frame) {
  // A resumed sequence may start others; those ran up to their first wait already.
  const std::size_t n = coroutines_.size();
  for (std::size_t i = 0; i < n && i < coroutines_.size(); ++i) {
    if (coroutines_[i].ready(now, frame)) {
      const unsigned generation = coroutine_generation_;
      // The task leaves the list while it runs: it may start others, which can reallocate the
      // vector, or stop all, which would otherwise destroy the coroutine in mid-run.
      Task running = std::move(coroutines_[i]);
      running.resume();
      if (generation != coroutine_generation_) return;  // the sequence stopped them all
      coroutines_[i] = std::move(running);
    }
  }
  std::erase_if(coroutines_, [](const Task& t) { return t.done(); });
}

const Time& Behaviour::time() const { return engine().time(); }
Input& Behaviour::input() const { return engine().input(); }
Object* Behaviour::find(std::string_view n) const { return scene().find(n); }
Object* Behaviour::find_with_tag(std::string_view t) const { return scene().find_with_tag(t); }
std::vector<Object*> Behaviour::find_all_with_tag(std::string_view t) const { return scene().find_all_with_tag(t); }
Object& Behaviour::instantiate(const Template& t, Vec3 p, Quat r) const { return scene().instantiate(t, p, r); }
void Behaviour::destroy(Object& o) const { scene().destroy(o); }

}  // namespace platform
