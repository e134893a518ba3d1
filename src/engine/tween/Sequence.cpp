/*
 * Plays child tweens and callbacks along one timeline. The building calls put items into a list
 * sorted by start time and stretch the loop duration to cover them; this works only until the
 * sequence starts. During play, Render turns the loop's progress into a local time and moves
 * Forward or Backward from the last one, seeking children and firing the callbacks passed.
 * HasInnerStep and NextInnerStep tell where between two times something inside starts, ends or
 * loops.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace engine::tween {

SequencePtr MakeSequence() {
  auto sequence = std::make_shared<Sequence>();
  detail::Register(sequence);
  return sequence;
}

// Linear keeps local time even, which the inner-step queries need to give exact answers.
Sequence::Sequence() { SetDefaultEase(Ease::Linear); }

// `what` is the label in the warning and also decides whether a null tween is allowed: only
// "callback" permits it, so the interval methods pass that too.
bool Sequence::CanAdd(const TweenPtr& tween, const char* what) const {
  const char* problem = nullptr;
  if (started_ || !active_) problem = "the sequence has started or ended";
  else if (!tween && std::string(what) != "callback") problem = "no tween given";
  else if (tween && tween.get() == this) problem = "a sequence cannot hold itself";
  else if (tween && tween->nested_) problem = "the tween is in a sequence already";
  else if (tween && (tween->started_ || !tween->active_)) problem = "the tween has started or ended";
  if (!problem) return true;
  Log::Warning(std::string("[Tween] ") + what + " ignored: " + problem);
  return false;
}

// Placed at 2 with a delay of 0.5 and a full duration of 1, a tween starts at 2.5 and the loop
// becomes at least 3.5 long.
void Sequence::Place(float at, TweenPtr tween) {
  tween->nested_ = true;  // the manager drops it; this sequence drives it from now on
  // Must come before FullDuration is used below, as an endless tween has no end to size the loop
  // by.
  if (tween->loops_ < 0) {
    Log::Warning("[Tween] An endless tween in a sequence plays one loop");
    tween->loops_ = 1;
  }
  // A nested tween's delay is its place in the sequence.
  const float start = std::max(0.0f, at) + tween->delay_;
  tween->delayLeft_ = 0.0f;
  SetLoopDuration(std::max(LoopDuration(), start + tween->FullDuration()));
  // Taken without the delay, so a following Join lines up with the place asked for and not with
  // the delayed start.
  lastInsertAt_ = std::max(0.0f, at);
  // A sequence without a target takes over that of the first child that has one.
  if (!target_ && tween->target_) {
    target_ = tween->target_;
    if (!life_) life_ = tween->life_;
  }
  // upper_bound puts an item behind those with the same start, so equal starts run in the order
  // they were added.
  auto position = std::upper_bound(items_.begin(), items_.end(), start,
                                   [](float s, const Item& item) { return s < item.start; });
  items_.insert(position, Item{start, std::move(tween), nullptr});
}

// Leaves lastInsertAt_ alone, so a Join after a callback still lines up with the last tween.
void Sequence::PlaceCallback(float at, Callback callback) {
  at = std::max(0.0f, at);
  SetLoopDuration(std::max(LoopDuration(), at));
  auto position = std::upper_bound(items_.begin(), items_.end(), at,
                                   [](float s, const Item& item) { return s < item.start; });
  items_.insert(position, Item{at, nullptr, std::move(callback)});
}

Sequence& Sequence::Append(TweenPtr tween) {
  if (CanAdd(tween, "Append")) Place(LoopDuration(), std::move(tween));
  return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
  if (CanAdd(tween, "Join")) Place(lastInsertAt_, std::move(tween));
  return *this;
}

Sequence& Sequence::Insert(float at, TweenPtr tween) {
  if (CanAdd(tween, "Insert")) Place(at, std::move(tween));
  return *this;
}

// Adds no item, only length, so the next Append lands after the gap.
Sequence& Sequence::AppendInterval(float seconds) {
  if (CanAdd(nullptr, "callback")) SetLoopDuration(LoopDuration() + std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (!CanAdd(nullptr, "callback")) return *this;
  seconds = std::max(0.0f, seconds);
  // All items move by the same amount, so the list stays sorted.
  for (Item& item : items_) item.start += seconds;
  SetLoopDuration(LoopDuration() + seconds);
  lastInsertAt_ += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  if (CanAdd(nullptr, "callback")) PlaceCallback(LoopDuration(), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
  if (CanAdd(nullptr, "callback")) PlaceCallback(at, std::move(callback));
  return *this;
}

// Before its start a child sits at 0, after its end at its full duration: at time 5 a child that
// starts at 2 and lasts 1 is sought to 1.
void Sequence::SeekChild(Item& item, float time, bool callbacks) {
  Tween& child = *item.tween;
  const float position = std::clamp(time - item.start, 0.0f, child.FullDuration());
  // A child already shown at this position is left alone, so a finished tween
  // does not fight a later one over the same value.
  if (child.started_ && child.currentLoop_ >= 0 && child.position_ == position) return;
  child.Seek(position, callbacks);
}

// The window leaves out `from` and includes `to`, so a callback exactly at `to` fires now and not
// again in the step that begins there.
void Sequence::Forward(float from, float to) {
  for (Item& item : items_) {
    if (!active_) return;  // a callback killed the sequence
    if (item.start > to) break;
    if (item.tween) {
      SeekChild(item, to, true);
    } else if (item.start > from) {
      Call(item.callback, "Callback");
    }
  }
}

// Runs last to first and includes `to` but not `from`: a callback at 1 fires on a move from 1.5 to
// 1 and not on the next from 1 to 0.5. Children that never started have nothing to undo.
void Sequence::Backward(float from, float to) {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (!active_) return;
    Item& item = *it;
    if (item.tween) {
      if (item.tween->started_) SeekChild(item, to, true);
    } else if (item.start >= to && item.start < from) {
      Call(item.callback, "Callback");
    }
  }
}

void Sequence::Render(float local, int loopIndex) {
  const float duration = LoopDuration();
  if (duration > 0.0f) local = std::clamp(EasedFraction(local), 0.0f, 1.0f) * duration;
  if (loopIndex != lastLoop_) {
    // A yoyo loop turns around where it stands, so its children need no reset.
    if (lastLoop_ >= 0 && loopType() != LoopType::Yoyo) {
      if (loopIndex > lastLoop_) {
        // Restart: put every child back to its start, last placed first, silently.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it)
          if (it->tween && it->tween->started_) it->tween->Seek(0.0f, false);
        // Before any start time, so a callback at 0 counts as passed in the new loop.
        lastTime_ = -1.0f;
      } else {
        // Entering an earlier loop, the children are put at their ends without callbacks, and the
        // time past the duration lets a callback at the very end fire on the way back.
        for (Item& item : items_)
          if (item.tween) item.tween->Seek(item.tween->FullDuration(), false);
        lastTime_ = duration + 1.0f;
      }
    }
    lastLoop_ = loopIndex;
  }
  const float from = lastTime_;
  if (local >= from) Forward(from, local);
  else Backward(from, local);
  lastTime_ = local;
}

// Uses the same window as Forward, without `from` and with `to`. Where it cannot tell cheaply it
// answers true.
bool Sequence::HasInnerStep(float from, float to) const {
  // An eased sequence moves its children unevenly: no cheap way to tell when.
  if (curve_ || ease_ != Ease::Linear) return true;
  auto within = [&](float at) { return at > from && at <= to; };
  for (const Item& item : items_) {
    if (item.start > to) break;
    if (!item.tween) {
      if (within(item.start)) return true;
      continue;
    }
    const Tween& child = *item.tween;
    const float end = item.start + child.FullDuration();
    if (within(item.start) || within(end)) return true;
    // The child does not play within this window.
    if (to <= item.start || from >= end) continue;
    // Playing inside this window: its own loops and steps count too.
    const float duration = child.LoopDuration();
    const float childFrom = std::max(0.0f, from - item.start), childTo = to - item.start;
    if (duration <= 0.0f || child.LoopIndexOf(childFrom) != child.LoopIndexOf(childTo)) return true;
    // Turns the child's time into time within its loop: with loops of 2 seconds and loop index 2,
    // loopStart is 4 and a childFrom of 5 becomes 1.
    const float loopStart = static_cast<float>(child.LoopIndexOf(childFrom)) * duration;
    if (child.HasInnerStep(childFrom - loopStart, childTo - loopStart)) return true;
  }
  return false;
}

// The earliest step after `from`: kInfinity when there is none, -kInfinity when it cannot be told.
float Sequence::NextInnerStep(float from) const {
  if (curve_ || ease_ != Ease::Linear) return -kInfinity;
  float next = kInfinity;
  for (const Item& item : items_) {
    // Everything from here on starts later still: its start comes first.
    if (item.start > from) return std::min(next, item.start);
    if (!item.tween) continue;
    const Tween& child = *item.tween;
    const float end = item.start + child.FullDuration();
    if (from >= end) continue;
    next = std::min(next, end);
    const float duration = child.LoopDuration();
    if (duration <= 0.0f) return -kInfinity;
    const float childFrom = from - item.start;
    const int loop = child.LoopIndexOf(childFrom);
    const float loopStart = static_cast<float>(loop) * duration;
    next = std::min(next, item.start + loopStart + duration);
    // A child's -kInfinity survives the sum and the min, so an unknown answer deep inside reaches
    // the outermost sequence.
    next = std::min(next, item.start + loopStart + child.NextInnerStep(childFrom - loopStart));
  }
  return next;
}

bool Sequence::CallsEveryFrame() const {
  if (Tween::CallsEveryFrame()) return true;
  // Before the start children can still be added, so the answer is worked out on each call;
  // afterwards it is reused until onUpdateChanges_ differs.
  if (!started_ || childrenCheckedAt_ != onUpdateChanges_) {
    childrenCallEveryFrame_ = std::any_of(items_.begin(), items_.end(), [](const Item& item) {
      return item.tween && item.tween->CallsEveryFrame();
    });
    // Children are fixed once the sequence starts; only a new OnUpdate can change the answer then.
    if (started_) childrenCheckedAt_ = onUpdateChanges_;
  }
  return childrenCallEveryFrame_;
}

// Children that are no longer active are skipped, so they get no OnKill here. active_ is cleared
// before the calls, so code they run finds the child ended; a nested sequence passes the kill on
// through its own OnKilled.
void Sequence::OnKilled() {
  for (Item& item : items_) {
    if (!item.tween || !item.tween->active_) continue;
    item.tween->active_ = false;
    item.tween->OnKilled();
    Call(item.tween->onKill_, "OnKill");
  }
}

}  // namespace engine::tween
