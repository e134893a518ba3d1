/*
 * Speaks the tutorial's lines as a battle's events arrive. The card handlers check and flip flags
 * of the component and start a speech through ISpeak, which does not hold up the event's sender.
 * OnBattleStart is a routine the battle start can wait on, and OnPlayerWin goes through the global
 * command sequence. The flags are not set back here, so the prompts they guard come once per
 * component.
 */
#include "events/dialogue/TutorialEventRegister.h"

#include <memory>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "events/dialogue/DialogHelper.h"
#include "events/dialogue/OpponentAI.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"

namespace Game::Dialog {

using Quillmoor::Bind;
using Quillmoor::Event::EventMgr;
using Quillmoor::Event::EventMgrCoroutine;

void TutorialEventRegister::OnEnable() {
  EventMgr::AddListener<EventDefine_Game::OnBattleInit>(Bind<&TutorialEventRegister::OnBattleInit>(this), 0);
  EventMgr::AddListener<Msg::OnCardDisplay>(Bind<&TutorialEventRegister::OnCardDisplay>(this), 0);
  EventMgr::AddListener<Msg::OnCardMerged>(Bind<&TutorialEventRegister::OnCardMerged>(this), 0);
  EventMgr::AddListener<Msg::OnCardUsed>(Bind<&TutorialEventRegister::OnCardUsed>(this), 0);
  EventMgr::AddListener<EventDefine_Dialog::SceneBattle::OnPlayerWin>(Bind<&TutorialEventRegister::OnPlayerWin>(this), 0);
  EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleStartCoroutine>(
      Bind<&TutorialEventRegister::OnBattleStart>(this), 0);
}

// Each Bind repeats the method and object given in OnEnable, which is what ties a removal to its
// listener; change both lists together.
void TutorialEventRegister::OnDisable() {
  EventMgr::RemoveListener<EventDefine_Game::OnBattleInit>(Bind<&TutorialEventRegister::OnBattleInit>(this));
  EventMgr::RemoveListener<Msg::OnCardDisplay>(Bind<&TutorialEventRegister::OnCardDisplay>(this));
  EventMgr::RemoveListener<Msg::OnCardMerged>(Bind<&TutorialEventRegister::OnCardMerged>(this));
  EventMgr::RemoveListener<Msg::OnCardUsed>(Bind<&TutorialEventRegister::OnCardUsed>(this));
  EventMgr::RemoveListener<EventDefine_Dialog::SceneBattle::OnPlayerWin>(Bind<&TutorialEventRegister::OnPlayerWin>(this));
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnBattleStartCoroutine>(
      Bind<&TutorialEventRegister::OnBattleStart>(this));
}

void TutorialEventRegister::OnBattleInit(EventDefine_Game::OnBattleInit*) {
  if (OpponentAI* opponent = OpponentAI::Instance()) opponent->ISpeak("OnTutorialAppear");
}

// Card 1 takes the first branch and returns, card 2 gives the merge tip, card 3 onward does
// nothing. The flags move even without an opponent, so a prompt missed that way is not made up
// later.
void TutorialEventRegister::OnCardDisplay(Msg::OnCardDisplay*) {
  OpponentAI* opponent = OpponentAI::Instance();
  if (FirstDisplay) {
    FirstDisplay = false;
    if (opponent) opponent->ISpeak("Tutorial_OnDisplayCardFirst");
    return;
  }
  if (HasMergeTip) return;
  HasMergeTip = true;
  if (opponent) opponent->ISpeak("Tutorial_MergeTip");
}

void TutorialEventRegister::OnCardMerged(Msg::OnCardMerged*) {
  if (HasMerged) return;
  HasMerged = true;
  if (OpponentAI* opponent = OpponentAI::Instance()) opponent->ISpeak("Tutorial_OnMergeSuccess");
}

void TutorialEventRegister::OnCardUsed(Msg::OnCardUsed* message) {
  if (HasUsedSkillCard || !message || !message->usedCard || !message->usedCard->cardData) return;
  // Other cards leave before the flag is set, so they do not use up the prompt.
  if (message->usedCard->cardData->CardClass != Game::Cards::CardClass::Skill) return;
  HasUsedSkillCard = true;
  if (OpponentAI* opponent = OpponentAI::Instance()) opponent->ISpeak("Tutorial_OnPlayerUseSkillCard");
}

void TutorialEventRegister::OnPlayerWin(EventDefine_Dialog::SceneBattle::OnPlayerWin*) {
  if (HasPlayerWin) return;
  HasPlayerWin = true;
  if (auto sequence = Quillmoor::Cmd::CmdSequenceManager::GlobalSequence())
    sequence->InsertCmd(std::make_shared<Quillmoor::Cmd::Cmd>(DialogHelper::Speak("Tutorial_OnPlayerWin", 1), 0.0f, false));
}

engine::Routine TutorialEventRegister::OnBattleStart(EventDefine_Game::OnBattleStartCoroutine*) {
  // The speech may outlast this component, so the count is raised only if the reference still
  // holds after the wait.
  engine::Ref<TutorialEventRegister> self(this);
  // Only the first action phase speaks; later ones just raise the count.
  if (BattleTurn == 0) {
    if (OpponentAI* opponent = OpponentAI::Instance())
      co_await opponent->Speak("Tutorial_OnBattleStartFirst", 1);
    else
      co_await engine::NextFrame{};
  }
  if (self) ++self->BattleTurn;
}

}  // namespace Game::Dialog
