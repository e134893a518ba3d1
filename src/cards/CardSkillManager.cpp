/*
 * Keeps a card's live skill objects and its saved skill entries in step. AddSkillInternal creates,
 * sets up and binds a skill but leaves the record alone; the other adders wrap it, write the entry
 * and, apart from AddSkill, call Refresh so that the views get the sorted list. Layer changes take
 * another path: the buff's event reaches RelayLayerChange, which saves the count and passes the
 * event on. Removing a single skill runs its hooks first and drops entry and instance afterwards.
 */
#include "cards/CardSkillManager.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/CardSkillUtils.h"
#include "cards/config/ConfigLoader.h"
#include "cards/state/GameGloabalState.h"
#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "framework/GameManager.h"

namespace Game::Cards::Buff {
namespace {

constexpr const char* kBasicAttackClass = "Game.Cards.Skill.CS_Attack";
constexpr const char* kAttackRangeClass = "Game.Cards.Skill.TAG_AttackRange";
constexpr const char* kBasicAttackAsset = "Attack";
constexpr const char* kAttackRangeAsset = "AttackRange";
constexpr const char* kVenomAsset = "Venom";

// typeid on a reference to a polymorphic object gives its run-time class, so the key is the
// concrete skill class and not CardSkillBase.
std::type_index TypeOf(const Skill::CardSkillBase& skill) { return typeid(skill); }

}  // namespace

CardSkillManager::CardSkillManager(Card* owner) : card(owner) {}

CardSkillManager::~CardSkillManager() { ReleaseAll(); }

std::shared_ptr<const CardSkillSO> CardSkillManager::GetSkillSO(const std::string& soName) {
  auto so = ConfigLoader::FindSkillAsset(soName);
  if (!so) engine::Log::Error("????????skill,skillName:" + soName);
  return so;
}

void CardSkillManager::InitSkill() {
  if (!card || !card->cardData) return;
  CardData& data = *card->cardData;
  // Adding a buff may rewrite its entry in place, so walk a copy.
  const auto entries = data.SkillEntries;
  for (const auto& entry : entries)
    if (!entry.soName.empty()) AddSkillInternal(entry.soName, entry.layer, entry.isMergeable);

  // Comes after the saved entries, so a saved skill that derives from the attack class keeps the
  // default one away.
  if (data.CardClass == CardClass::Creature && !IsContainsSkillDerivedFrom(kBasicAttackClass)) {
    if (AddSkillInternal(kBasicAttackAsset, 1)) SyncSkillEntryToData(kBasicAttackAsset, 1);
  }
  // Every friendly creature shows its range; not saved, so it is added anew each time.
  if (!data.IsEnemy && data.CardClass == CardClass::Creature && !IsContainsSkillClass(kAttackRangeClass))
    AddSkillInternal(kAttackRangeAsset, 1);
  Refresh();
}

CardSkillManager::SkillPtr CardSkillManager::AddSkillInternal(const std::string& soName, int layer,
                                                              std::optional<bool> isMergeableOverride) {
  auto so = GetSkillSO(soName);
  if (!so) return nullptr;
  return AddSkillInternal(*so, layer, isMergeableOverride);
}

CardSkillManager::SkillPtr CardSkillManager::AddSkillInternal(const CardSkillSO& skillSo, int layer,
                                                              std::optional<bool> isMergeableOverride) {
  const std::string className = skillSo.SkillType();
  if (className.empty()) {
    engine::Log::Error("[CardSkillManager] No class registered for skill asset " + skillSo.name);
    return nullptr;
  }
  // The class decides, not the asset: a second asset with the same class is refused. Null
  // therefore also means "already held", and callers write an entry only for a non-null result,
  // which keeps a refused add from overwriting the saved layer.
  if (IsContainsSkillClass(className)) return nullptr;
  std::shared_ptr<Skill::CardSkillBase> skill(engine::ClassRegistry::Create<Skill::CardSkillBase>(className));
  if (!skill) {
    engine::Log::Error("[CardSkillManager] " + className + " is not a skill class");
    return nullptr;
  }
  // The card's own copy: write-backs never reach the registry's prototype.
  auto copy = std::make_shared<CardSkillSO>(skillSo);
  copy->name = skillSo.name;
  copy->IsMergeable = isMergeableOverride.value_or(skillSo.IsMergeable);
  skill->SetClassName(className);
  skill->Init(card, copy);
  SetupBuffIfNeeded(skill, layer);
  // Joins the list only after its first layer was set, which is how RelayLayerChange tells a new
  // buff from a held one. OnAdd runs after this, so the hook can already find its own skill
  // through the manager.
  skills_.push_back(skill);
  skill->OnAdd();
  // SetCardDriver only stores the pointer, so a skill added while a driver is set gets its bind
  // call here.
  if (driver_) skill->OnDriverBind(driver_);
  return skill;
}

void CardSkillManager::SetupBuffIfNeeded(const SkillPtr& skill, int layer) {
  auto* buff = dynamic_cast<CardBuff*>(skill.get());
  if (!buff) return;
  buff->SetBuffManager(this);
  // Attached before SetLayer, so listeners of the manager's layer event can hear of the first
  // count too.
  buff->OnLayerChangeEvent().AddListener(Quillmoor::Bind<&CardSkillManager::RelayLayerChange>(this));
  buff->SetLayer(layer);
}

CardSkillManager::SkillPtr CardSkillManager::AddCardSkill(const std::string& skillName, bool IsMergeable) {
  auto skill = AddSkill(skillName, IsMergeable);
  Refresh();
  return skill;
}

CardSkillManager::SkillPtr CardSkillManager::AddCardSkill(const CardSkillSO& so) {
  auto skill = AddSkill(so);
  Refresh();
  return skill;
}

// Saves the entry but does not refresh; a caller that adds several skills this way calls Refresh
// once at the end. AddCardSkill does both.
CardSkillManager::SkillPtr CardSkillManager::AddSkill(const std::string& soName, bool IsMergeable) {
  auto skill = AddSkillInternal(soName, 1, IsMergeable);
  if (skill) SyncSkillEntryToData(soName, 1, IsMergeable);
  return skill;
}

CardSkillManager::SkillPtr CardSkillManager::AddSkill(const CardSkillSO& so) {
  auto skill = AddSkillInternal(so, 1);
  if (skill) SyncSkillEntryToData(so.name, 1, so.IsMergeable);
  return skill;
}

std::shared_ptr<CardBuff> CardSkillManager::AddCardBuff(const std::string& buffName, int layer) {
  auto so = ConfigLoader::FindSkillAsset(buffName);
  if (!so) return nullptr;
  // The extra applies when stacking as well: with a global extra of 1, asking for 2 layers adds 3.
  if (so->name == kVenomAsset) layer += Game::ITEM::GameGloabalState::GlobalExtraVenomLayerOnGain;
  const std::string className = so->SkillType();
  if (!CardSkillUtils::IsAbleToAddBuff(className, card)) return nullptr;

  for (const auto& held : skills_) {
    if (held->ClassName() != className) continue;
    auto buff = std::dynamic_pointer_cast<CardBuff>(held);
    if (!buff || !buff->IsAbleToAdd()) return nullptr;
    // Held at 2 and given 3 more, the buff is set to 5. The set of skills stays the same, so this
    // path ends without Refresh and views learn of it through the layer event.
    buff->SetLayer(buff->Layer() + layer);  // the relay writes the saved entry
    return buff;
  }

  // A skill that is no buff goes on as a plain skill with its entry; there is no buff to give back.
  auto added = AddSkillInternal(*so, layer);
  if (!added) return nullptr;
  auto buff = std::dynamic_pointer_cast<CardBuff>(added);
  // The layer it holds, which the cap may have lowered from the one asked for.
  SyncSkillEntryToData(added->SkillSO->name, buff ? buff->Layer() : layer, added->SkillSO->IsMergeable);
  Refresh();
  return buff;
}

void CardSkillManager::RelayLayerChange(CardBuff* buff, int oldLayer, int newLayer) {
  // Every write reaches the record, so copies and merges never see a stale count;
  // the first write of a new buff comes before it is held and is saved by its adder.
  if (IsHeld(buff)) SyncSkillEntryToData(buff->SkillSO->name, newLayer, buff->SkillSO->IsMergeable);
  // Raised after the record is written, so a listener that reads the saved entry of a held buff
  // finds the new count.
  OnBuffLayerChange.Invoke(buff, oldLayer, newLayer);
}

void CardSkillManager::RemoveSkill(std::type_index skillType) {
  auto skill = Find(skillType);
  if (!skill) return;
  skill->OnRemove();
  if (driver_) skill->OnDriverDisBind(driver_);
  // Must come before the erase, since it finds the entry's asset name through the held skill. The
  // local handle keeps the object alive until the end of the method.
  RemoveSkillEntryFromData(skillType);
  std::erase(skills_, skill);
  Refresh();
}

void CardSkillManager::RemoveLayer(std::type_index skillType, int layer) {
  auto buff = std::dynamic_pointer_cast<CardBuff>(Find(skillType));
  if (!buff) return;
  // Clamped at zero: 3 layers less 5 leaves 0. Taking layers from a buff already at 0 schedules
  // another removal, which finds the instance no longer held and does nothing.
  buff->SetLayer(std::max(0, buff->Layer() - layer));
  if (buff->Layer() != 0) return;
  // Kept, with its listeners, until the next frame; layers added meanwhile do not
  // save it. Only this very instance goes: a newer one of the class stays.
  auto removeIt = [this, alive = std::weak_ptr<bool>(alive_), weakBuff = std::weak_ptr<CardBuff>(buff)] {
    auto held = weakBuff.lock();
    if (alive.expired() || !held || !IsHeld(held.get())) return;
    RemoveSkill(TypeOf(*held));
  };
  if (auto* gameManager = Quillmoor::GameManager::Instance()) {
    gameManager->WaitToNextFrame(std::move(removeIt));
  } else {
    engine::Log::Warning("[CardSkillManager] No GameManager to wait a frame; buff removed at once");
    removeIt();
  }
}

void CardSkillManager::RemoveAllBuff() {
  // Types are gathered first because RemoveSkill erases from the list being walked. Each removal
  // refreshes the views separately.
  std::vector<std::type_index> buffTypes;
  for (const auto& skill : skills_)
    if (dynamic_cast<CardBuff*>(skill.get())) buffTypes.push_back(TypeOf(*skill));
  for (auto type : buffTypes) RemoveSkill(type);
}

void CardSkillManager::RemoveAllSkills() {
  // Walks a copy, so a hook that adds or removes skills cannot invalidate the loop. Whatever the
  // hooks leave behind is cleared afterwards, and the views are told once.
  const SkillList held = skills_;
  for (const auto& skill : held) {
    skill->OnRemove();
    if (driver_) skill->OnDriverDisBind(driver_);
  }
  skills_.clear();
  if (card && card->cardData) card->cardData->SkillEntries.clear();
  Refresh();
}

void CardSkillManager::ReleaseAll() {
  // The member list is emptied before the hooks run, so a hook that asks the manager for a skill
  // finds none. The local list keeps the objects alive through their OnRemove.
  const SkillList held = std::move(skills_);
  skills_.clear();
  for (const auto& skill : held) {
    skill->OnRemove();
    // A buff someone still holds must not call back into a manager that is gone.
    if (auto* buff = dynamic_cast<CardBuff*>(skill.get()))
      buff->OnLayerChangeEvent().RemoveListener(Quillmoor::Bind<&CardSkillManager::RelayLayerChange>(this));
  }
}

CardSkillManager::SkillList CardSkillManager::GetSkillList() const {
  SkillList list = skills_;
  // Sorting works on a copy, so the stored order of adding is kept. Priorities 1, 5, 1 come out as
  // 5, then the two 1s as they were added.
  std::stable_sort(list.begin(), list.end(),
                   [](const SkillPtr& a, const SkillPtr& b) { return a->Priority() > b->Priority(); });
  return list;
}

bool CardSkillManager::IsContainsSkill(std::type_index type) const { return Find(type) != nullptr; }

bool CardSkillManager::IsContainsSkill(const CardSkillSO& so) const {
  const std::string className = so.SkillType();
  return !className.empty() && IsContainsSkillClass(className);
}

bool CardSkillManager::IsContainsSkillClass(const std::string& fullName) const {
  return std::any_of(skills_.begin(), skills_.end(), [&](const SkillPtr& s) { return s->ClassName() == fullName; });
}

bool CardSkillManager::IsContainsSkillDerivedFrom(const std::string& baseName) const {
  return std::any_of(skills_.begin(), skills_.end(), [&](const SkillPtr& s) {
    return engine::ClassRegistry::DerivesFrom(s->ClassName(), baseName);
  });
}

void CardSkillManager::Refresh() { OnSkillChange.Invoke(GetSkillList()); }

// Updates the entry with this asset name or appends one. The merge flag comes from the argument,
// else from the held copy, which may carry an override, else from the registry's asset, else it is
// false.
void CardSkillManager::SyncSkillEntryToData(const std::string& soName, int layer, std::optional<bool> isMergeable) {
  if (!card || !card->cardData) return;
  bool mergeable = false;
  if (isMergeable) {
    mergeable = *isMergeable;
  } else {
    auto held = std::find_if(skills_.begin(), skills_.end(),
                             [&](const SkillPtr& s) { return s->SkillSO && s->SkillSO->name == soName; });
    if (held != skills_.end()) {
      mergeable = (*held)->SkillSO->IsMergeable;
    } else if (auto so = ConfigLoader::FindSkillAsset(soName)) {
      mergeable = so->IsMergeable;
    }
  }
  auto& entries = card->cardData->SkillEntries;
  auto existing = std::find_if(entries.begin(), entries.end(), [&](const SkillEntryData& e) { return e.soName == soName; });
  if (existing != entries.end()) {
    *existing = SkillEntryData(soName, layer, mergeable);
  } else {
    entries.emplace_back(soName, layer, mergeable);
  }
}

void CardSkillManager::RemoveSkillEntryFromData(std::type_index skillType) {
  if (!card || !card->cardData) return;
  auto skill = Find(skillType);
  if (!skill || !skill->SkillSO) return;
  auto& entries = card->cardData->SkillEntries;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    if (it->soName == skill->SkillSO->name) {
      // Erase needs a forward iterator, and base() points one past the reverse element, hence the
      // step. For a match at index 1 of 3, the stepped iterator's base is index 1.
      entries.erase(std::next(it).base());
      return;
    }
}

// Matches the exact class only; a subclass of the type asked for is not found, unlike in
// TryGetSkill's second pass.
CardSkillManager::SkillPtr CardSkillManager::Find(std::type_index type) const {
  for (const auto& skill : skills_)
    if (TypeOf(*skill) == type) return skill;
  return nullptr;
}

// Compares addresses, so a newer instance of the same class does not pass for the old one.
bool CardSkillManager::IsHeld(const Skill::CardSkillBase* skill) const {
  return std::any_of(skills_.begin(), skills_.end(), [&](const SkillPtr& s) { return s.get() == skill; });
}

}  // namespace Game::Cards::Buff
