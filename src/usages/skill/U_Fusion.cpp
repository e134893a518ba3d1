/*
 * Picks one skill or buff of the first card and hands it to the second. TryGetTransferableSkill
 * makes the choice for both the targeting checks and HandleExecute, so a pair that can be selected
 * follows the same rule as the transfer itself. The giver's skill entries name the candidates,
 * while the managers of both cards carry out the change. Grant comes before removal, and both
 * managers are refreshed at the end.
 */
#include "usages/skill/U_Fusion.h"

#include <algorithm>
#include <typeindex>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

namespace {
// Searching backwards from position 0 can match only at the start, so this is a prefix test on the
// class name.
bool IsBuffAsset(const CardSkillSO& so) { return so.SkillType().rfind(CardSkillSO::BuffNamespace, 0) == 0; }

// The held skill or buff of the asset's class, for removal by type.
Buff::CardSkillManager::SkillPtr HeldOf(const Buff::CardSkillManager& manager, const CardSkillSO& so) {
  // Gives null when the manager holds nothing of that class; callers must test for it before
  // removing.
  const std::string className = so.SkillType();
  for (const auto& held : manager.GetSkillDic())
    if (held->ClassName() == className) return held;
  return nullptr;
}
}  // namespace

bool U_Fusion::IsFriendlyPlant(const Card* card) { return TargetSteps::IsFriendCreature(card); }

bool U_Fusion::IsTransferableSkillEntry(const SkillEntryData* entry) {
  return entry && !entry->soName.empty() && entry->soName != BaseAttackSkillName;
}

bool U_Fusion::HasTransferableSkill(const Card* card) {
  if (!card || !card->cardData) return false;
  const auto& entries = card->cardData->SkillEntries;
  return std::any_of(entries.begin(), entries.end(),
                     [](const SkillEntryData& entry) { return IsTransferableSkillEntry(&entry); });
}

bool U_Fusion::TryGetTransferableSkill(const Card* source, const Card* target, SkillEntryData& selectedEntry,
                                       std::shared_ptr<const CardSkillSO>& selectedSo) {
  // The outputs are cleared first, so a false result leaves no choice from an earlier call behind.
  selectedEntry = {};
  selectedSo.reset();
  if (!source || !source->cardData || !target || !target->SkillManager()) return false;
  for (const SkillEntryData& entry : source->cardData->SkillEntries) {
    if (!IsTransferableSkillEntry(&entry)) continue;
    auto so = Buff::CardSkillManager::GetSkillSO(entry.soName);
    if (!so) continue;
    // A buff may go to a receiver that already has it, because layers add up; a skill may not. If
    // the entries are "Attack", a skill the receiver has and then a buff, the buff is chosen.
    if (IsBuffAsset(*so) || !target->SkillManager()->IsContainsSkillClass(so->SkillType())) {
      selectedEntry = entry;
      selectedSo = std::move(so);
      return true;
    }
  }
  return false;
}

bool U_Fusion::CanTransferFromTo(const Card* source, const Card* target) {
  SkillEntryData entry;
  std::shared_ptr<const CardSkillSO> so;
  return TryGetTransferableSkill(source, target, entry, so);
}

// The first card needs just one entry that could move; whether a given receiver can take it is
// settled when the second is chosen.
bool U_Fusion::IsTargetTypeFirst(Card* target) { return IsFriendlyPlant(target) && HasTransferableSkill(target); }

// The answer depends on the first choice, so the first card must be set before; the same card
// cannot be both giver and receiver.
bool U_Fusion::IsTargetTypeSecond(Card* target) { CardDriver* first = firstCardDriver.Get();
  if (!IsFriendlyPlant(target) || !TargetSteps::Holds(first) || first->GetCard() == target) return false;
  return CanTransferFromTo(first->GetCard(), target); }

engine::Routine U_Fusion::HandleExecute() {
  CardDriver* first = firstCardDriver.Get();
  CardDriver* second = secondCardDriver.Get();
  if (!TargetSteps::Holds(first) || !TargetSteps::Holds(second)) co_return;
  SkillEntryData entry;
  std::shared_ptr<const CardSkillSO> so;
  // The choice is made afresh here, as the targeting checks keep no result.
  if (!TryGetTransferableSkill(first->GetCard(), second->GetCard(), entry, so)) co_return;
  Buff::CardSkillManager* giver = first->GetCard()->SkillManager();
  Buff::CardSkillManager* receiver = second->GetCard()->SkillManager();
  auto held = HeldOf(*giver, *so);
  if (IsBuffAsset(*so)) {
    // An entry with 0 layers still moves 1, and the same number is granted and taken away: an
    // entry of 3 adds 3 and removes 3.
    const int layers = std::max(1, entry.layer);
    if (!receiver->AddCardBuff(so->name, layers)) co_return;
    if (held) giver->RemoveLayer(std::type_index(typeid(*held)), layers);
  } else {
    if (!receiver->AddCardSkill(so->name, false)) co_return;
    // Removal goes by the runtime type of the held object, which is why it was looked up instead
    // of using the asset's name.
    if (held) giver->RemoveSkill(std::type_index(typeid(*held)));
  }
  giver->Refresh();
  receiver->Refresh();
  TargetSteps::Shake(first);
  TargetSteps::Shake(second);
  TargetSteps::Flash(first, TargetSteps::White);
  TargetSteps::Flash(second, TargetSteps::White);
  TargetSteps::Draw2At(first);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
