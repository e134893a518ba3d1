/*
 * Lays out a row of cards one by one, takes the first one chosen and plays its showing before the
 * choice ends. Display gives each card a collider, the pointer layer and a receiver whose callback
 * leads to OnCardSelect. That stores the card in the deck and starts TakeAnimation, which calls
 * Exit when done. The flags hasSelectedCard and exited_ keep a choice from being taken or ended
 * twice.
 */
#include "run/scenes/cardoption/CardOptionController.h"

#include "battle/CardInventory.h"
#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "run/scenes/TablePointer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/GameManager.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/cmd/CmdEventCenter.h"
#include "run/RogueManager.h"
#include "run/scenes/cardoption/CardOptionReceiver.h"

namespace Game::Scene {
namespace {

constexpr float kShowSeconds = 0.2f;
constexpr float kOthersSeconds = 0.3f;
constexpr float kOthersStagger = 0.1f;
constexpr float kOthersDepth = 0.5f;
constexpr float kHoldSeconds = 0.7f;
constexpr float kAwayDistance = 0.6f;
const glm::vec3 kRight{1.0f, 0.0f, 0.0f};
const glm::vec3 kBack{0.0f, 0.0f, -1.0f};

void Play(const char* key, const glm::vec3& at, float volume) {
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance()) audio->PlayAtPosition(key, at, volume);
}

}  // namespace

glm::vec3 CardOptionController::Right() const { return displayRotation * kRight; }

glm::vec3 CardOptionController::PlaceOf(int index, int count) const {
  // Centres the row: three cards get offsets -1, 0 and 1, two cards get -0.5 and 0.5, each times
  // displayGap along the row's right.
  const float offset = static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f;
  return displayCenter + Right() * displayGap * offset;
}

engine::Routine CardOptionController::Display(CardOptionGroup cards) {
  Clear();
  // Held while the row is laid out; the displayer stops the routine before it lets go.
  std::shared_ptr<CardOptionController> self = shared_from_this();
  const int count = static_cast<int>(cards.size());
  for (int i = 0; i < count && !exited_; ++i) {
    // An empty entry leaves a gap in the row, since count still includes it, and costs no wait.
    if (!cards[static_cast<size_t>(i)]) continue;
    const glm::vec3 place = PlaceOf(i, count);
    Play("draw", place, 0.5f);
    auto card = Game::Cards::CardFactory::CreateCard(*cards[static_cast<size_t>(i)]);
    Game::Cards::CardDriver* driver = card ? Game::Cards::CardFactory::CreateCardDriver(card) : nullptr;
    if (driver) {
      if (parent) driver->transform().SetParent(&parent->transform(), true);
      driver->transform().SetRotation(displayRotation);
      driver->transform().SetPosition(place + Right() * FlyInOffset);
      engine::tween::MoveTo(driver->transform(), place, FlyInSeconds);
      auto* collider = driver->gameObject()->AddComponent<engine::BoxCollider>();
      collider->size = CardSize;
      TablePointer::MakePointable(*driver->gameObject());
      auto* receiver = driver->gameObject()->AddComponent<CardOptionReceiver>();
      receiver->driver = driver;
      // The receiver holds the controller weakly, so a click after the choice is gone does
      // nothing.
      std::weak_ptr<CardOptionController> weak = self;
      receiver->OnSelectEvent = [weak](Game::Cards::CardDriver* chosen) {
        if (auto live = weak.lock()) live->OnCardSelect(chosen);
      };
      optionList.emplace_back(driver);
    }
    // At 0.1 s between cards and 0.2 s of flight, neighbouring flights overlap. The choice may end
    // during this wait, so the loop tests exited_ before the next card.
    co_await engine::WaitSeconds{NextCardSeconds};
  }
}

void CardOptionController::Clear() {
  // exited_ is not reset here, so a controller that has ended cannot serve a second choice.
  hasSelectedCard = false;
  for (auto it = optionList.rbegin(); it != optionList.rend(); ++it)
    if (*it) engine::Destroy((*it)->gameObject());
  optionList.clear();
}

void CardOptionController::Exit() {
  if (exited_) return;
  // Set before the trigger and the callbacks, so that an Exit called from one of them returns at
  // once. The cards are destroyed before OnExit, whose callback may already start the next choice.
  exited_ = true;
  Quillmoor::Cmd::CmdEventCenter::Trigger(OverCommandKey);
  Clear();
  OnExit.Invoke();
}

void CardOptionController::OnCardSelect(Game::Cards::CardDriver* card) {
  // hasSelectedCard also refuses a card laid out after the choice, whose receiver was not switched
  // off below. Since Clear resets that flag, exited_ is tested as well.
  if (hasSelectedCard || !card || exited_) return;
  hasSelectedCard = true;
  for (auto& option : optionList)
    if (option)
      if (auto* receiver = option->gameObject()->GetComponent<CardOptionReceiver>()) receiver->SetSelectable(false);
  // The deck gets the record before the animation starts, so clearing the row midway does not lose
  // the card.
  if (auto* run = Game::Rogue::RogueManager::Instance())
    if (auto* deck = run->GetPlayerCardInventory(); deck && card->GetCard()) deck->AddCard(card->GetCard()->cardData);
  std::vector<engine::Ref<Game::Cards::CardDriver>> others;
  for (auto& option : optionList)
    if (option && option.Get() != card) others.push_back(option);
  // The routine is static and holds the controller weakly, because the manager that runs it can
  // outlast the choice. Without a manager the choice ends with no showing.
  auto animation = TakeAnimation(weak_from_this(), engine::Ref<Game::Cards::CardDriver>(card), std::move(others), showPos);
  if (auto* manager = Quillmoor::GameManager::Instance()) manager->StartCoroutine(std::move(animation));
  else Exit();
}

engine::Routine CardOptionController::TakeAnimation(std::weak_ptr<CardOptionController> controller,
                                                    engine::Ref<Game::Cards::CardDriver> taken,
                                                    std::vector<engine::Ref<Game::Cards::CardDriver>> others,
                                                    engine::Ref<engine::GameObject> showPos) {
  if (taken && showPos) {
    // The card may be clicked while still flying in; that tween would pull against the move to
    // showPos.
    engine::tween::Tweens::Kill(&taken->transform());
    engine::tween::RotateTo(taken->transform(), showPos->transform().rotation(), kShowSeconds);
    engine::tween::MoveTo(taken->transform(), showPos->transform().position(), kShowSeconds);
  }
  float delay = 0.0f;
  for (auto& other : others) {
    if (!other) continue;
    glm::vec3 away = other->transform().position();
    away.z = kOthersDepth;
    engine::tween::Tweens::Kill(&other->transform());
    // The others leave in turn: with three, the starts are 0, 0.1 and 0.2 s and the last ends at
    // 0.5 s, within the 0.7 s hold. More than five would run past it.
    engine::tween::MoveTo(other->transform(), away, kOthersSeconds)->SetDelay(delay);
    delay += kOthersStagger;
  }
  co_await engine::WaitSeconds{kHoldSeconds};
  // The card may have been destroyed during the hold, so the reference is tested again.
  if (taken) {
    Play("draw", taken->transform().position(), 1.0f);
    const glm::vec3 from = showPos ? showPos->transform().position() : taken->transform().position();
    engine::tween::MoveTo(taken->transform(), from + kBack * kAwayDistance, kShowSeconds);
  }
  co_await engine::WaitSeconds{kShowSeconds};
  // Reached about 0.9 s after the choice; if the controller was dropped meanwhile, no end is
  // reported.
  if (auto live = controller.lock()) live->Exit();
}

}  // namespace Game::Scene
