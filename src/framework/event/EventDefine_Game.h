// The game-flow messages of a battle and a run: set-up, the action phase's start
// and end, winning, losing and money gained. The ones named ...Coroutine, and
// OnGameLose and OnPlayerGainMoney, travel on the frame-stepped centre, whose
// raisers wait for every listener; the others on the synchronous one.
#pragma once
#include <cstdint>

#include "framework/event/IEventMessage.h"

struct EventDefine_Game {
  // Raised without an object.
  struct BeforeDrawInitialCard : Quillmoor::Event::IEventMessage {};
  struct OnBattleInit : Quillmoor::Event::IEventMessage {};
  struct OnBattleStartCoroutine : Quillmoor::Event::IEventMessage {};
  struct OnBattleEndCoroutine : Quillmoor::Event::IEventMessage {};
  struct OnGameWinCoroutine : Quillmoor::Event::IEventMessage {};
  struct OnGameLose : Quillmoor::Event::IEventMessage {};

  struct OnPlayerGainMoney : Quillmoor::Event::IEventMessage {
    int32_t Money = 0;
  };
};
