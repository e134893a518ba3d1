// One hit, from whatever made it (an attack skill, a usage, a buff, an item)
// through the target's hurt routine, which writes the result back into it so the
// maker can read what the hit did. OnHurt listeners may rewrite it on the way.
#pragma once
#include <functional>

#include "cards/AttackType.h"
#include "cards/CardDriverRef.h"

class AttackData {
 public:
  Game::Cards::AttackType attackType = Game::Cards::AttackType::Normal;
  int Damage = 0;
  bool IgnoreArmor = false;
  int FinalDamage = 0;  // health actually taken, after armour
  // Called with the target's driver when this hit leaves it at exactly 0 health.
  std::function<void(Game::Cards::CardDriver*)> OnKill;
  // Weak: a striker destroyed while the hit is resolved reads as none.
  Game::Cards::CardDriverRef attacker;
  // The card the hit was aimed at, kept when a guard takes the hit instead; weak as well.
  Game::Cards::CardDriverRef hurter;
  float KnockForce = 0.0f;
};
