/*
 * Keeps merge recipes in several linked indexes and builds the card two ingredients merge into.
 * RegisterFormula fills the pair index, the ordered list and one of the two per-type registers; a
 * later lock or unlock moves the formula between those registers only, since pair keys don't
 * depend on the lock. TryGetMergedCard looks up the pair, checks the lock and the output's
 * configuration, creates the card and then runs the transfers on it. The lock flag lives in the
 * shared formula object, so it has to change before UpdateFormulaRegistration reads it.
 */
#include "usages/merge/FormulaManager.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillManager.h"
#include "cards/IItemQuery.h"
#include "cards/buffs/CardBuff.h"
#include "cards/config/ConfigLoader.h"
#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "framework/Service.h"
#include "framework/config/EnumNames.h"

namespace Game::Cards::Usage {

namespace {

// The shared guard of the two skill transfers: null means there is nothing to carry over or
// nowhere to put it. The pointer refers into the source's own card data, so callers copy the list
// before they add or probe skills.
const std::vector<SkillEntryData>* EntriesOf(Card* source, Card* target) {
  if (!source || !target || !source->cardData || !target->SkillManager()) return nullptr;
  return &source->cardData->SkillEntries;
}

}  // namespace

// Recipes are read at construction, so the configuration has to be loaded first; otherwise the
// registry starts empty until InitMergeSO is called again.
FormulaManager::FormulaManager() { InitMergeSO(); }

FormulaManager* FormulaManager::Player() {
  // The cast also gives null when the service is some other formula book, so callers must handle
  // null even while a service is registered.
  return dynamic_cast<FormulaManager*>(Quillmoor::Service<IMergeFormulaBook>::Get());
}

FormulaManager& FormulaManager::GloabalFormulaManager() {
  static FormulaManager global;
  return global;
}

// The order of the types matters here, which is why RegisterFormula stores both orders.
std::string FormulaManager::Key(CardType a, CardType b) {
  return Quillmoor::EnumToString(a) + "_" + Quillmoor::EnumToString(b);
}

void FormulaManager::InitMergeSO() {
  const auto& list = ConfigLoader::MergeSOList;
  // This check comes before the clearing, so a missing or empty configuration leaves formulas
  // registered earlier in place.
  if (!list || list->empty()) {
    engine::Log::Error("[FormulaManager] 没有找到任何合成配方配置");
    return;
  }
  mergeRegister.clear();
  lockedMergeRegister.clear();
  allFormulas.clear();
  formulas_.clear();
  // Copies, so locking here never reaches the assets or another registry.
  for (const auto& asset : *list) RegisterFormula(asset ? std::make_shared<MergeSO>(*asset) : nullptr);
  engine::Log::Info("[FormulaManager] 配方管理器初始化完成，共加载 " + std::to_string(list->size()) + " 个配方");
}

void FormulaManager::RegisterFormula(const FormulaPtr& formula) {
  if (!formula) {
    engine::Log::Warning("[FormulaManager] 尝试注册空的配方");
    return;
  }
  // TryAdd keeps the first formula of a pair. If A + B -> C is registered before A + B -> D, both
  // keys stay with C, and D is reachable only through formulas_ and the registers. For A + A both
  // keys are equal and the second call changes nothing.
  allFormulas.TryAdd(Key(formula->cardA, formula->cardB), formula);
  allFormulas.TryAdd(Key(formula->cardB, formula->cardA), formula);
  if (std::find(formulas_.begin(), formulas_.end(), formula) == formulas_.end()) formulas_.push_back(formula);
  Register& reg = formula->IsLocked ? lockedMergeRegister : mergeRegister;
  RegisterForCardType(reg, formula->cardA, formula);
  RegisterForCardType(reg, formula->cardB, formula);
  RegisterForCardType(reg, formula->cardOutput, formula);
}

// The duplicate check matters when a formula names one type twice: A + A -> B is listed once under
// A and once under B.
void FormulaManager::RegisterForCardType(Register& reg, CardType cardType, const FormulaPtr& formula) {
  auto& list = reg[cardType];
  if (std::find(list.begin(), list.end(), formula) == list.end()) list.push_back(formula);
}

void FormulaManager::RemoveFormulaFromRegister(Register& reg, const FormulaPtr& formula) {
  for (auto it = reg.begin(); it != reg.end();) {
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), formula), list.end());
    // Emptied types are dropped, and erase hands back the next valid iterator, so the loop must
    // not advance again in that case.
    it = list.empty() ? reg.erase(it) : std::next(it);
  }
}

// Takes the formula out of both registers first, so it works whichever one held it, then files it
// by its current flag. Neither allFormulas nor formulas_ is touched, so registration order
// survives any number of lock changes.
void FormulaManager::UpdateFormulaRegistration(const FormulaPtr& formula) {
  if (!formula) return;
  RemoveFormulaFromRegister(mergeRegister, formula);
  RemoveFormulaFromRegister(lockedMergeRegister, formula);
  Register& reg = formula->IsLocked ? lockedMergeRegister : mergeRegister;
  RegisterForCardType(reg, formula->cardA, formula);
  RegisterForCardType(reg, formula->cardB, formula);
  RegisterForCardType(reg, formula->cardOutput, formula);
}

// A true result says only that a formula exists; it may still be locked, so a caller that merges
// has to test IsLocked itself. On failure the result is null, never a leftover from the caller.
bool FormulaManager::TryGetMergeFormula(CardType typeA, CardType typeB, FormulaPtr& result) const {
  result.reset();
  for (const std::string& key : {Key(typeA, typeB), Key(typeB, typeA)}) {
    if (const FormulaPtr* found = allFormulas.Find(key)) {
      result = *found;
      break;
    }
  }
  // A later formula for the same pair that is unlocked is the one that merges,
  // so unlocking it never leaves the pair stuck behind a locked first one.
  if (result && result->IsLocked)
    for (const auto& formula : formulas_)
      if (!formula->IsLocked && ((formula->cardA == typeA && formula->cardB == typeB) ||
                                 (formula->cardA == typeB && formula->cardB == typeA))) {
        result = formula;
        break;
      }
  return result != nullptr;
}

// Counts locked formulas too, unlike the overload for cards, which is true only when a merge would
// succeed now.
bool FormulaManager::IsMergeable(CardType typeA, CardType typeB) const {
  FormulaPtr formula;
  return TryGetMergeFormula(typeA, typeB, formula);
}

// Goes through the full build, so the answer also covers the side check, the lock and the output's
// configuration. Each call creates a card, which makes it costlier than the check by type.
bool FormulaManager::IsMergeable(Card* cardA, Card* cardB) const {
  std::shared_ptr<Card> merged;
  return TryGetMergedCard(cardA, cardB, merged);
}

bool FormulaManager::CanMerge(Card* cardA, Card* cardB) {
  // The comparison is by object: two separate cards of one type pass, while a card dropped on
  // itself does not.
  return cardA && cardB && cardA != cardB && cardA->IsTheSameForce(*cardB);
}

bool FormulaManager::TryGetMergedCard(Card* cardA, Card* cardB, std::shared_ptr<Card>& merged) const {
  merged.reset();
  if (!CanMerge(cardA, cardB)) return false;
  FormulaPtr formula;
  if (!TryGetMergeFormula(cardA->cardData->CardType, cardB->cardData->CardType, formula) || formula->IsLocked)
    return false;
  // Checked before creation so that a recipe with an unconfigured output is logged by name instead
  // of just failing.
  if (!CardFactory::GetCardConfig(formula->cardOutput)) {
    engine::Log::Error("[FormulaManager] 配方 " + formula->name + " 的产物 " +
                       Quillmoor::EnumToString(formula->cardOutput) + " 没有卡牌配置，无法合成");
    return false;
  }
  auto result = CardFactory::CreateCard(formula->cardOutput);
  if (!result) return false;
  // The board card's skills go in before the played card's. The sources are read for their entries
  // and defence, and the result is handed out only after every transfer has run.
  TransferMergeableSkills(cardA, result.get());
  TransferMergeableSkills(cardB, result.get());
  if (Game::ITEM::PlayerHasItem(Game::ITEM::ItemType::Chromosome)) {
    TransferPositiveBuffs(cardA, result.get());
    TransferPositiveBuffs(cardB, result.get());
  }
  // Defence adds up over the new card's own value: sources with 3 and 2 on a card that starts at 1
  // give 1 + 3 + 2 = 6.
  if (Game::ITEM::PlayerHasItem(Game::ITEM::ItemType::QuanJiaFu)) {
    TransferArmror(cardA, result.get());
    TransferArmror(cardB, result.get());
  }
  merged = std::move(result);
  return true;
}

// Returns a copy, so a caller may lock or unlock formulas while walking it, although that edits
// the register. A type without formulas gives an empty list.
std::vector<FormulaManager::FormulaPtr> FormulaManager::GetAvailableFormulas(CardType type) const {
  auto found = mergeRegister.find(type);
  return found == mergeRegister.end() ? std::vector<FormulaPtr>{} : found->second;
}

std::vector<FormulaManager::FormulaPtr> FormulaManager::GetLockedFormulas(CardType type) const {
  auto found = lockedMergeRegister.find(type);
  return found == lockedMergeRegister.end() ? std::vector<FormulaPtr>{} : found->second;
}

// A locked A + B -> C sits under three types, so the lists are merged with a duplicate check. The
// order follows the card types, not registration.
std::vector<FormulaManager::FormulaPtr> FormulaManager::GetLockedFormulas() const {
  std::vector<FormulaPtr> all;
  for (const auto& [type, list] : lockedMergeRegister)
    for (const auto& formula : list)
      if (std::find(all.begin(), all.end(), formula) == all.end()) all.push_back(formula);
  return all;
}

// Unlocked formulas come first. Registration files a formula in one register only, so joining the
// two lists adds no duplicates.
std::vector<FormulaManager::FormulaPtr> FormulaManager::GetAllFormulasForType(CardType type) const {
  auto all = GetAvailableFormulas(type);
  auto locked = GetLockedFormulas(type);
  all.insert(all.end(), locked.begin(), locked.end());
  return all;
}

bool FormulaManager::HasAnyAvailableFormula(CardType type) const {
  auto found = mergeRegister.find(type);
  return found != mergeRegister.end() && !found->second.empty();
}

bool FormulaManager::HasAnyLockedFormula(CardType type) const {
  auto found = lockedMergeRegister.find(type);
  return found != lockedMergeRegister.end() && !found->second.empty();
}

// True only when the type can be produced by some formula and all of those are locked. One
// unlocked way to make it hides the lock, and a type that no formula produces shows none. Formulas
// that merely use the type as an ingredient don't count.
bool FormulaManager::ShouldShowLockOnMergeFormulaIngredient(CardType ingredientType) const {
  std::set<FormulaPtr> unlocked, locked;
  CollectFormulasWithOutput(mergeRegister, ingredientType, unlocked);
  CollectFormulasWithOutput(lockedMergeRegister, ingredientType, locked);
  return unlocked.empty() && !locked.empty();
}

void FormulaManager::CollectFormulasWithOutput(const Register& reg, CardType output, std::set<FormulaPtr>& into) {
  for (const auto& [type, list] : reg)
    for (const auto& formula : list)
      if (formula && formula->cardOutput == output) into.insert(formula);
}

// Matches the ingredients in either order but also requires the output, so formulas that share a
// pair can be told apart. The pair index can't do this, as it holds one formula for each key.
FormulaManager::FormulaPtr FormulaManager::FindFormula(CardType typeA, CardType typeB, CardType output) const {
  for (const auto& formula : formulas_)
    if (formula->cardOutput == output && ((formula->cardA == typeA && formula->cardB == typeB) ||
                                          (formula->cardA == typeB && formula->cardB == typeA)))
      return formula;
  return nullptr;
}

FormulaManager::FormulaPtr FormulaManager::GetFormulaByName(const std::string& formulaName) const {
  for (const auto& formula : formulas_)
    if (formula->name == formulaName) return formula;
  return nullptr;
}

// Unlocking an open formula counts as success but raises no event. Otherwise the flag changes
// first, then the registers, then the event, so listeners already find the formula in its new
// register.
bool FormulaManager::UnlockFormula(const FormulaPtr& formula) {
  if (!formula) return false;
  if (!formula->IsLocked) {
    engine::Log::Warning("[FormulaManager] 配方 " + formula->name + " 已经解锁");
    return true;
  }
  formula->IsLocked = false;
  UpdateFormulaRegistration(formula);
  OnFormulaStateChanged.Invoke();
  engine::Log::Info("[FormulaManager] 配方解锁: " + formula->name);
  return true;
}

// Mirrors UnlockFormula. Once locked, the pair can still merge if another unlocked formula joins
// the same types.
bool FormulaManager::LockFormula(const FormulaPtr& formula) {
  if (!formula) return false;
  if (formula->IsLocked) {
    engine::Log::Warning("[FormulaManager] 配方 " + formula->name + " 已经锁定");
    return true;
  }
  formula->IsLocked = true;
  UpdateFormulaRegistration(formula);
  OnFormulaStateChanged.Invoke();
  engine::Log::Info("[FormulaManager] 配方锁定: " + formula->name);
  return true;
}

// The lookup prefers an unlocked formula, so a pair that already has one returns true without
// opening a second.
bool FormulaManager::UnlockFormulaByTypes(CardType typeA, CardType typeB) {
  FormulaPtr formula;
  if (!TryGetMergeFormula(typeA, typeB, formula)) return false;
  return UnlockFormula(formula);
}

std::vector<FormulaUnlockSaveData> FormulaManager::GetUnlockedFormulaSaveData() const {
  // In registration order, each formula once though it is listed up to three times.
  std::vector<FormulaUnlockSaveData> records;
  for (const auto& formula : formulas_)
    if (!formula->IsLocked)
      records.push_back({formula->cardA, formula->cardB, formula->cardOutput});
  return records;
}

void FormulaManager::RestoreUnlockedFormulaSaveData(const std::vector<FormulaUnlockSaveData>* unlockedFormulas) {
  if (!unlockedFormulas) return;
  for (const auto& record : *unlockedFormulas) {
    FormulaPtr formula = FindFormula(record.cardA, record.cardB, record.cardOutput);
    // Records that match no formula are skipped, so a save that names a recipe no longer
    // configured still loads the rest.
    if (!formula || !formula->IsLocked) continue;
    formula->IsLocked = false;
    UpdateFormulaRegistration(formula);
  }
}

// Walks the per-type lists, so one formula is printed once for each distinct type it involves: A +
// B -> C appears three times.
void FormulaManager::PrintAllFormulas() const {
  using Quillmoor::EnumToString;
  engine::Log::Info("[FormulaManager] === 所有可用配方 ===");
  for (const auto& [type, list] : mergeRegister)
    for (const auto& f : list)
      engine::Log::Info("[FormulaManager] " + EnumToString(f->cardA) + " + " + EnumToString(f->cardB) + " -> " +
                        EnumToString(f->cardOutput));
  engine::Log::Info("[FormulaManager] === 所有锁定配方 ===");
  for (const auto& [type, list] : lockedMergeRegister)
    for (const auto& f : list)
      engine::Log::Info("[FormulaManager] [锁定] " + EnumToString(f->cardA) + " + " + EnumToString(f->cardB) + " -> " +
                        EnumToString(f->cardOutput));
}

// Carries over entries marked mergeable whose skill asset is found. Buffs keep their layer count,
// while plain skills are added without one.
void FormulaManager::TransferMergeableSkills(Card* source, Card* target) {
  const auto* entries = EntriesOf(source, target);
  if (!entries) return;
  auto* manager = target->SkillManager();
  const std::vector<SkillEntryData> list = *entries;
  for (const auto& entry : list) {
    if (entry.soName.empty() || !entry.isMergeable) continue;
    auto so = Buff::CardSkillManager::GetSkillSO(entry.soName);
    if (!so) continue;
    if (so->IsBuff) {
      manager->AddCardBuff(so->name, entry.layer);
    } else {
      manager->AddCardSkill(so->name, true);
    }
  }
}

// Takes buffs with at least one layer and ignores the mergeable mark, so it reaches buffs that
// TransferMergeableSkills leaves behind.
void FormulaManager::TransferPositiveBuffs(Card* source, Card* target) {
  const auto* entries = EntriesOf(source, target);
  if (!entries) return;
  auto* manager = target->SkillManager();
  const std::vector<SkillEntryData> list = *entries;
  for (const auto& entry : list) {
    if (entry.soName.empty() || entry.layer <= 0) continue;
    auto so = Buff::CardSkillManager::GetSkillSO(entry.soName);
    if (!so || !so->IsBuff) continue;
    const std::string className = so->SkillType();
    if (className.empty()) continue;
    // Whether a buff is harmful is known only once it has been added, so a probe
    // is bound to the source, added and removed again, and then dropped.
    std::unique_ptr<Skill::CardSkillBase> probe = engine::ClassRegistry::Create<Skill::CardSkillBase>(className);
    auto* buff = dynamic_cast<Buff::CardBuff*>(probe.get());
    if (!buff) continue;
    // The probe gets its own copy of the asset, so whatever it does to its data stays off the
    // shared one.
    auto copy = std::make_shared<CardSkillSO>(*so);
    copy->name = so->name;
    copy->IsMergeable = so->IsMergeable;
    buff->SetClassName(className);
    buff->Init(source, copy);
    buff->OnAdd();
    // Has to be read between OnAdd and OnRemove, while the buff counts as added.
    const bool harmful = buff->IsDebuff();
    buff->OnRemove();
    if (!harmful) manager->AddCardBuff(so->name, entry.layer);
  }
}

void FormulaManager::TransferArmror(Card* source, Card* target) {
  if (!source || !target || !source->cardData || !target->cardData) return;
  target->cardData->SetDefence(target->cardData->Defence() + source->cardData->Defence());
}

}  // namespace Game::Cards::Usage
