// Event effects kept in code beside the script's operations: each applies one
// change to the run with its parameter under the attribute "value". Nothing in
// the game creates them yet: the random events are driven by the Lua script.
#pragma once
#include "cards/CustomAttribute.h"
#include "events/gameevent/IEventRun.h"
#include "events/gameevent/IGameEventPanel.h"

namespace Game::Events::Effects {

class EventEffectBase {
 public:
  virtual ~EventEffectBase() = default;
  // The event window the effect belongs to; only EF_Exit uses it.
  Game::GameEvent::IGameEventPanel* panel = nullptr;

  // `player` is the run the effect changes.
  virtual void Execute(Game::GameEvent::IEventRun& player, const Game::Cards::CustomAttribute& attribute) = 0;

 protected:
  // The "value" text, or none when it is missing or blank.
  static std::optional<std::string> ValueText(const Game::Cards::CustomAttribute& attribute);
  // The entries of a comma-separated list, trimmed, without empty ones.
  static std::vector<std::string> SplitList(const std::string& text);
};

// Gives one item picked at random from a comma-separated list of item names
// (any letter case).
class EF_AddItemRandom : public EventEffectBase {
 public:
  void Execute(Game::GameEvent::IEventRun& player, const Game::Cards::CustomAttribute& attribute) override;
};

// A new card of the type joins the run's deck.
class EF_DeckAddCard : public EventEffectBase {
 public:
  void Execute(Game::GameEvent::IEventRun& player, const Game::Cards::CustomAttribute& attribute) override;
};

// As EF_AddItemRandom, with card names: the picked card joins the deck.
class EF_DeckAddCardRandom : public EventEffectBase {
 public:
  void Execute(Game::GameEvent::IEventRun& player, const Game::Cards::CustomAttribute& attribute) override;
};

// Closes the effect's event window.
class EF_Exit : public EventEffectBase {
 public:
  void Execute(Game::GameEvent::IEventRun& player, const Game::Cards::CustomAttribute& attribute) override;
};

// Switches to the scene named by "value".
class EF_SwitchScene : public EventEffectBase {
 public:
  void Execute(Game::GameEvent::IEventRun& player, const Game::Cards::CustomAttribute& attribute) override;
};

}  // namespace Game::Events::Effects
