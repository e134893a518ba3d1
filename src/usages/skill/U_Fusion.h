// Fusion: moves one skill or buff from a friendly creature to another. The first
// entry of the giver that is a buff, or a skill the receiver lacks, moves (never
// the basic attack); a buff moves its layers (at least 1). The giver loses it
// only once the receiver has it, so a grant the receiver refuses leaves both
// cards as they were.
#pragma once
#include "cards/SkillEntryData.h"
#include "cards/config/CardSkillSO.h"
#include "usages/bases/UBase_HandleTwoCards.h"

namespace Game::Cards::Usage {

class U_Fusion : public UBase_HandleTwoCards {
 public:
  static constexpr const char* BaseAttackSkillName = "Attack";
  static bool IsFriendlyPlant(const Card* card);
  static bool IsTransferableSkillEntry(const SkillEntryData* entry);
  static bool HasTransferableSkill(const Card* card);
  // The entry that would move from source to target and its asset; false when none would.
  static bool TryGetTransferableSkill(const Card* source, const Card* target, SkillEntryData& selectedEntry,
                                      std::shared_ptr<const CardSkillSO>& selectedSo);
  static bool CanTransferFromTo(const Card* source, const Card* target);
  bool IsTargetTypeFirst(Card* target) override;
  bool IsTargetTypeSecond(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
