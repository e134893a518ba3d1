// The base of everything a card carries: skills (CS_), tags (TAG_) and, through
// CardBuff, buffs (Buff_). One instance belongs to one card and works on that
// card's own copy of its asset. Subclasses override only the hooks they need;
// every hook does nothing by default and every routine hook ends at once.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "cards/AttackData.h"
#include "cards/CustomAttribute.h"
#include "cards/ICardSkillInfo.h"
#include "cards/SkillExecuteContext.h"
#include "cards/config/CardSkillSO.h"
#include "engine/Routine.h"

namespace Game::Cards {
class Card;
class CardData;
class CardDriver;
}  // namespace Game::Cards

namespace Game::Cards::Skill {

// Shared ownership lets listeners it binds be skipped once it is freed.
class CardSkillBase : public ICardSkillInfo, public std::enable_shared_from_this<CardSkillBase> {
 public:
  ~CardSkillBase() override = default;

  // Stores the owner and this card's copy of the asset; by the skill manager.
  void Init(Card* owner, std::shared_ptr<CardSkillSO> skillSo);

  Card* card = nullptr;
  std::shared_ptr<CardSkillSO> SkillSO;

  int Priority() const { return SkillSO ? SkillSO->Priority : 0; }
  bool ShouldHideICon() const { return SkillSO && SkillSO->ShouldHideIcon; }
  std::string Icon() const { return SkillSO ? SkillSO->Icon : ""; }

  // The registered full name the instance was made under ("Game.Cards.Skill.CS_Attack");
  // the cards code asks the class registry about it, since the skill classes
  // live in a subsystem above.
  const std::string& ClassName() const { return className_; }
  void SetClassName(std::string name) { className_ = std::move(name); }

  std::shared_ptr<CardSkillInfo> GetCardSkillInfo() override;
  virtual bool ShouldHideInfo() const { return SkillSO && SkillSO->ShouldHideInfo; }
  virtual std::optional<int> Counter() const { return std::nullopt; }
  // A skill may set context->ShouldBreak to stop the card's later skills.
  virtual engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) { return {}; }
  virtual void OnAdd() {}
  virtual void OnRemove() {}
  virtual engine::Routine OnCardDisplay(CardDriver* driver) { return {}; }
  virtual void OnDriverBind(CardDriver* driver) {}
  virtual void OnDriverDisBind(CardDriver* driver) {}
  virtual engine::Routine OnCardKilled(CardDriver* driver) { return {}; }
  virtual engine::Routine OnAfterHurt(std::shared_ptr<AttackData> data, CardDriver* driver) { return {}; }
  virtual float GetWaitTime() const { return 0.2f; }
  // Called on a probe (no card, the registry's asset) when a record is made from
  // a configuration that lists this skill: a skill whose effect lives in the
  // record's stored numbers writes it here, so the new record already holds it.
  virtual void OnRecordMade(CardData& record) const {}
  // Called on a probe (no card) for each entry of a record whose run-time passes
  // are rebuilt without its card objects: a record made, read from a save,
  // cloned or written. A skill whose pass belongs to the record for as long as
  // it lists the skill (a permanent upgrade, not one card object's effect) puts
  // it on here. Called again and again, so it must be idempotent.
  virtual void OnRecordHolds(CardData& record) const {}

  // A missing key logs "Attribute <key> not found" and gives T's default.
  template <class T>
  T GetVal(const std::string& key) const {
    if (!SkillSO) return T{};
    return SkillSO->Attribute.GetAttributeValue<T>(key);
  }

  // Writes the value's text into this card's copy only (never saved), then tells
  // the card's views that a value changed, also when the key is not listed.
  template <class T>
  void SetVal(const std::string& key, const T& value) {
    if (SkillSO) SkillSO->Attribute.ModifyAttribute(key, CustomAttribute::ToAttributeText(value));
    NotifyDataChanged();
  }

 private:
  void NotifyDataChanged();
  std::string className_;
};

}  // namespace Game::Cards::Skill
