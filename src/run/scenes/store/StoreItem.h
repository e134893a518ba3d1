// The offers on the store's table: a card, a merge formula or an item, each
// with its price label. An offer rises a little under the pointer, reports a
// click to the store, and is gone once sold. In the touch click mode a tap
// marks the offer and the stand-alone confirm button buys it; marking another
// offer clears the first.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"
#include "framework/event/IEventMessage.h"
#include "framework/Multicast.h"
#include "cards/CardType.h"
#include "cards/ItemType.h"

namespace engine {
class TextRenderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Game::Cards {
class Card;
class CardDriver;
class MergeSO;
}  // namespace Game::Cards

namespace Game::Rogue {
struct ItemShowcase;
}

namespace Game::Scene::Store {

// Raised when an offer is marked for confirmation in the touch click mode.
struct OnSelectOneStoreItemMessage : Quillmoor::Event::IEventMessage {};

class StoreItem : public engine::Behaviour,
                  public engine::ui::IPointerEnterHandler,
                  public engine::ui::IPointerExitHandler,
                  public engine::ui::IPointerClickHandler {
 public:
  static constexpr float HoverHeight = 0.02f;
  static constexpr float HoverSeconds = 0.2f;

  int Price = 0;
  engine::Ref<engine::TextRenderer> PriceText;
  engine::Ref<engine::GameObject> viewRoot;
  Quillmoor::Multicast OnSellEvent;
  bool isWaitingConfirm = false;

  void Init(int price);
  // Runs the purchase now, or in the touch click mode once the confirm button is pressed.
  void HandleClick(std::function<void()> onConfirmBuy);
  void ClearConfirmSelection();
  void ChangePriceTextColor(const engine::Color& colour);
  bool IsAbleToBuy(int money) const { return money >= Price; }
  // Raises the sale, then leaves the table.
  void Buy();
  virtual void OnSell();
  virtual void SetConfirmSelectedVisual(bool) {}

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerEnter(engine::ui::PointerEventData&) override;
  void OnPointerExit(engine::ui::PointerEventData&) override;
  void OnPointerClick(engine::ui::PointerEventData&) override;

 private:
  void CancelSelection(OnSelectOneStoreItemMessage*);
  void Lift(float y);
  bool listening_ = false;
};

class StoreItemCard : public StoreItem {
 public:
  std::shared_ptr<Game::Cards::Card> card;
  engine::Ref<Game::Cards::CardDriver> view;

  void InitCard(std::shared_ptr<Game::Cards::Card> shown);
  Game::Cards::CardType MergeFormulaCardType() const;
  void SetConfirmSelectedVisual(bool isSelected) override;
};

class StoreItemFormula : public StoreItem {
 public:
  static constexpr const char* FrontSprite = "cardFront_MergeFormula";
  engine::Ref<Game::Cards::CardDriver> view;
  std::shared_ptr<Game::Cards::Card> cardA, cardB, cardOutput;

  using StoreItem::Init;
  void Init(const Game::Cards::MergeSO& formula);
  void SetConfirmSelectedVisual(bool isSelected) override;
};

class StoreItemRelic : public StoreItem {
 public:
  engine::Ref<engine::SpriteRenderer> art;
  engine::Ref<engine::TextRenderer> relicText;
  engine::Ref<engine::GameObject> OutlineGameObject;
  std::shared_ptr<const Game::Rogue::ItemShowcase> item;
  Game::ITEM::ItemType itemType = Game::ITEM::ItemType::Scallion;

  void InitItem(Game::ITEM::ItemType itemType);
  void SetConfirmSelectedVisual(bool isSelected) override;
};

// A place on the table for one offer.
class StoreItemSlot : public engine::Behaviour {
 public:
  engine::Ref<StoreItem> item;
  void PutItem(StoreItem& offer);
  void OnSell() { item = nullptr; }
  bool IsEmpty() const { return !item; }
};

}  // namespace Game::Scene::Store
