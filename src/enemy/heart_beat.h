#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// Makes its object pulse like a beating heart for the whole run.
class HeartBeat : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<HeartBeat>& c);
  void start() override;

  /// Sets the beat time from a value: below 16 beats faster; takes effect with the next tween.
  void Beat(float value);

  /// The shrink: scale to 0.7 with an elastic bounce over one beat time.
  void heartBeat();
  /// The release: hold for one beat time, then jump back to full size.
  void upBeat();
  /// Marks the start of a beat; plays nothing.
  void beatSound() {}

 private:
  float default_beat = 0.6f;
  float beat = 0;
};

}  // namespace game
