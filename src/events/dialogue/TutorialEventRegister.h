// The tutorial's prompts, added to a battle whose configuration lists it: the
// opponent explains placing on the first card put down, merging on the second,
// then the first merge, the first skill card, the first action phase and the
// win, each once per battle.
#pragma once
#include "cards/EventDefine_Dialog.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Dialog {

class TutorialEventRegister : public engine::Behaviour {
 public:
  static constexpr const char* ClassFullName = "Game.Dialog.TutorialEventRegister";
  using Msg = Game::Events::GameEvent::GameEventMessage;

  bool FirstDisplay = true;
  int BattleTurn = 0;
  bool HasMergeTip = false;
  bool HasMerged = false;
  bool HasUsedSkillCard = false;
  bool HasPlayerWin = false;

  void OnEnable() override;
  void OnDisable() override;

  void OnBattleInit(EventDefine_Game::OnBattleInit* message);
  void OnCardDisplay(Msg::OnCardDisplay* message);
  void OnCardMerged(Msg::OnCardMerged* message);
  void OnCardUsed(Msg::OnCardUsed* message);
  void OnPlayerWin(EventDefine_Dialog::SceneBattle::OnPlayerWin* message);
  engine::Routine OnBattleStart(EventDefine_Game::OnBattleStartCoroutine* message);
};

}  // namespace Game::Dialog
