#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine::tween {

std::vector<TweenPtr>& Tweens::List() {
  static std::vector<TweenPtr> tweens;
  return tweens;
}

void detail::Register(const TweenPtr& tween) { Tweens::List().push_back(tween); }

namespace {
bool& ValuesBehind() {
  static bool behind = false;
  return behind;
}

// The passes over the list hold plain pointers (a shared copy of each costs two
// atomic counts a tween a frame). A Clear made from a callback during a pass
// keeps the cleared tweens here until the outermost pass is over.
struct Passes {
  int depth = 0;
  std::vector<TweenPtr> cleared;
};
Passes& OpenPasses() {
  static Passes passes;
  return passes;
}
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

void Tweens::PassIdleFrame() {
  StepEach(&Tween::PassIdle);
  ValuesBehind() = true;
}

void Tweens::ShowPositions() {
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
  std::vector<TweenPtr> matches;
  for (const TweenPtr& t : List())
    if (t->active_ && !t->nested_ && t->target_ == target) matches.push_back(t);
  for (const TweenPtr& t : matches) t->Kill(complete);
  return static_cast<int>(matches.size());
}

int Tweens::KillAll(bool complete) {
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
  return std::any_of(List().begin(), List().end(), [&](const TweenPtr& t) {
    return t->HasStepWithin(t->ignoreTimeScale_ ? unscaledDeltaTime : deltaTime);
  });
}

void Tweens::ForEachStepWithin(float deltaTime, float unscaledDeltaTime,
                               const std::function<void(const Tween&)>& visit) {
  for (const TweenPtr& t : List())
    if (t->HasStepWithin(t->ignoreTimeScale_ ? unscaledDeltaTime : deltaTime)) visit(*t);
}

void Tweens::Clear() {
  ValuesBehind() = false;
  auto doomed = std::move(List());
  List().clear();
  for (const TweenPtr& t : doomed) t->active_ = false;
  if (OpenPasses().depth > 0)
    OpenPasses().cleared.insert(OpenPasses().cleared.end(), doomed.begin(), doomed.end());
}

}  // namespace engine::tween
