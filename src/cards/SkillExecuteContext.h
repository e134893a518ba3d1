// One card's turn in the action phase, shared by the skills that run in it: a
// skill stops the card's later skills by setting ShouldBreak (a frozen card
// does), and the phase marks the run's end.
#pragma once

class SkillExecuteContext {
 public:
  bool ShouldBreak = false;
  bool IsExecuteOver = false;
};
