// One card in play during a run: its saved record together with what exists
// only at run time — the usage that plays it from the hand, its skills and
// buffs, its describer, its hurt and death events and the board object now
// showing it. Owned by whoever keeps it (the deck, a pile, the hand, a board
// object) through shared ownership; made only by the card factory.
#pragma once
#include <memory>
#include <string>

#include "cards/AttackData.h"
#include "cards/CardData.h"
#include "framework/cmd/CoroutineEvent.h"
#include "framework/cmd/PrioritizedCoroutineEvent.h"

namespace Game::Cards {

class CardConfig;
class CardDescriber;
class CardDriver;
namespace Usage {
class CardUsage;
}
namespace Buff {
class CardSkillManager;
}

class Card {
 public:
  using HurtEvent = Quillmoor::Cmd::PrioritizedCoroutineEvent<std::shared_ptr<AttackData>, CardDriver*>;
  using DeadEvent = Quillmoor::Cmd::CoroutineEvent<std::shared_ptr<AttackData>, CardDriver*>;

  // Keeps that very record; the card is not usable before Init.
  explicit Card(std::shared_ptr<CardData> data);
  // Takes every skill and buff off first, so nothing they subscribed to outlives
  // the card (preview cards made for descriptions come and go all the time).
  virtual ~Card();
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  std::shared_ptr<CardData> cardData;

  // Usage, then the skills from the record, then the describer. Once, by the factory.
  void Init();

  Usage::CardUsage* Usage() const { return usage_.get(); }
  Buff::CardSkillManager* SkillManager() const { return skillManager_.get(); }
  CardDescriber* describer() const { return describer_.get(); }
  HurtEvent& OnHurt() { return onHurt_; }
  DeadEvent& OnDead() { return onDead_; }

  // The registry's definition of the card type; none when it has none.
  std::shared_ptr<const CardConfig> Config() const;
  bool IsBoss() const;

  // None logs "Driver is null" and changes nothing. Otherwise the old driver is
  // unbound, the usage learns the new one, every skill binds, then it is stored.
  void SetDriver(CardDriver* driver);
  // Nothing unless it is the current driver; the usage keeps its last driver.
  void UnBindDriver(CardDriver* driverToUnbind);
  CardDriver* GetDriver() const { return driver_; }

  bool IsTheSameForce(const Card& other) const { return cardData->IsEnemy == other.cardData->IsEnemy; }

  virtual std::string ToString() const { return cardData->CardName; }

 private:
  void CreateUsageInstance(const CardConfig& config);

  std::unique_ptr<Usage::CardUsage> usage_;
  std::unique_ptr<Buff::CardSkillManager> skillManager_;
  std::unique_ptr<CardDescriber> describer_;
  HurtEvent onHurt_;
  DeadEvent onDead_;
  CardDriver* driver_ = nullptr;
};

}  // namespace Game::Cards
