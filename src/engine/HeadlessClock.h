// A manual clock for headless runs (tests, tools, benchmarks) that passes over
// the frames in which nothing waits. Its frames keep one fixed length, so every
// frame it runs is the frame a plain fixed-step clock runs at that moment, with
// the same time, frame count and order of work; an idle frame only moves the
// clock, the input, the tweens, the camera blends and the sounds on
// (App::PassIdleFrame). A frame
// is due when scripted input waits, a behaviour has yet to start, a routine's
// wait ends (NextFrame, WaitSeconds on scaled time, WaitRealSeconds, a
// WaitUntil or WaitWhile condition that holds, a routine it awaits ended), a
// tween reaches a step (start, loop, end, a sequence's callback or child), or a
// destruction or scene load is pending.
//
// Behaviours poll in Update for input and for what routines and tweens change,
// both of which only happen in frames that run; a behaviour that counts time in
// Update must wait through a routine instead, or it would miss the idle frames.
#pragma once
#include <limits>
#include <string>
#include <vector>

namespace engine {

class HeadlessClock {
 public:
  static constexpr double kNoLimit = std::numeric_limits<double>::infinity();

  // skipIdle false runs every frame: the fixed-step clock the skipping one must match.
  explicit HeadlessClock(float frameSeconds = 1.0f / 60.0f, bool skipIdle = true)
      : frameSeconds_(frameSeconds), skipIdle_(skipIdle) {}

  // Whether the next frame has work (always, when not skipping).
  bool IsNextFrameDue() const;
  // Why the next frame is due, a line a cause (none when not skipping or idle):
  // for a census of the frames a run runs.
  std::vector<std::string> NextFrameCauses() const;
  // Passes idle frames until one is due and runs it, all within `maxSeconds` of
  // real time; false when none was due in that time, which then passed idle.
  bool Advance(double maxSeconds = kNoLimit);
  // Runs the frames that fall within `seconds` of real time, idle ones passed.
  void AdvanceFor(double seconds);
  // Passes idle frames until the next one is due, within `maxSeconds` of real
  // time; false when none became due in that time. What the tweens move, and
  // the views the camera brains blend, are set once, at the end, not in every
  // frame passed.
  bool PassIdleUntilDue(double maxSeconds = kNoLimit);
  // One frame, run whether due or not.
  void RunFrame();
  // One frame passed idle, whether due or not.
  void PassIdleFrame();

  float frameSeconds() const { return frameSeconds_; }
  long long framesRun() const { return framesRun_; }
  long long framesPassed() const { return framesPassed_; }

 private:
  float frameSeconds_;
  bool skipIdle_;
  long long framesRun_ = 0;
  long long framesPassed_ = 0;
};

}  // namespace engine
