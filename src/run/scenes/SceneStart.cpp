/*
 * Plays the start of a run as one coroutine that OnEnter launches: the tutorial or the normal
 * sequence, each a list of awaited steps that ends by switching to the overworld. The steps share
 * the opponent service, the deck display and the choice display, and each step passes itself by
 * when what it needs is absent, so the sequence still reaches its end. Camera priorities decide
 * whether the opponent or the table is in view.
 */
#include "run/scenes/SceneStart.h"

#include <memory>

#include "battle/CardInventory.h"
#include "cards/CardAccess.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/Service.h"
#include "run/RogueManager.h"
#include "run/save/SceneDataBridge.h"
#include "run/scenes/IRunOpponent.h"
#include "run/scenes/SceneSwitcher.h"
#include "run/scenes/cardoption/CardOptionDisplayer.h"
#include "run/scenes/picker/CardDisplayer.h"

namespace Game::Scene {

namespace {

// Asked for anew at each use and not kept, since the opponent is registered only while it is
// enabled.
IRunOpponent* Opponent() { return Quillmoor::Service<IRunOpponent>::Get(); }

// The left button read from the engine itself: the input gate may still be held.
engine::Routine WaitForPress() {
  co_await engine::WaitUntil{[] { return engine::Input::GetMouseButtonDown(0); }};
}

}  // namespace

void SceneStart::OnEnter() {
  if (map) map->SetActive(false);
  StartCoroutine(Game::Rogue::SceneDataBridge::FirstPlayThisGame ? TutorialSequence() : NormalSequence());
}

engine::Routine SceneStart::OnBeginExit() {
  if (VCamera) VCamera->priority = 0;
  co_return;
}

void SceneStart::SetOpponentCamera(int priority) {
  if (IRunOpponent* opponent = Opponent()) opponent->SetCameraPriority(priority);
}

// The opponent's 101 beats the scene camera's 100, so the opponent is in view first. When a
// sequence later sets the opponent to 0, the scene camera's 100 wins without being touched again.
engine::Routine SceneStart::Arrive() {
  if (VCamera) VCamera->priority = LiveCameraPriority;
  SetOpponentCamera(OpponentCameraPriority);
  if (IRunOpponent* opponent = Opponent()) co_await opponent->Appear(Game::Dialog::NPCType::Vashko);
}

// Without focus the speech gets no value instead of false, so the choice is left open and not
// refused. The key is taken by value because the coroutine keeps it across its waits.
engine::Routine SceneStart::Say(std::string key, bool focus) {
  if (IRunOpponent* opponent = Opponent())
    co_await opponent->Speak(std::move(key), 1, focus ? std::optional<bool>(true) : std::nullopt);
}

engine::Routine SceneStart::ShowStartingDeck() {
  CardDisplayer* shown = displayer.Get();
  if (!shown) {
    engine::Log::Error("[SceneStart] The start scene has no card display; the starting deck is not shown.");
    co_return;
  }
  std::vector<CardDisplayer::CardPtr> cards;
  // Without a run or a deck the list stays empty; the display is still filled with it and the last
  // press still awaited.
  if (auto* run = Game::Rogue::RogueManager::Instance())
    if (auto* deck = run->GetPlayerCardInventory()) cards = deck->GetCard();
  shown->Display(cards, "", true);
  const int lastPage = shown->MaxPage();
  // One press for each further page and one more to go on: with a last page of 2 the player
  // presses three times.
  for (int turned = 0; turned < lastPage; ++turned) {
    co_await WaitForPress();
    // The display may have gone during the wait, so it is tested again and the raw pointer from
    // above is not used.
    if (displayer) displayer->ShowNextPage();
    co_await engine::WaitSeconds{PageTurnPause};
  }
  co_await WaitForPress();
}

engine::Routine SceneStart::ChooseCard(Game::Cards::CardAccess access) {
  // The starting deck is still on display when the first choice begins; it makes way here.
  if (displayer) displayer->Clear();
  auto* run = Game::Rogue::RogueManager::Instance();
  auto drawn = run ? run->GetRandomCardDatas(access, ChoiceSize) : std::nullopt;
  // Nothing to choose from is no dead end: it is logged and the sequence goes on with its next
  // step.
  if (!optionDisplayer || !drawn || drawn->empty()) {
    engine::Log::Error("[SceneStart] No " + Quillmoor::EnumToString(access) + " cards to choose from; the choice is passed by.");
    co_return;
  }
  // The flag is shared with the callback, so it stays valid whichever of the two, this routine or
  // the choice display, lasts longer.
  auto finished = std::make_shared<bool>(false);
  optionDisplayer->Init(CardOptionGroup(drawn->begin(), drawn->end()), [finished] { *finished = true; });
  // A choice display gone with its scene ends nothing; its end is not awaited then.
  while (!*finished && optionDisplayer) co_await engine::NextFrame{};
}

engine::Routine SceneStart::Leave() {
  if (IRunOpponent* opponent = Opponent()) co_await opponent->Hide();
}

engine::Routine SceneStart::NormalSequence() {
  co_await Arrive();
  co_await Say(OnEnterKey);
  co_await Say(BeforeDisplayInitialCardKey);
  // Gives the view back to the scene camera before the cards are laid out.
  SetOpponentCamera(0);
  co_await ShowStartingDeck();
  co_await Say(BeforeSelectCardKey);
  co_await engine::WaitSeconds{BeforeChoicePause};
  co_await ChooseCard(Game::Cards::CardAccess::Creature);
  co_await ChooseCard(Game::Cards::CardAccess::Skill);
  co_await Say(AfterSelectCardKey, true);
  co_await Leave();
  if (auto* switcher = SceneSwitcher::Instance()) switcher->Switch(SceneType::OverWorld);
}

engine::Routine SceneStart::TutorialSequence() {
  co_await Arrive();
  co_await Say(OnEnterFirstKey);
  SetOpponentCamera(0);
  if (map) map->SetActive(true);
  co_await Say(DisplayMapKey);
  co_await Say(DisplayMap2Key);
  if (map) map->SetActive(false);
  co_await ShowStartingDeck();
  co_await engine::WaitSeconds{BeforeChoicePause};
  co_await Say(AfterSelectCardKey, true);
  co_await Leave();
  // The normal sequence clears the deck display in ChooseCard; the tutorial offers no choice, so
  // it clears the display itself.
  if (displayer) displayer->Clear();
  if (auto* switcher = SceneSwitcher::Instance()) switcher->Switch(SceneType::OverWorld);
}

}  // namespace Game::Scene
