/*
 * Steps a clock of fixed-length frames, asking World and Input before each one whether it has
 * work. Advance lets PassIdleUntilDue skip up to a due frame and then runs it; AdvanceFor repeats
 * that until its time is used up. The loops measure by Time::unscaledTime, so they end only
 * because the App calls move it on.
 */
#include "engine/HeadlessClock.h"

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

bool HeadlessClock::IsNextFrameDue() const {
  if (!skipIdle_ || Input::HasQueued()) return true;
  // The clock readings of the next frame, summed as App::Step sums them.
  const float deltaTime = frameSeconds_ * Time::timeScale;
  return World::IsFrameDue(Time::time + deltaTime, Time::unscaledTime + frameSeconds_, deltaTime, frameSeconds_);
}

std::vector<std::string> HeadlessClock::NextFrameCauses() const {
  std::vector<std::string> causes;
  if (!skipIdle_) return causes;
  if (Input::HasQueued()) causes.push_back("input queued");
  const float deltaTime = frameSeconds_ * Time::timeScale;
  World::ForEachDueCause(Time::time + deltaTime, Time::unscaledTime + frameSeconds_, deltaTime, frameSeconds_,
                         [&](const std::string& cause) { causes.push_back(cause); });
  return causes;
}

bool HeadlessClock::PassIdleUntilDue(double maxSeconds) {
  // The frames that start before the limit; the small slack absorbs float sums.
  const double until = Time::unscaledTime + maxSeconds - 1e-6;
  // With frames of 0.25 s and a limit of 0.5 s from time 0, the frames starting at 0 and 0.25
  // count; the one at 0.5 does not.
  bool due = false;
  while (Time::unscaledTime < until) {
    if (IsNextFrameDue()) {
      due = true;
      break;
    }
    App::PassIdleFrameUnseen(frameSeconds_);
    ++framesPassed_;
  }
  App::ShowIdleFrames();
  return due;
}

bool HeadlessClock::Advance(double maxSeconds) {
  if (!PassIdleUntilDue(maxSeconds)) return false;
  RunFrame();
  return true;
}

void HeadlessClock::AdvanceFor(double seconds) {
  // The slack is added back in each call because PassIdleUntilDue takes it off again, so both
  // loops stop at the same moment.
  const double until = Time::unscaledTime + seconds - 1e-6;
  while (Time::unscaledTime < until) Advance(until - Time::unscaledTime + 1e-6);
}

void HeadlessClock::RunFrame() {
  App::Step(frameSeconds_);
  ++framesRun_;
}

void HeadlessClock::PassIdleFrame() {
  App::PassIdleFrame(frameSeconds_);
  ++framesPassed_;
}

}  // namespace engine
