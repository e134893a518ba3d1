// Sun slash: any card takes "Damage", and this card hits 1 harder each time it
// is played again in the battle, up to "UpLimit". The golden cut over the struck
// card goes when the effect ends.
#pragma once
#include "cards/config/CardUsageSO.h"
#include "engine/Templates.h"
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_SunSlash : public UBase_HandleOneCard {
 public:
  const engine::Template* EffectPrefab = nullptr;
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
  void Init(Card* card, std::shared_ptr<CardUsageSO> so) override;
  int Damage() const { return GetVal<int>("Damage"); }
  void SetDamage(int value) { SetVal("Damage", value); }
  int UpLimit() const { return GetVal<int>("UpLimit"); }
  void SetUpLimit(int value) { SetVal("UpLimit", value); }
};

}  // namespace Game::Cards::Usage
