// A timeline of tweens and callbacks played as one tween: Append places a tween
// after everything so far, Join beside the last one added, Insert at a given
// time; intervals add pauses and callbacks run when their time is passed. The
// sequence owns its tweens: they are driven, completed and killed with it, on
// the sequence's clock (their own SetUpdate does not count). A sequence without
// a target of its own takes the first target among its tweens, and ends with
// that object. Build it completely before it starts (on the next frame); later
// additions are refused with a warning.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::tween {

class Sequence : public Tween {
 public:
  Sequence& Append(TweenPtr tween);
  Sequence& Join(TweenPtr tween);
  Sequence& Insert(float at, TweenPtr tween);
  Sequence& AppendInterval(float seconds);
  // Moves everything already placed `seconds` later.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float at, Callback callback);

  // Sequences play linearly unless SetEase says otherwise; Incremental loops
  // behave as Restart.
  bool CallsEveryFrame() const override;

  Sequence();

 protected:
  void Render(float local, int loopIndex) override;
  void OnKilled() override;
  bool HasInnerStep(float from, float to) const override;
  float NextInnerStep(float from) const override;

 private:
  struct Item {
    float start = 0.0f;
    TweenPtr tween;     // null for a callback
    Callback callback;  // run when the play head passes `start`
  };

  bool CanAdd(const TweenPtr& tween, const char* what) const;
  void Place(float at, TweenPtr tween);
  void PlaceCallback(float at, Callback callback);
  void Forward(float from, float to);
  void Backward(float from, float to);
  void SeekChild(Item& item, float time, bool callbacks);

  std::vector<Item> items_;  // sorted by start, equal starts in insertion order
  float lastInsertAt_ = 0.0f;
  float lastTime_ = -1.0f;  // below 0: before the start of the current loop
  int lastLoop_ = -1;
  mutable bool childrenCallEveryFrame_ = false;
  mutable std::uint64_t childrenCheckedAt_ = ~std::uint64_t{0};
};

using SequencePtr = std::shared_ptr<Sequence>;

SequencePtr MakeSequence();

}  // namespace engine::tween
