/*
 * Keeps the player's hand in two lists: drivers pairs each card with its object in joining order,
 * and cardDriverList holds the objects in layout order. Cards enter through JoinAt and leave
 * through DepartCard, which change both lists together; changing one alone would break lookups or
 * layout. The display mode, chosen from the camera setting, places the cards, and UpdateOutLine
 * marks the playable ones when a card joins or the sun count changes. The lists hold Refs, which
 * are asked for the live object at each use.
 */
#include "battle/HandManager.h"

#include <algorithm>

#include "cards/describe/CardInfo.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/view/ICardView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/render/Color.h"
#include "engine/tween/TransformTweens.h"
#include "framework/Service.h"
#include "framework/UserSetting.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/event/EventMgr.h"

namespace Game::Scene::Battle {

using SunChange = Game::Events::GameEvent::GameEventMessage::OnSunCountChange;
using Quillmoor::Bind;
using Quillmoor::Event::EventMgr;

void HandManager::Awake() {
  BaseMonoManager::Awake();
  // The current setting is applied at once, so that a display mode is in place before the first
  // card joins.
  UpdateLayout(Quillmoor::UserSetting::IsCameraFixed());
  // The callback holds a Ref rather than this, so a call that comes after the hand is gone does
  // nothing.
  engine::Ref<HandManager> self(this);
  cameraListenerId_ = Quillmoor::UserSetting::AddCameraFixedChangeListener([self](bool isFixed) {
    if (auto* hand = self.Get()) hand->UpdateLayout(isFixed);
  });
  EventMgr::AddListener<SunChange>(Bind<&HandManager::UpdateOutLine>(this), 0);
  listening_ = true;
}

void HandManager::OnEnable() { Quillmoor::Service<Game::Cards::ICardHand>::Register(this); }
void HandManager::OnDisable() { Quillmoor::Service<Game::Cards::ICardHand>::Unregister(this); }

void HandManager::OnDestroy() {
  if (!listening_) return;
  listening_ = false;
  Quillmoor::UserSetting::RemoveCameraFixedChangeListener(cameraListenerId_);
  EventMgr::RemoveListener<SunChange>(Bind<&HandManager::UpdateOutLine>(this));
}

void HandManager::SetHandCameraPriority(int priority) {
  if (CameraGroup* cameras = handCameras.Get()) cameras->SetPriority(priority);
}

void HandManager::UpdateLayout(bool isVertical) {
  // The cast gives both branches one common type, as the two modes are different classes.
  displayMode = isVertical ? static_cast<HandManagerDisplayMode*>(&verticalDisplayMode) : &horizontalDisplayMode;
  LayOut(layoutStaggerPerCard);
}

void HandManager::UpdateCardTransform(float staggerPerCard) { LayOut(staggerPerCard); }

void HandManager::LayOut(float stagger) {
  if (displayMode) displayMode->UpdateCardTransform(GetCardDrivers(), stagger);
}

// Skips cards whose object is gone, so the result can be shorter than cardDriverList and a
// position in it can differ from GetCardIndex.
std::vector<HandManager::CardDriver*> HandManager::GetCardDrivers() const {
  std::vector<CardDriver*> list;
  for (const auto& driver : cardDriverList)
    if (auto* live = driver.Get()) list.push_back(live);
  return list;
}

// Returns joining order, not layout order, and includes a card even if its object is gone.
std::vector<HandManager::CardPtr> HandManager::GetAllHandsCard() const {
  std::vector<CardPtr> cards;
  for (const auto& [card, driver] : drivers) cards.push_back(card);
  return cards;
}

HandManager::CardDriver* HandManager::GetDriver(const CardPtr& card) const {
  for (const auto& [held, driver] : drivers)
    if (held == card) return driver.Get();
  return nullptr;
}

void HandManager::Join(CardDriver* driver) { JoinAt(driver, static_cast<int>(cardDriverList.size())); }

void HandManager::Join(const CardPtr& card) { Join(Game::Cards::CardFactory::CreateCardDriver(card)); }

void HandManager::JoinAt(CardDriver* driver, int index) {
  if (!driver || !driver->CardPtr()) return;
  const CardPtr& card = driver->CardPtr();
  if (GetDriver(card)) {
    engine::Log::Warning("[HandManager] " + card->ToString() + " is already in the hand");
    return;
  }
  // A card in the hand describes itself when pointed at.
  if (auto* info = driver->GetComponent<Game::UI::CardInfo>()) info->SetIsEnable(true);
  driver->ResetViewPos();
  driver->cardStateType = Game::Cards::CardStateType::InHand;
  drivers.emplace_back(card, engine::Ref<CardDriver>(driver));
  const int count = static_cast<int>(cardDriverList.size());
  // With 4 cards in the hand, index 9 becomes 4, the end, and -1 becomes 0, the front.
  const int at = std::clamp(index, 0, count);
  cardDriverList.insert(cardDriverList.begin() + at, engine::Ref<CardDriver>(driver));
  PlayDrawSound(0.4f);
  // Runs once both lists hold the card, so that the layout and the outlines include it.
  LayOut(0.0f);
  UpdateOutLine();
}

int HandManager::GetCardIndex(CardDriver* driver) const {
  for (size_t i = 0; i < cardDriverList.size(); ++i)
    if (cardDriverList[i].Get() == driver) return static_cast<int>(i);
  return -1;
}

engine::Routine HandManager::JoinCardCoroutine(CardPtr card) {
  engine::Ref<HandManager> self(this);
  co_await engine::NextFrame{};
  if (!self.Get()) co_return;
  CardDriver* driver = Game::Cards::CardFactory::CreateCardDriver(card);
  if (!driver) co_return;
  // Set before the join, because joining lays out the whole hand at once.
  driver->transform().SetPosition(DrawnCardStartPosition);
  co_await JoinCardCoroutine(driver);
}

engine::Routine HandManager::JoinCardCoroutine(CardDriver* driver) {
  if (!driver) co_return;
  driver->transform().SetEulerAngles(DrawnCardEuler);
  Join(driver);
  co_await engine::WaitSeconds{0.1f};
}

// The card and the callback are taken by value, since both are used after the wait, when the
// caller's own may be gone. A card without a live object in the hand ends the routine without
// calling onRemove.
engine::Routine HandManager::RemoveCardCoroutine(CardPtr card, OnRemove onRemove) {
  CardDriver* driver = GetDriver(card);
  if (!driver) co_return;
  // The card leaves both lists before the wait, so the hand no longer counts it while it flies.
  // The driver has to be looked up first, as the lookup finds nothing afterwards.
  DepartCard(card, false);
  const float duration = engine::Random::Range(MinThrowSeconds, MaxThrowSeconds);
  PlayDrawSound(1.0f);
  if (displayMode && displayMode->discardPostion)
    engine::tween::MoveTo(driver->transform(), displayMode->discardPostion->position(), duration);
  engine::Ref<CardDriver> alive(driver);
  co_await engine::WaitSeconds{0.1f};
  // The card is handed over even if its object went meanwhile.
  if (onRemove) onRemove(card);
  if (auto* still = alive.Get()) engine::Destroy(still->gameObject());
}

engine::Routine HandManager::RemoveAllCardCoroutine(OnRemove onRemove) {
  engine::Ref<HandManager> self(this);
  // Works on a copy, as each removal shortens the lists. Cards laid out as A, B, C leave as C, B,
  // A, about 0.1 seconds apart.
  std::vector<CardPtr> cards;
  for (CardDriver* driver : GetCardDrivers()) cards.push_back(driver->CardPtr());
  for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
    if (!self.Get()) co_return;
    CardPtr card = *it;
    co_await RemoveCardCoroutine(card, onRemove);
  }
}

// Takes the object out of the hand without destroying it, so it is the caller's to move or
// destroy. The remaining cards are not laid out again here.
bool HandManager::DepartCard(CardDriver* driver) {
  if (!driver) return false;
  driver->transform().SetParent(nullptr, true);
  std::erase_if(drivers, [driver](const auto& entry) { return entry.second.Get() == driver; });
  std::erase_if(cardDriverList, [driver](const auto& entry) { return entry.Get() == driver; });
  if (driver->CardView) driver->CardView->SetOutlineActive(false);
  return true;
}

bool HandManager::DepartCard(const CardPtr& card, bool updatePos) {
  if (CardDriver* driver = GetDriver(card)) return DepartCard(driver);
  if (updatePos) LayOut(0.0f);
  return false;
}

// The event's content is not read: each card is asked afresh whether it can be played. Playable
// cards get an outline and a white cost, the others no outline and a red cost.
void HandManager::UpdateOutLine(SunChange*) {
  static const engine::Color playable{1.0f, 1.0f, 1.0f, 1.0f};
  static const engine::Color tooDear{1.0f, 0.3f, 0.3f, 1.0f};
  for (CardDriver* driver : GetCardDrivers()) {
    const bool able = driver->IsAbleToDisplay();
    if (driver->CardView) driver->CardView->SetOutlineActive(able);
    driver->SetViewCostTextColor(able ? playable : tooDear);
  }
}

// Falls back to the hand's own position when no display mode or enter position is set.
glm::vec3 HandManager::GetCardEnterPosition() const {
  if (displayMode && displayMode->enterPosition) return displayMode->enterPosition->position();
  return transform().position();
}

void HandManager::PlayDrawSound(float volume) {
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
    audio->PlayRandomAtPosition("draw", transform().position(), volume, 1.0f);
}

}  // namespace Game::Scene::Battle
