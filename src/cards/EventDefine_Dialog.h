// The dialogue triggers raised by the cards and the lawn. The opponent's speech,
// above the cards, listens to them; each listener gets its own copy.
#pragma once
#include "framework/event/IEventMessage.h"

namespace Game::Cards {
class Card;
class CardDriver;
}  // namespace Game::Cards

struct EventDefine_Dialog {
  struct SceneBattle {
    struct OnBossHurt : Quillmoor::Event::IValueEventMessage {
      Game::Cards::CardDriver* bossCardDriver = nullptr;
      int HurtValue = 0;  // health lost in this hit
      int RestValue = 0;  // health left
    };
    struct OnCardKilled : Quillmoor::Event::IValueEventMessage {
      Game::Cards::CardDriver* deadCardDriver = nullptr;
    };
    struct OnPlayerGraffitiCardDisplay : Quillmoor::Event::IValueEventMessage {
      Game::Cards::Card* targetCard = nullptr;
      bool IsFirstGraffitiCardThisBattle = false;
    };
    struct OnCardFrozen : Quillmoor::Event::IValueEventMessage {
      Game::Cards::CardDriver* CardDriver = nullptr;
    };
    struct OnPlayerHurt : Quillmoor::Event::IValueEventMessage {
      int RestValue = 0;
    };
    // Raised with no object when a battle is won.
    struct OnPlayerWin : Quillmoor::Event::IEventMessage {};
    // The opponent's lines for a lost battle; nothing raises it yet.
    struct OnPlayerLose : Quillmoor::Event::IEventMessage {};
    // Declared for scripts to come; neither raised nor heard.
    struct OnStart : Quillmoor::Event::IEventMessage {};
    struct OnCardDisplay : Quillmoor::Event::IValueEventMessage {
      int row = 0;
      int col = 0;
      bool IsFirstAppear = false;
      Game::Cards::CardDriver* cardDriver = nullptr;
    };
  };
  struct Special {
    // Raised each time the developer console opens.
    struct OnPlayerOpenConsole : Quillmoor::Event::IEventMessage {};
  };
};
