// The root of what playing a card does. The runtime card makes one per card
// from the class its usage asset names ("Game.Cards.Usage." + the script name);
// the usage classes themselves live with the usages subsystem, above the cards,
// and the battle drives them only through this protocol: the display state for
// a hand card, the drag receiver for a board card. The answer of a play is
// true when the card was played (its cost paid and the card consumed, placed or
// merged) and false when nothing changed.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/CustomAttribute.h"
#include "cards/ICardBoard.h"
#include "cards/ICardSkillInfo.h"
#include "cards/config/CardUsageSO.h"
#include "engine/Routine.h"

namespace Game::Cards {
class Card;
class CardConfig;
class CardDriver;
}  // namespace Game::Cards
namespace engine {
class GameObject;
}  // namespace engine

namespace Game::Cards::Usage {

class CardUsage : public ICardSkillInfo {
 public:
  static constexpr const char* ClassFullName = "Game.Cards.Usage.CardUsage";
  using PopConditionDelegate = std::function<bool(const CardConfig&)>;
  using ConfigList = std::vector<std::shared_ptr<const CardConfig>>;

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
  // Asked by the display state after a failed attempt: a usage that picks two
  // targets answers true once after a valid first pick, so the card stays
  // selected for the second. Answering clears the request.
  virtual bool ConsumeKeepSelectingAfterCurrentAttempt() { return false; }

  // Pays the card's sun (not for a card already on the board) and tells the
  // game the card was used. Once per successful play, after the target checks.
  void HandleCost();
  // Takes the card's object out of play and waits until it has gone; ends at
  // once without one.
  engine::Routine KillOwner();
  // Takes one entry the predicate accepts out of the list, uniformly at random
  // with the shared generator; none, leaving the list as it was, when none does.
  static std::shared_ptr<const CardConfig> GetRandomFrom(ConfigList& list, const PopConditionDelegate& IsNeededCard);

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
