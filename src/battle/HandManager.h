// The player's hand during a battle: the card objects that can be played, their
// order, their arrangement in front of the camera and the playable highlight
// that follows the sun. The hand sets no size limit of its own; only the deck
// keeper's draw checks the hand limit. It is the cards' hand service while enabled.
#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "battle/HandManagerDisplayMode.h"
#include "battle/HandManagerDisplayModeVertical.h"
#include "cards/ICardPlayServices.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/BaseMonoManager.h"
#include "framework/camera/CameraGroup.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Cards {
class Card;
class CardDriver;
}  // namespace Game::Cards

namespace Game::Scene::Battle {

class HandManager : public Quillmoor::BaseMonoManager<HandManager>, public Game::Cards::ICardHand {
 public:
  using Card = Game::Cards::Card;
  using CardDriver = Game::Cards::CardDriver;
  using CardPtr = std::shared_ptr<Card>;
  using OnRemove = std::function<void(const CardPtr&)>;

  static inline const glm::vec3 DrawnCardStartPosition{-0.5f, 0.25f, -0.618f};
  static inline const glm::vec3 DrawnCardEuler{-40.0f, 20.0f, 0.0f};
  static constexpr float MinThrowSeconds = 0.3f;
  static constexpr float MaxThrowSeconds = 0.5f;

  HandManagerDisplayMode* displayMode = nullptr;
  HandManagerDisplayMode horizontalDisplayMode;
  HandManagerDisplayModeVertical verticalDisplayMode;
  // 切换布局时每张卡牌入场的间隔时间（秒）
  float layoutStaggerPerCard = 0.02f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The cards' way out of and back into the hand.
  void LeaveHand(const CardPtr& card, bool updatePos) override { DepartCard(card, updatePos); }
  void StartJoinHand(const CardPtr& card) override { StartCoroutine(JoinCardCoroutine(card)); }

  void UpdateLayout(bool isVertical);
  // The close view of the hand, fixed or free as the player's setting says.
  engine::Ref<CameraGroup> handCameras;
  void SetHandCameraPriority(int priority);
  void UpdateCardTransform(float staggerPerCard);
  void Join(CardDriver* driver);
  void Join(const CardPtr& card);
  // Refuses a card that is already in the hand.
  void JoinAt(CardDriver* driver, int index);
  int GetCardIndex(CardDriver* driver) const;
  engine::Routine JoinCardCoroutine(CardPtr card);
  engine::Routine JoinCardCoroutine(CardDriver* driver);
  engine::Routine RemoveCardCoroutine(CardPtr card, OnRemove onRemove);
  engine::Routine RemoveAllCardCoroutine(OnRemove onRemove);
  bool DepartCard(const CardPtr& card, bool updatePos);
  bool DepartCard(CardDriver* driver);
  void UpdateOutLine(Game::Events::GameEvent::GameEventMessage::OnSunCountChange* message = nullptr);

  bool IsEmpty() const { return drivers.empty(); }
  int GetCurrentCardCount() const { return static_cast<int>(drivers.size()); }
  // In the order the cards came in, not necessarily the order shown.
  std::vector<CardPtr> GetAllHandsCard() const;
  // The hand order, left to right.
  std::vector<CardDriver*> GetCardDrivers() const;
  CardDriver* GetDriver(const CardPtr& card) const;
  glm::vec3 GetCardEnterPosition() const;
  void CheckCard() {}

 private:
  void LayOut(float stagger);
  void PlayDrawSound(float volume);

  // card -> its object, in the order the cards came in; each card at most once.
  std::vector<std::pair<CardPtr, engine::Ref<CardDriver>>> drivers;
  std::vector<engine::Ref<CardDriver>> cardDriverList;
  int cameraListenerId_ = 0;
  bool listening_ = false;
};

}  // namespace Game::Scene::Battle
