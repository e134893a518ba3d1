// Base of every tween: the clock (delay, loops, pause), the easing, callbacks,
// the optional target used to kill tweens by owner, and the end of a tween (kill
// with or without completing). A tween is driven by the Tweens manager once per
// frame, or by the sequence it was added to. Handles are shared pointers; a
// handle to a finished tween stays valid and reads as inactive.
//
// Naming: free functions in engine::tween build tweens (To, Float, MoveTo,
// LocalMoveTo, ScaleTo, RotateTo, LocalRotateTo, ShakePosition, ShakeRotation,
// MakeSequence); settings chain on the handle (SetEase, SetDelay, SetLoops,
// SetUpdate, SetTarget, OnComplete ...). Settings are read when the tween
// starts, so set them right after building it. Unless told otherwise a tween
// eases out-quad; sequences and shakes play linearly.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/Keyframes.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType {
  Restart,      // every loop plays from the start again
  Yoyo,         // every other loop plays backwards
  Incremental,  // every loop continues from where the last one ended (value tweens only)
};

class Sequence;

namespace detail {
// The same object seen through different base classes has one id.
template <class T>
const void* TargetId(const T* target) {
  if constexpr (std::is_polymorphic_v<T>) return target ? dynamic_cast<const void*>(target) : nullptr;
  else return target;
}
}  // namespace detail

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr float kEndTolerance = 1e-5f;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetDelay(float seconds);
  // loops -1 repeats for ever; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetEase(Ease ease);
  // overshoot: the back overshoot or the elastic amplitude; period: the elastic period.
  Tween& SetEase(Ease ease, float overshoot, float period = 0.0f);
  // A custom curve: progress 0..1 (key times) to eased progress (key values).
  Tween& SetEase(anim::FloatCurve curve);
  // true: runs on unscaled time, so it goes on while the game is paused.
  Tween& SetUpdate(bool ignoreTimeScale);
  // Any pointer to find the tween by (Tweens::Kill(target)). An engine object
  // as target also ends the tween silently once it is destroyed.
  template <class T>
  Tween& SetTarget(const T* target) {
    target_ = detail::TargetId(target);
    if constexpr (std::is_base_of_v<Object, T>) LinkTo(target);
    return *this;
  }
  Tween& ClearTarget();
  // Ends the tween silently once `object` is destroyed, without changing the target.
  Tween& LinkTo(const Object* object);

  Tween& OnStart(Callback callback);
  Tween& OnUpdate(Callback callback);
  Tween& OnComplete(Callback callback);
  // After completion or a kill, whichever ends the tween.
  Tween& OnKill(Callback callback);

  // complete = true jumps to the end first (end values, callbacks, OnComplete).
  void Kill(bool complete = false);
  // Jumps to the end; an endless tween completes its current loop.
  void Complete();
  void Pause();
  void Play();

  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && playing_; }
  bool IsComplete() const { return completed_; }
  bool IsNested() const { return nested_; }
  const void* Target() const { return target_; }
  // The engine object the tween ends with, while it lives.
  const Object* LinkedObject() const { return life_ && life_->alive ? life_->object : nullptr; }
  float Delay() const { return delay_; }
  // One loop, without the delay.
  float LoopDuration() const { return loopDuration_; }
  // All loops, without the delay; infinite for endless loops.
  float FullDuration() const { return FullDurationOf(loopDuration_); }
  // Time played, without the delay.
  float Elapsed() const;

  // co_await tween->WaitForCompletion() in a routine: resumes once the tween has
  // ended, completed or killed.
  WaitUntil WaitForCompletion(std::source_location site = std::source_location::current());

 protected:
  Tween();
  // Called once, when the tween starts playing: read start values here.
  virtual void Begin() {}
  // Shows the tween at `local` seconds into loop `loopIndex` (yoyo already applied).
  virtual void Render(float local, int loopIndex) = 0;
  virtual void OnKilled() {}
  // Whether a step (see HasStepWithin) lies in (from, to] of one loop's local time.
  virtual bool HasInnerStep(float from, float to) const { return false; }
  // No later than the first `to` for which HasInnerStep(from, to) holds
  // (infinite when none does): what HasStepWithin keeps to pass over frames
  // without looking again.
  virtual float NextInnerStep(float from) const { return kInfinity; }
  // Early margin of HasStepWithin: float sums of frame times drift by a few ulps.
  static constexpr float kStepMargin = 1e-4f;
  // How far short of a step found ahead a frame must end to pass as free of
  // it: float sums place the step a hair earlier or later.
  static constexpr float kHorizonSlack = 1e-3f;

  // Each kind of tween keeps the length of one loop here, known before it starts.
  void SetLoopDuration(float seconds) { loopDuration_ = seconds; }
  // Eased progress of one loop at `local` seconds; may leave 0..1 for overshooting curves.
  float EasedFraction(float local) const {
    const float t = loopDuration_ > 0.0f ? std::clamp(local / loopDuration_, 0.0f, 1.0f) : 1.0f;
    if (curve_) return curve_->Sample(t);
    return Evaluate(ease_, t, easeParams_);
  }
  bool TargetAlive() const { return !life_ || life_->alive; }
  LoopType loopType() const { return loopType_; }
  void Call(const Callback& callback, const char* what);
  void SetDefaultEase(Ease ease) { ease_ = ease; }

 private:
  friend class Sequence;
  friend class Tweens;

  // Whether the next `dt` seconds of this top-level tween's clock hold a step
  // that other code may react to: its start (the start values and OnStart), a
  // loop's end, its end, or a sequence's callback or a child's start or end.
  // Errs on the early side; the frames between such steps only move values.
  // The manager asks it with the clocks caught up (Tweens::AnyStepWithin).
  bool HasStepWithin(float dt) const;
  // One frame of a top-level tween; false once it has ended.
  bool Advance(float dt);
  // One frame that holds no step of this top-level tween (HasStepWithin is
  // false): its clock moves on as Advance moves it, its values wait for
  // ShowPosition. A frame that needs more (a callback every frame, the end of
  // the delay, a loop or the end) is advanced in full instead.
  bool PassIdle(float dt);
  // Shows the values of where the clock stands, if idle frames left them behind.
  void ShowPosition();
  // How many frames of `dt` from now surely hold no step of this tween (see
  // HasStepWithin) and take PassIdle's plain path: a lower bound, 0 when unsure.
  int QuietFrames(float dt) const;
  // `frames` such frames at once, summed as PassIdle sums them one by one.
  void PassQuietFrames(int frames, float dt);
  // Whether every frame calls something of its own (OnUpdate, here or in a child).
  virtual bool CallsEveryFrame() const { return static_cast<bool>(onUpdate_); }
  // Moves a tween inside a sequence to `position`.
  void Seek(float position, bool callbacks);
  void StartIfNeeded(bool callbacks);
  void GoTo(float position);
  // `loopDuration`: LoopDuration(), read once by the caller.
  void RenderLocal(float local, float loopDuration, int loopIndex);
  int LoopIndexOf(float position) const;
  // The same two, from a loop's length already read: for checks made every frame.
  int LoopIndexAt(float position, float loopDuration, float fullDuration) const;
  float FullDurationOf(float loopDuration) const {
    if (loops_ < 0) return loopDuration > 0.0f ? kInfinity : 0.0f;
    return loopDuration * static_cast<float>(loops_);
  }
  void Finish();
  void EndSilently();

  float loopDuration_ = 0.0f;
  float delay_ = 0.0f;
  float delayLeft_ = 0.0f;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  EaseParams easeParams_;
  std::optional<anim::FloatCurve> curve_;
  bool ignoreTimeScale_ = false;

  const void* target_ = nullptr;
  std::shared_ptr<ObjectLife> life_;
  Callback onStart_, onUpdate_, onComplete_, onKill_;
  // Counts every OnUpdate set on any tween, so a sequence can keep what it found in its children.
  static inline std::uint64_t onUpdateChanges_ = 0;

  float position_ = 0.0f;
  int currentLoop_ = -1;
  long long bornFrame_ = 0;
  bool active_ = true;
  bool playing_ = true;
  bool started_ = false;
  bool completed_ = false;
  bool completeFired_ = false;
  bool nested_ = false;
  bool valuesBehind_ = false;  // idle frames moved the clock on, the values not yet
  // The next inner step HasStepWithin found from `horizonFrom_` of loop `horizonLoop_`.
  mutable float horizon_ = 0.0f, horizonFrom_ = 0.0f;
  mutable int horizonLoop_ = -2;
};

using TweenPtr = std::shared_ptr<Tween>;

namespace detail {
// Hands a new top-level tween to the manager.
void Register(const TweenPtr& tween);
// Brings every tween's clock up to the idle frames the manager passed in one go
// (Tweens::PassIdleFrame): anything that reads or changes a tween does this first.
void CatchUpQuietFrames();
}  // namespace detail

}  // namespace engine::tween
