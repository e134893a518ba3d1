/*
 * Keeps a tween's clock and carries it from delay through start, loops and end. Advance is the
 * full step: it counts the delay down, begins the tween once, lets GoTo render and move position_,
 * and finishes at the end. When a frame would show nothing that matters, PassIdle and
 * PassQuietFrames move only the clock and set valuesBehind_, and ShowPosition renders later.
 * HasStepWithin and QuietFrames decide which frames qualify. Public calls run
 * detail::CatchUpQuietFrames before they touch state, because those forecasts rest on the current
 * settings.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine::tween {

Tween::Tween() : bornFrame_(Time::frameCount) {}

Tween& Tween::SetDelay(float seconds) {
  detail::CatchUpQuietFrames();
  // Restarts the countdown as well, even if part of the old delay has already run.
  delay_ = delayLeft_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  detail::CatchUpQuietFrames();
  // Any negative count means endless, and 0 still plays once.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  detail::CatchUpQuietFrames();
  ease_ = ease;
  easeParams_ = {};
  curve_.reset();
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
  detail::CatchUpQuietFrames();
  ease_ = ease;
  easeParams_ = {overshoot, period};
  curve_.reset();
  return *this;
}

Tween& Tween::SetEase(anim::FloatCurve curve) {
  detail::CatchUpQuietFrames();
  curve_ = std::move(curve);
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  detail::CatchUpQuietFrames();
  ignoreTimeScale_ = ignoreTimeScale;
  return *this;
}

Tween& Tween::ClearTarget() {
  detail::CatchUpQuietFrames();
  target_ = nullptr;
  life_.reset();
  return *this;
}

// Changes only the life being watched and leaves target_ alone; null removes the link.
Tween& Tween::LinkTo(const Object* object) {
  detail::CatchUpQuietFrames();
  life_ = object ? object->Life() : nullptr;
  return *this;
}

void Tween::Pause() {
  detail::CatchUpQuietFrames();
  playing_ = false;
}

void Tween::Play() {
  detail::CatchUpQuietFrames();
  playing_ = true;
}

// Counts time across loops; the delay is not part of it.
float Tween::Elapsed() const {
  detail::CatchUpQuietFrames();
  return position_;
}

Tween& Tween::OnStart(Callback callback) {
  detail::CatchUpQuietFrames();
  onStart_ = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
  detail::CatchUpQuietFrames();
  onUpdate_ = std::move(callback);
  ++onUpdateChanges_;
  return *this;
}
Tween& Tween::OnComplete(Callback callback) {
  detail::CatchUpQuietFrames();
  onComplete_ = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(Callback callback) {
  detail::CatchUpQuietFrames();
  onKill_ = std::move(callback);
  return *this;
}

// Exceptions stop here, so a failing OnComplete does not keep Finish from ending the tween and
// calling OnKill.
void Tween::Call(const Callback& callback, const char* what) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error(std::string("[Tween] ") + what + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string("[Tween] ") + what + " failed: unknown error");
  }
}

WaitUntil Tween::WaitForCompletion(std::source_location site) {
  // A weak pointer, so waiting does not keep the tween alive. A tween that is killed or destroyed
  // ends the wait just as a completed one does.
  std::weak_ptr<Tween> self = weak_from_this();
  return WaitUntil{[self] {
                     auto tween = self.lock();
                     return !tween || !tween->IsActive();
                   },
                   std::numeric_limits<float>::infinity(), site};
}

// Tells whether the next dt needs a real step. A dead target counts as one, because Advance has to
// end the tween; so does a tween not yet started. The margins lean towards yes, as an unneeded
// step costs little and a missed one shows.
bool Tween::HasStepWithin(float dt) const {
  if (!active_ || nested_) return false;
  if (!TargetAlive()) return true;
  if (!playing_) return false;
  if (delayLeft_ > 0.0f) return delayLeft_ - dt <= kStepMargin;
  if (!started_) return true;
  const float next = position_ + dt + kStepMargin;
  const float duration = LoopDuration();
  const float full = FullDurationOf(duration);
  if (next >= full - kEndTolerance) return true;
  // The zero-length test must come first, as LoopIndexAt divides by the duration. With 1-second
  // loops, going from 0.95 by 0.1 enters loop 1, which is a step.
  if (duration <= 0.0f || LoopIndexAt(next, duration, full) != currentLoop_) return true;
  const float loopStart = static_cast<float>(std::max(currentLoop_, 0)) * duration;
  const float from = position_ - loopStart - kStepMargin, to = next - loopStart;
  // Well short of the next step found before: no step can lie between.
  if (horizonLoop_ == currentLoop_ && from >= horizonFrom_ && to < horizon_ - kHorizonSlack) return false;
  if (HasInnerStep(from, to)) return true;
  // Holds for this loop from this point on, so later frames can return early above. Another loop,
  // or a clock set back before horizonFrom_, makes it be searched again.
  horizon_ = NextInnerStep(from);
  horizonFrom_ = from;
  horizonLoop_ = currentLoop_;
  return false;
}

int Tween::LoopIndexOf(float position) const {
  const float duration = LoopDuration();
  return LoopIndexAt(position, duration, FullDurationOf(duration));
}

// The exact end belongs to the last loop: two loops of 1 second at position 2 give index 1, where
// the division alone would give 2. Below the end loopDuration must be above zero.
int Tween::LoopIndexAt(float position, float loopDuration, float fullDuration) const {
  if (loops_ > 0 && position >= fullDuration) return loops_ - 1;
  return static_cast<int>(std::floor(position / loopDuration));
}

void Tween::RenderLocal(float local, float loopDuration, int loopIndex) {
  local = std::clamp(local, 0.0f, loopDuration);
  // Odd loops run backwards: 0.5 into loop 1 of a 2-second yoyo renders 1.5.
  if (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1) local = loopDuration - local;
  Render(local, loopIndex);
}

// Moves the clock and renders, in either direction. Going from 0.95 to 1.05 with 1-second loops
// renders the end of loop 0, then 0.05 of loop 1; loops jumped over entirely are not rendered.
// position_ and currentLoop_ change after rendering, so Render still finds the old ones.
void Tween::GoTo(float position) {
  valuesBehind_ = false;
  const float duration = LoopDuration();
  const float full = FullDurationOf(duration);
  position = std::clamp(position, 0.0f, full);
  // Frame times summed in floats fall a hair short of exact ends.
  if (full - position < kEndTolerance) position = full;
  if (duration <= 0.0f) {
    Render(0.0f, 0);
    position_ = position;
    currentLoop_ = 0;
    return;
  }
  const int from = currentLoop_ < 0 ? 0 : currentLoop_;
  const int to = LoopIndexAt(position, duration, full);
  // Close the loop being left so its end (or start, going back) is shown exactly.
  if (to > from) RenderLocal(duration, duration, from);
  else if (to < from) RenderLocal(0.0f, duration, from);
  RenderLocal(position - static_cast<float>(to) * duration, duration, to);
  position_ = position;
  currentLoop_ = to;
}

void Tween::StartIfNeeded(bool callbacks) {
  if (started_) return;
  // Set before Begin and OnStart, so a call back into the tween from there cannot start it twice.
  started_ = true;
  Begin();
  if (callbacks) Call(onStart_, "OnStart");
}

// Returns whether the tween is still active. A dead target ends it without callbacks, while a
// failure in Begin or Render ends it with OnKill but no OnComplete.
bool Tween::Advance(float dt) {
  if (!active_) return false;
  if (!TargetAlive()) {
    EndSilently();
    return false;
  }
  if (!playing_) return true;
  if (delayLeft_ > 0.0f) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0.0f) return true;
    // Time beyond the delay goes into play: 0.1 left and a dt of 0.25 play 0.15 at once.
    dt = -delayLeft_;
    delayLeft_ = 0.0f;
  }
  try {
    StartIfNeeded(true);
    if (!active_) return false;
    GoTo(position_ + dt);
  } catch (const std::exception& e) {
    Log::Error(std::string("[Tween] Update failed, tween ended: ") + e.what());
    EndSilently();
    Call(onKill_, "OnKill");
    return false;
  }
  Call(onUpdate_, "OnUpdate");
  // OnUpdate may have killed the tween, so active_ is asked again. GoTo snaps to the exact end,
  // which makes this comparison reliable.
  if (active_ && position_ >= FullDuration()) Finish();
  return active_;
}

// Hands over to Advance at starts, loop changes and the end, but does not look for inner steps;
// HasStepWithin has to rule those out beforehand.
bool Tween::PassIdle(float dt) {
  if (!active_) return false;
  if (!playing_ || !TargetAlive() || !started_ || CallsEveryFrame()) return Advance(dt);
  if (delayLeft_ > 0.0f) {
    if (delayLeft_ - dt <= 0.0f) return Advance(dt);
    delayLeft_ -= dt;
    return true;
  }
  const float next = position_ + dt;
  const float duration = LoopDuration();
  const float full = FullDurationOf(duration);
  if (duration <= 0.0f || next >= full - kEndTolerance || LoopIndexAt(next, duration, full) != currentLoop_)
    return Advance(dt);
  position_ = next;
  valuesBehind_ = true;
  return true;
}

// Returns how many coming frames can be passed by the clock alone. Zero means the next one needs a
// real step, and kMany that this tween sets no limit. Leaving margins aside, a single 1-second
// loop at 0.2 with dt 0.1 and no inner steps gives 7: they end at 0.9, and the eighth reaches the
// end.
int Tween::QuietFrames(float dt) const {
  constexpr int kMany = 1 << 20;
  // Looked at this many frames ahead at most: a run of idle frames is short.
  constexpr int kLookAhead = 16;
  if (!active_ || nested_) return kMany;  // not on the manager's passes
  if (!TargetAlive()) return 0;
  if (!playing_) return kMany;  // paused: neither steps nor moves
  if (bornFrame_ >= Time::frameCount || dt <= 0.0f) return 0;
  // The clock only moves on, so the frames before the first with a step are
  // all quiet. Their count, found from the room left and then checked on the
  // clock summed frame by frame (as PassIdle sums it) by what HasStepWithin
  // asks of the last of them.
  const auto count = [dt](float clock, float room, float step, const auto& quiet) {
    // The estimate is rounded generously and then trimmed by the check below; its cap is also the
    // size of sums.
    int frames = room > 0.0f ? static_cast<int>(std::min(room / dt + 1.0f, static_cast<float>(kLookAhead))) : 0;
    float sums[kLookAhead];
    for (int j = 0; j < frames; ++j, clock += step) sums[j] = clock;
    while (frames > 0 && !quiet(sums[frames - 1])) --frames;
    return frames;
  };
  if (delayLeft_ > 0.0f) {
    // A delay only counts down, whatever the tween calls once it plays.
    return count(delayLeft_, delayLeft_ - dt - kStepMargin, -dt, [dt](float left) { return !(left - dt <= kStepMargin); });
  }
  if (!started_ || CallsEveryFrame()) return 0;
  const float duration = LoopDuration();
  if (duration <= 0.0f || currentLoop_ < 0) return 0;
  const float full = FullDurationOf(duration);
  const float loopStart = static_cast<float>(currentLoop_) * duration;
  // Inner steps lie no earlier than this, seen from where the clock stands now.
  const float inner = NextInnerStep(position_ - loopStart - kStepMargin) - kHorizonSlack;
  const float first = std::min({full - kEndTolerance, loopStart + duration, loopStart + inner});
  return count(position_, first - position_ - dt - kStepMargin, dt, [&](float position) {
    const float next = position + dt + kStepMargin;
    return next < full - kEndTolerance && LoopIndexAt(next, duration, full) == currentLoop_ && next - loopStart < inner;
  });
}

// Makes no test for the end, a loop change or the end of the delay, so frames must not exceed what
// QuietFrames gave.
void Tween::PassQuietFrames(int frames, float dt) {
  if (!active_ || nested_ || !playing_ || frames <= 0) return;
  if (delayLeft_ > 0.0f) {
    for (int i = 0; i < frames; ++i) delayLeft_ -= dt;
    return;
  }
  float position = position_;
  // Added one by one because frames * dt can round differently from the sums QuietFrames checked.
  for (int i = 0; i < frames; ++i) position += dt;
  position_ = position;
  valuesBehind_ = true;
}

// Catches the rendered values up with the clock, without OnUpdate.
void Tween::ShowPosition() {
  if (!valuesBehind_) return;
  valuesBehind_ = false;
  if (!active_ || !TargetAlive()) return;
  try {
    GoTo(position_);
  } catch (const std::exception& e) {
    Log::Error(std::string("[Tween] Update failed, tween ended: ") + e.what());
    EndSilently();
    Call(onKill_, "OnKill");
  }
}

// Unlike Advance, reaching the end leaves the tween active, so the position can go back again.
// OnComplete runs once per arrival and is armed again by leaving the end; arriving with callbacks
// off uses up that arrival silently.
void Tween::Seek(float position, bool callbacks) {
  if (!active_) return;
  StartIfNeeded(callbacks);
  GoTo(position);
  if (callbacks) Call(onUpdate_, "OnUpdate");
  if (position_ >= FullDuration()) {
    if (!completeFired_ && callbacks) Call(onComplete_, "OnComplete");
    completeFired_ = true;
  } else {
    completeFired_ = false;
  }
}

// The tween is still active during OnComplete, so a Kill there works and calls OnKill itself; the
// check after it prevents a second call.
void Tween::Finish() {
  completed_ = true;
  Call(onComplete_, "OnComplete");
  if (!active_) return;  // OnComplete killed it already
  active_ = false;
  OnKilled();
  Call(onKill_, "OnKill");
}

void Tween::EndSilently() {
  active_ = false;
  OnKilled();
}

void Tween::Complete() {
  detail::CatchUpQuietFrames();
  if (!active_) return;
  if (nested_) {
    Log::Warning("[Tween] Complete ignored: the tween belongs to a sequence");
    return;
  }
  delayLeft_ = 0.0f;
  try {
    StartIfNeeded(true);
    if (!active_) return;
    // An endless tween completes at the end of its current loop: in loop 3 of 2 seconds that is 8.
    // With loops_ set to 4 for the moment, position 8 counts as the end of loop 3 and not as the
    // start of loop 4.
    const float end = loops_ < 0 ? LoopDuration() * static_cast<float>(std::max(currentLoop_, 0) + 1)
                                 : FullDuration();
    const int savedLoops = loops_;
    if (loops_ < 0) loops_ = std::max(currentLoop_, 0) + 1;  // so the end counts as the end
    GoTo(end);
    loops_ = savedLoops;
  } catch (const std::exception& e) {
    Log::Error(std::string("[Tween] Complete failed: ") + e.what());
  }
  Call(onUpdate_, "OnUpdate");
  if (active_) Finish();
}

void Tween::Kill(bool complete) {
  detail::CatchUpQuietFrames();
  if (!active_) return;
  if (nested_) {
    Log::Warning("[Tween] Kill ignored: the tween belongs to a sequence; kill the sequence");
    return;
  }
  if (complete) {
    // Complete reaches OnKill through Finish, so it is not called here.
    Complete();
    return;
  }
  // Cleared before the callback, so a Kill from inside OnKill returns at once. The values stay
  // where they were last rendered.
  active_ = false;
  OnKilled();
  Call(onKill_, "OnKill");
}

}  // namespace engine::tween
