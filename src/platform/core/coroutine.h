#pragma once
// Timed sequences as C++20 coroutines. A behaviour starts a Task with
// start_coroutine(); it runs at once up to its first wait, then resumes
// between frames (step 5 of the frame) on scaled time.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

class Engine;

/// A running timed sequence; owned by the behaviour that started it.
class Task {
 public:
  struct promise_type {
    Engine* engine = nullptr;        ///< Set when the task is started.
    double resume_at = 0;            ///< Scaled time at which a wait ends.
    std::uint64_t resume_frame = 0;  ///< First frame in which it may resume.

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Task() { reset(); }

  /// True when the sequence has run to its end.
  bool done() const { return !handle_ || handle_.done(); }
  /// True when its wait is over at this scaled time and frame.
  bool ready(double now, std::uint64_t frame) const;
  /// Runs the sequence up to its next wait or its end.
  void resume() { handle_.resume(); }
  /// Binds the task to the engine whose clock its waits read.
  void bind(Engine& e) { handle_.promise().engine = &e; }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Awaitable: resumes once this many seconds of scaled time have passed (a
/// wait of 0 or less lasts until the next frame).
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

/// Awaitable: resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

/// `co_await wait_seconds(0.8f);`
inline WaitSeconds wait_seconds(float s) { return WaitSeconds{s}; }
/// `co_await next_frame();`
inline NextFrame next_frame() { return NextFrame{}; }

}  // namespace platform
