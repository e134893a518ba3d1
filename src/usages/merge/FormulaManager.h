// The merge formulas of one owner: each run's player has one, so locks are per
// run, and a global one serves the screens without a player. It works on its own
// copies of the authored recipes (ConfigLoader::MergeSOList), indexes them by the
// ingredient pair and by every card type they involve, keeps each locked or
// unlocked, and builds the merged card of two cards with the skills that carry
// over. Two cards of the same side merge, in either order, when an unlocked
// formula joins their types. As the cards' merge formula book it answers
// whether a type has formulas and whether a dropped card merges.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cards/CardType.h"
#include "cards/IMergeFormulaBook.h"
#include "cards/MergeSO.h"
#include "framework/Multicast.h"
#include "framework/config/OrderedDictionary.h"
#include "usages/merge/FormulaUnlockSaveData.h"

namespace Game::Cards {
class Card;
}

namespace Game::Cards::Usage {

class FormulaManager : public IMergeFormulaBook {
 public:
  using FormulaPtr = std::shared_ptr<MergeSO>;
  using Register = std::map<CardType, std::vector<FormulaPtr>>;

  // Every unlocked formula, listed under each of its three card types.
  Register mergeRegister;
  Register lockedMergeRegister;
  // After a formula is locked or unlocked through LockFormula or UnlockFormula.
  Quillmoor::Multicast OnFormulaStateChanged;
  // Each formula under "A_B" and "B_A", in registration order; a key keeps the
  // first formula given it.
  Quillmoor::OrderedDictionary<std::string, FormulaPtr> allFormulas;

  // The run's player's registry, which the usages in battle use: the formula
  // book service when that is a registry. None without a player.
  static FormulaManager* Player();

  FormulaManager();

  // The registry of the screens where no player exists; made on first use.
  static FormulaManager& GloabalFormulaManager();

  void InitMergeSO();
  void RegisterFormula(const FormulaPtr& formula);
  void UpdateFormulaRegistration(const FormulaPtr& formula);
  static void RegisterForCardType(Register& reg, CardType cardType, const FormulaPtr& formula);
  static void RemoveFormulaFromRegister(Register& reg, const FormulaPtr& formula);

  // Locked or not; of the formulas for the pair, the first unlocked one, else
  // the first registered.
  bool TryGetMergeFormula(CardType typeA, CardType typeB, FormulaPtr& result) const;
  bool IsMergeable(CardType typeA, CardType typeB) const;
  // Builds the merged card and drops it.
  bool IsMergeable(Card* cardA, Card* cardB) const override;
  bool HasFormula(CardType type) const override { return HasAnyAvailableFormula(type) || HasAnyLockedFormula(type); }
  static bool CanMerge(Card* cardA, Card* cardB);
  // cardA is the card on the board (or the first ingredient), cardB the one played
  // onto it; the merged card is a new friendly card of the formula's output. A
  // formula whose output has no card configuration fails with an error.
  bool TryGetMergedCard(Card* cardA, Card* cardB, std::shared_ptr<Card>& merged) const;

  std::vector<FormulaPtr> GetAvailableFormulas(CardType type) const;
  std::vector<FormulaPtr> GetLockedFormulas(CardType type) const;
  std::vector<FormulaPtr> GetLockedFormulas() const;
  std::vector<FormulaPtr> GetAllFormulasForType(CardType type) const;
  bool HasAnyAvailableFormula(CardType type) const;
  bool HasAnyLockedFormula(CardType type) const;
  bool ShouldShowLockOnMergeFormulaIngredient(CardType ingredientType) const;
  static void CollectFormulasWithOutput(const Register& reg, CardType output, std::set<FormulaPtr>& into);
  FormulaPtr FindFormula(CardType typeA, CardType typeB, CardType output) const;
  FormulaPtr GetFormulaByName(const std::string& formulaName) const;

  bool UnlockFormula(const FormulaPtr& formula);
  bool LockFormula(const FormulaPtr& formula);
  bool UnlockFormulaByTypes(CardType typeA, CardType typeB);
  std::vector<FormulaUnlockSaveData> GetUnlockedFormulaSaveData() const;
  // Unlocks what the records name; raises nothing and never locks.
  void RestoreUnlockedFormulaSaveData(const std::vector<FormulaUnlockSaveData>* unlockedFormulas);
  void PrintAllFormulas() const;

  // What a merged card takes from its sources.
  static void TransferMergeableSkills(Card* source, Card* target);
  static void TransferPositiveBuffs(Card* source, Card* target);
  static void TransferArmror(Card* source, Card* target);

 private:
  static std::string Key(CardType a, CardType b);

  // Every registered formula once, in registration order: the formulas that
  // share a key with an earlier one are found here too.
  std::vector<FormulaPtr> formulas_;
};

}  // namespace Game::Cards::Usage
