// The skills, tags and buffs of one card, at most one instance per class. Builds
// them from the card record's saved entries, adds and removes them by asset name,
// asset or class, stacks buff layers, keeps the record's skill entries in step
// with what the card holds, and tells the views when the set of skills or a
// layer count changes. Skills are shared handles so that one taken off the card
// while its routine runs stays alive until that routine lets go of it.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "cards/CardEvent.h"
#include "cards/CardSkillBase.h"
#include "cards/buffs/CardBuff.h"
#include "cards/config/CardSkillSO.h"

namespace Game::Cards {
class Card;
class CardDriver;
}  // namespace Game::Cards

namespace Game::Cards::Buff {

class CardSkillManager {
 public:
  using SkillPtr = std::shared_ptr<Skill::CardSkillBase>;
  using SkillList = std::vector<SkillPtr>;

  explicit CardSkillManager(Card* owner);
  ~CardSkillManager();
  CardSkillManager(const CardSkillManager&) = delete;
  CardSkillManager& operator=(const CardSkillManager&) = delete;

  Card* card = nullptr;
  CardEvent<const SkillList&> OnSkillChange;
  CardEvent<CardBuff*, int, int> OnBuffLayerChange;
  CardEvent<> OnSkillDataChange;

  // The saved entries, then "Attack" for a creature without an attack skill
  // (saved), then "AttackRange" for a friendly creature (never saved).
  void InitSkill();

  // The shared core: neither refreshes nor touches the saved entries.
  SkillPtr AddSkillInternal(const std::string& soName, int layer, std::optional<bool> isMergeableOverride = std::nullopt);
  SkillPtr AddSkillInternal(const CardSkillSO& skillSo, int layer, std::optional<bool> isMergeableOverride = std::nullopt);
  SkillPtr AddCardSkill(const std::string& skillName, bool IsMergeable);
  SkillPtr AddCardSkill(const CardSkillSO& so);
  SkillPtr AddSkill(const std::string& soName, bool IsMergeable);
  SkillPtr AddSkill(const CardSkillSO& so);
  // Adds the buff, or stacks the layers on the one the card holds.
  std::shared_ptr<CardBuff> AddCardBuff(const std::string& buffName, int layer);
  void SetupBuffIfNeeded(const SkillPtr& skill, int layer);

  void RemoveSkill(std::type_index skillType);
  template <class T>
  void RemoveSkill() { RemoveSkill(typeid(T)); }
  // Layers never below 0; a buff left at 0 is removed on the next frame.
  void RemoveLayer(std::type_index skillType, int layer);
  template <class T>
  void RemoveLayer(int layer) { RemoveLayer(typeid(T), layer); }
  void RemoveAllBuff();
  void RemoveAllSkills();
  // Takes every skill off without touching the record; the card is going away.
  void ReleaseAll();

  // Descending priority; equal priorities in the order they were added.
  SkillList GetSkillList() const;
  // The held skills in the order they were added.
  const SkillList& GetSkillDic() const { return skills_; }
  bool IsContainsSkill(std::type_index type) const;
  bool IsContainsSkill(const CardSkillSO& so) const;
  template <class T>
  bool IsContainsSkill() const { return IsContainsSkill(typeid(T)); }
  // By the registered full class name, exactly, or by that class or a subclass;
  // the cards code asks about skill classes this way.
  bool IsContainsSkillClass(const std::string& fullName) const;
  bool IsContainsSkillDerivedFrom(const std::string& baseName) const;

  template <class T>
  bool TryGetSkill(std::shared_ptr<T>& skill) const {
    for (const auto& held : skills_)
      if (std::type_index(typeid(*held)) == typeid(T)) {
        skill = std::static_pointer_cast<T>(held);
        return true;
      }
    for (const auto& held : skills_)
      if (auto cast = std::dynamic_pointer_cast<T>(held)) {
        skill = std::move(cast);
        return true;
      }
    skill.reset();
    return false;
  }

  template <class T>
  int GetbuffLayer() const {
    auto held = Find(typeid(T));
    auto* buff = dynamic_cast<CardBuff*>(held.get());
    return buff ? buff->Layer() : 0;
  }

  template <class T>
  void Trigger(CardDriver* driver, int incentive, std::function<void(CardDriver*)> OnKill) {
    if (auto* buff = dynamic_cast<CardBuff*>(Find(typeid(T)).get())) buff->Trigger(incentive, driver, std::move(OnKill));
  }

  void Refresh();
  void NotifySkillDataChanged() { OnSkillDataChange.Invoke(); }

  void SetCardDriver(CardDriver* driver) { driver_ = driver; }
  CardDriver* GetCardDriver() const { return driver_; }

  // Logs "????????skill,skillName:<name>" and gives none when the registry has no such asset.
  static std::shared_ptr<const CardSkillSO> GetSkillSO(const std::string& soName);

  void SyncSkillEntryToData(const std::string& soName, int layer, std::optional<bool> isMergeable = std::nullopt);

 private:
  SkillPtr Find(std::type_index type) const;
  bool IsHeld(const Skill::CardSkillBase* skill) const;
  void RemoveSkillEntryFromData(std::type_index skillType);
  void RelayLayerChange(CardBuff* buff, int oldLayer, int newLayer);

  SkillList skills_;
  CardDriver* driver_ = nullptr;
  // Lets a removal deferred to the next frame find out that the card is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Game::Cards::Buff
