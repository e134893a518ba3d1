// The root of what playing a card from the hand does. The runtime card makes
// one per card from the class its usage asset names ("Game.Cards.Usage." + the
// script name); the usage classes themselves live with the usages subsystem,
// above the cards. Until a real class is registered under a name, this root
// class stands in for it (see CardClassRegistration), so cards keep working.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "cards/CustomAttribute.h"
#include "cards/ICardBoard.h"
#include "cards/ICardSkillInfo.h"
#include "cards/config/CardUsageSO.h"
#include "engine/Routine.h"

namespace Game::Cards {
class Card;
class CardDriver;
}  // namespace Game::Cards
namespace engine {
class GameObject;
}  // namespace engine

namespace Game::Cards::Usage {

class CardUsage : public ICardSkillInfo {
 public:
  static constexpr const char* ClassFullName = "Game.Cards.Usage.CardUsage";

  ~CardUsage() override = default;

  std::shared_ptr<CardSkillInfo> GetCardSkillInfo() override;
  // Stores the card and this card's own copy of the usage asset (none for the merge usage).
  virtual void Init(Card* card, std::shared_ptr<CardUsageSO> so);
  virtual void SetDriver(CardDriver* driver);

  // The selection protocol of a picked hand card, driven by the battle's display
  // state. The root class marks nothing and never plays the card.
  virtual void OnEnterSelect() {}
  // Ends by calling OnExecuteEnd with whether the card was played.
  virtual engine::Routine ExecuteAtTargetGrid(CardGrid* grid, std::function<void(bool)> OnExecuteEnd);
  virtual void OnSelectUpdate() {}
  virtual void OnExit() {}
  virtual void OnGridEnter(engine::GameObject* target) {}
  virtual void OnGridExit(engine::GameObject* target) {}

  // Pays the card's sun (not for a card already on the board) and tells the
  // game the card was used.
  void HandleCost();

  template <class T>
  T GetVal(const std::string& key) const {
    if (!Config) return T{};
    return Config->Attribute.GetAttributeValue<T>(key);
  }
  // Writes the value's text into the existing attribute of that name; a name the
  // copy does not list is ignored.
  template <class T>
  void SetVal(const std::string& key, const T& value) {
    if (Config) Config->Attribute.ModifyAttribute(key, CustomAttribute::ToAttributeText(value));
  }

  Card* card = nullptr;
  std::shared_ptr<CardUsageSO> Config;
  CardDriver* driver = nullptr;
};

}  // namespace Game::Cards::Usage
