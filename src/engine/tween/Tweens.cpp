#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine::tween {

std::vector<TweenPtr>& Tweens::List() {
  static std::vector<TweenPtr> tweens;
  return tweens;
}

namespace {
bool& ValuesBehind() {
  static bool behind = false;
  return behind;
}

// Idle frames passed in one go: while no tween can reach a step, a frame only
// counts itself here, and the clocks catch up all at once when a frame is due
// or anything reads or changes a tween. Every frame of such a run has the
// same lengths, scaled and unscaled.
struct QuietRun {
  int ahead = 0;    // frames still surely without a step of any tween
  int pending = 0;  // frames passed that the tweens' clocks have not taken yet
  float deltaTime = 0.0f, unscaledDeltaTime = 0.0f;
};
QuietRun& Quiet() {
  static QuietRun run;
  return run;
}

// The passes over the list hold plain pointers (a shared copy of each costs two
// atomic counts a tween a frame). A Clear made from a callback during a pass
// keeps the cleared tweens here until the outermost pass is over.
struct Passes {
  int depth = 0;
  std::vector<TweenPtr> cleared;
};
// Made before the program starts, so that asking for it needs no first-use check.
constinit Passes theOpenPasses;
Passes& OpenPasses() { return theOpenPasses; }
class PassScope {
 public:
  PassScope() { ++OpenPasses().depth; }
  ~PassScope() {
    if (--OpenPasses().depth == 0) OpenPasses().cleared.clear();
  }
  PassScope(const PassScope&) = delete;
  PassScope& operator=(const PassScope&) = delete;
};
}  // namespace

void detail::Register(const TweenPtr& tween) {
  Tweens::CatchUpQuietFrames();
  Tweens::List().push_back(tween);
}

void detail::CatchUpQuietFrames() { Tweens::CatchUpQuietFrames(); }

void Tweens::CatchUpQuietFrames() {
  QuietRun& quiet = Quiet();
  quiet.ahead = 0;
  if (quiet.pending == 0) return;
  const int frames = quiet.pending;
  quiet.pending = 0;
  for (const TweenPtr& tween : List())
    tween->PassQuietFrames(frames, tween->ignoreTimeScale_ ? quiet.unscaledDeltaTime : quiet.deltaTime);
}

int Tweens::QuietFramesAhead(float deltaTime, float unscaledDeltaTime) {
  int frames = 1 << 20;
  for (const TweenPtr& tween : List()) {
    frames = std::min(frames, tween->QuietFrames(tween->ignoreTimeScale_ ? unscaledDeltaTime : deltaTime));
    if (frames == 0) break;
  }
  return frames;
}

void Tweens::PassIdleFrame() {
  QuietRun& quiet = Quiet();
  if (quiet.ahead == 0 || quiet.deltaTime != Time::deltaTime || quiet.unscaledDeltaTime != Time::unscaledDeltaTime) {
    CatchUpQuietFrames();
    quiet.ahead = QuietFramesAhead(Time::deltaTime, Time::unscaledDeltaTime);
    quiet.deltaTime = Time::deltaTime;
    quiet.unscaledDeltaTime = Time::unscaledDeltaTime;
  }
  ValuesBehind() = true;
  if (quiet.ahead > 0) {
    --quiet.ahead;
    ++quiet.pending;
    return;
  }
  StepEach(&Tween::PassIdle);
}

bool Tweens::IsIdleFrameQuiet() {
  const QuietRun& quiet = Quiet();
  return quiet.ahead > 0 && quiet.deltaTime == Time::deltaTime && quiet.unscaledDeltaTime == Time::unscaledDeltaTime;
}

void Tweens::ShowPositions() {
  CatchUpQuietFrames();
  if (!ValuesBehind()) return;
  ValuesBehind() = false;
  PassScope pass;
  const size_t count = List().size();
  for (size_t i = 0; i < count && i < List().size(); ++i) {
    Tween* tween = List()[i].get();
    if (tween->active_ && !tween->nested_) tween->ShowPosition();
  }
}

void Tweens::Update() {
  ShowPositions();
  StepEach(&Tween::Advance);
}

void Tweens::StepEach(bool (Tween::*step)(float)) {
  CatchUpQuietFrames();
  // Tweens made by callbacks during this pass join the list and wait for the next frame.
  {
    PassScope pass;
    const size_t count = List().size();
    for (size_t i = 0; i < count && i < List().size(); ++i) {
      // Callbacks may grow the list; a Clear empties it and keeps the tweens alive till the pass ends.
      Tween* tween = List()[i].get();
      if (!tween->active_ || tween->nested_ || tween->bornFrame_ >= Time::frameCount) continue;
      (tween->*step)(tween->ignoreTimeScale_ ? Time::unscaledDeltaTime : Time::deltaTime);
    }
  }
  // A pass opened by a callback of another leaves the list whole for the outer one.
  if (OpenPasses().depth == 0) std::erase_if(List(), [](const TweenPtr& t) { return !t->active_ || t->nested_; });
}

int Tweens::KillId(const void* target, bool complete) {
  if (!target) return 0;
  CatchUpQuietFrames();
  std::vector<TweenPtr> matches;
  for (const TweenPtr& t : List())
    if (t->active_ && !t->nested_ && t->target_ == target) matches.push_back(t);
  for (const TweenPtr& t : matches) t->Kill(complete);
  return static_cast<int>(matches.size());
}

int Tweens::KillAll(bool complete) {
  CatchUpQuietFrames();
  std::vector<TweenPtr> live;
  for (const TweenPtr& t : List())
    if (t->active_ && !t->nested_) live.push_back(t);
  for (const TweenPtr& t : live) t->Kill(complete);
  return static_cast<int>(live.size());
}

bool Tweens::IsTweeningId(const void* target) {
  return std::any_of(List().begin(), List().end(), [target](const TweenPtr& t) {
    return t->active_ && !t->nested_ && t->target_ == target;
  });
}

size_t Tweens::ActiveCount() {
  return static_cast<size_t>(std::count_if(List().begin(), List().end(), [](const TweenPtr& t) {
    return t->active_ && !t->nested_;
  }));
}

bool Tweens::AnyStepWithin(float deltaTime, float unscaledDeltaTime) {
  const QuietRun& quiet = Quiet();
  if (quiet.ahead > 0 && quiet.deltaTime == deltaTime && quiet.unscaledDeltaTime == unscaledDeltaTime) return false;
  CatchUpQuietFrames();
  return std::any_of(List().begin(), List().end(), [&](const TweenPtr& t) {
    return t->HasStepWithin(t->ignoreTimeScale_ ? unscaledDeltaTime : deltaTime);
  });
}

void Tweens::ForEachStepWithin(float deltaTime, float unscaledDeltaTime,
                               const std::function<void(const Tween&)>& visit) {
  CatchUpQuietFrames();
  for (const TweenPtr& t : List())
    if (t->HasStepWithin(t->ignoreTimeScale_ ? unscaledDeltaTime : deltaTime)) visit(*t);
}

void Tweens::Clear() {
  Quiet() = QuietRun{};
  ValuesBehind() = false;
  auto doomed = std::move(List());
  List().clear();
  for (const TweenPtr& t : doomed) t->active_ = false;
  if (OpenPasses().depth > 0)
    OpenPasses().cleared.insert(OpenPasses().cleared.end(), doomed.begin(), doomed.end());
}

}  // namespace engine::tween
