/*
 * Turns battle events into speech commands on the global command sequence. Register binds one
 * listener per event type, the listener picks a dialogue key and a throttle count, and Insert
 * wraps the speech in a command and queues it. The opponent registers when enabled and unregisters
 * when disabled, so the two lists must name the same pairs. The state kept between events is
 * hasReactedToGraffitiCardThisBattle, cleared on battle init and by the reset entry.
 */
#include "events/dialogue/OpponentSpeakRegister.h"

#include <memory>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/EventDefine_Dialog.h"
#include "engine/ResetList.h"
#include "events/dialogue/DialogHelper.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgr.h"

namespace Game::Dialog {

namespace {

using Quillmoor::Event::EventMgr;
using Battle = EventDefine_Dialog::SceneBattle;

// The graffiti speech may come again in a later battle of a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { OpponentSpeakRegister::hasReactedToGraffitiCardThisBattle = false; });

// A null driver, a driver without a card and a card without data all count as not friendly, so the
// caller needs no checks.
bool IsFriendlyCreature(const Game::Cards::CardDriver* driver) {
  const Game::Cards::Card* card = driver ? driver->GetCard() : nullptr;
  const auto& data = card ? card->cardData : nullptr;
  return data && data->CardClass == Game::Cards::CardClass::Creature && !data->IsEnemy;
}

bool IsBoss(const Game::Cards::CardDriver* driver) {
  const Game::Cards::Card* card = driver ? driver->GetCard() : nullptr;
  return card && card->cardData && card->IsBoss();
}

void OnPlayerHurt(Battle::OnPlayerHurt) { OpponentSpeakRegister::Insert("SceneBattle_OnPlayerHurt", 3); }
// The two keys are throttled separately. Damage of 20 still takes the first, heard on hits 1, 11
// and 21 of that size; damage of 21 takes the second, heard each time.
void OnBossHurt(Battle::OnBossHurt message) {
  if (message.HurtValue <= 20)
    OpponentSpeakRegister::Insert("SceneBattle_OnBossHurt", 10);
  else
    OpponentSpeakRegister::Insert("SceneBattle_OnBossHurt_Over20Hp", 1);
}
void OnCardFrozen(Battle::OnCardFrozen message) {
  if (IsBoss(message.CardDriver)) OpponentSpeakRegister::Insert("SceneBattle_OnBossFrozen", 3);
}
void OnPlayerOpenConsole(EventDefine_Dialog::Special::OnPlayerOpenConsole*) {
  OpponentSpeakRegister::Insert("Special_OnPlayerOpenConsole", 5);
}
void OnPlayerWin(Battle::OnPlayerWin*) { OpponentSpeakRegister::Insert("SceneBattle_OnPlayerWin", 2); }
void OnPlayerLose(Battle::OnPlayerLose*) { OpponentSpeakRegister::Insert("SceneBattle_OnPlayerLose", 2); }
void OnCardKilled(Battle::OnCardKilled message) {
  if (IsFriendlyCreature(message.deadCardDriver)) OpponentSpeakRegister::Insert("SceneBattle_OnPlayerCardKilled", 4);
}
void OnGraffiti(Battle::OnPlayerGraffitiCardDisplay message) {
  if (!message.IsFirstGraffitiCardThisBattle || OpponentSpeakRegister::hasReactedToGraffitiCardThisBattle) return;
  // The flag is raised before the speech is queued and stays up until the next battle init, so a
  // repeated message cannot queue it twice.
  OpponentSpeakRegister::hasReactedToGraffitiCardThisBattle = true;
  OpponentSpeakRegister::Insert("SceneBattle_OnPlayerGraffitiCardDisplay", 1);
}
void OnBattleInit(EventDefine_Game::OnBattleInit*) { OpponentSpeakRegister::hasReactedToGraffitiCardThisBattle = false; }

// One delegate per listener, made once, so that removing names the same listener.
template <class T, auto Function>
const EventMgr::Listener<T>& ListenerOf() {
  static const EventMgr::Listener<T> listener([](Quillmoor::Event::MessageArg<T> message) { Function(message); });
  return listener;
}

template <class T, auto Function>
void Add() {
  // Removing first keeps a second Register without an Unregister from leaving the listener in
  // twice, which would queue each speech twice.
  EventMgr::RemoveListener<T>(ListenerOf<T, Function>());
  EventMgr::AddListener<T>(ListenerOf<T, Function>(), 0);
}

template <class T, auto Function>
void Remove() {
  EventMgr::RemoveListener<T>(ListenerOf<T, Function>());
}

std::shared_ptr<Quillmoor::Cmd::Cmd> SpeechCommand(const std::string& dialogID, int turnCount,
                                                   std::optional<bool> shouldFocusCamera, float maxWait,
                                                   bool waitPreceding = false) {
  return std::make_shared<Quillmoor::Cmd::Cmd>(DialogHelper::Speak(dialogID, turnCount, shouldFocusCamera), maxWait,
                                               waitPreceding);
}

}  // namespace

void OpponentSpeakRegister::Register() {
  Add<Battle::OnPlayerHurt, &OnPlayerHurt>();
  Add<Battle::OnBossHurt, &OnBossHurt>();
  Add<Battle::OnCardFrozen, &OnCardFrozen>();
  Add<EventDefine_Dialog::Special::OnPlayerOpenConsole, &OnPlayerOpenConsole>();
  Add<Battle::OnPlayerWin, &OnPlayerWin>();
  Add<Battle::OnPlayerLose, &OnPlayerLose>();
  Add<Battle::OnCardKilled, &OnCardKilled>();
  Add<Battle::OnPlayerGraffitiCardDisplay, &OnGraffiti>();
  Add<EventDefine_Game::OnBattleInit, &OnBattleInit>();
}

// Keep this list in step with Register: a pair left out would go on queuing speeches after the
// opponent is disabled.
void OpponentSpeakRegister::Unregister() {
  Remove<Battle::OnPlayerHurt, &OnPlayerHurt>();
  Remove<Battle::OnBossHurt, &OnBossHurt>();
  Remove<Battle::OnCardFrozen, &OnCardFrozen>();
  Remove<EventDefine_Dialog::Special::OnPlayerOpenConsole, &OnPlayerOpenConsole>();
  Remove<Battle::OnPlayerWin, &OnPlayerWin>();
  Remove<Battle::OnPlayerLose, &OnPlayerLose>();
  Remove<Battle::OnCardKilled, &OnCardKilled>();
  Remove<Battle::OnPlayerGraffitiCardDisplay, &OnGraffiti>();
  Remove<EventDefine_Game::OnBattleInit, &OnBattleInit>();
}

void OpponentSpeakRegister::Insert(const std::string& dialogID, int turnCount, std::optional<bool> shouldFocusCamera) {
  auto sequence = Quillmoor::Cmd::CmdSequenceManager::GlobalSequence();
  // With no global sequence the request is dropped before a speech routine is made.
  if (!sequence) return;
  // With A and B queued, the result is speech, A, B, barrier: the speech overtakes them, and
  // anything appended later stays behind the barrier.
  sequence->InsertCmd(SpeechCommand(dialogID, turnCount, shouldFocusCamera, 0.0f));
  sequence->AppendWaitPrecedingCmd();
}

// Waits in line instead of overtaking: the command goes to the back, is told to wait for what
// precedes it and uses kWaitForEnd where Insert passes a maximum wait of 0.
void OpponentSpeakRegister::Append(const std::string& dialogID, int turnCount, std::optional<bool> shouldFocusCamera) {
  auto sequence = Quillmoor::Cmd::CmdSequenceManager::GlobalSequence();
  if (!sequence) return;
  sequence->AppendCmd(SpeechCommand(dialogID, turnCount, shouldFocusCamera, Quillmoor::Cmd::kWaitForEnd, true));
  sequence->AppendWaitPrecedingCmd();
}

}  // namespace Game::Dialog
