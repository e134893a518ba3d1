// The pick from the hand that follows a hit of two skill cards: one hand card
// gains the exhaust tag (skill cards only, those without it), or loses it. The
// routine ends once the player has confirmed, or at once without a hand, a
// picker or a candidate.
#pragma once
#include "engine/Routine.h"

namespace Game::Cards::Usage {

enum class ExhaustPickKind { Add, Remove };

struct ExhaustPick {
  static constexpr const char* ExhaustSkillName = "Exhaust";
  static constexpr const char* ExhaustClass = "Game.Cards.Skill.TAG_Exhaust";
  static constexpr const char* AddHint = "请选择一张手牌添加消耗";
  static constexpr const char* RemoveHint = "请选择一张手牌去除消耗";

  static engine::Routine Run(ExhaustPickKind kind);
};

}  // namespace Game::Cards::Usage
