/*
 * Carries an offer from click to sale and builds what each kind shows. A left click goes to the
 * current StoreController, and HandleClick runs the purchase it is given or holds it back until
 * the confirm button is pressed. Offers share one confirm button and clear one another's mark
 * through a broadcast message. Buy raises OnSellEvent before the object is destroyed, so that the
 * slot can let go of it.
 */
#include "run/scenes/store/StoreItem.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "cards/MergeSO.h"
#include "cards/view/CardView.h"
#include "cards/view/CardViewUtils.h"
#include "cards/view/ICardView.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/Service.h"
#include "framework/UserSetting.h"
#include "framework/event/EventMgr.h"
#include "run/IPlayerItems.h"
#include "run/Player.h"
#include "run/RogueManager.h"
#include "run/scenes/ISceneDialogs.h"
#include "run/scenes/store/StoreController.h"

namespace Game::Scene::Store {

using Quillmoor::Event::EventMgr;

void StoreItem::Init(int price) {
  Price = price;
  if (PriceText) PriceText->text = "$" + std::to_string(price);
}

// Neither money nor price is looked at here, so that check belongs to the caller or to the
// callback itself. An empty callback leaves any current mark as it is.
void StoreItem::HandleClick(std::function<void()> onConfirmBuy) {
  if (!onConfirmBuy) return;
  if (!Quillmoor::UserSetting::UseMobileClickType()) {
    onConfirmBuy();
    return;
  }
  // The broadcast must come before the flag is set. This offer listens too and would otherwise
  // clear its own new mark, and a previously marked offer hides the shared button, which is shown
  // again below.
  EventMgr::Trigger<OnSelectOneStoreItemMessage>();
  isWaitingConfirm = true;
  SetConfirmSelectedVisual(true);
  if (auto* button = Quillmoor::Service<IConfirmButton>::Get()) {
    engine::Ref<StoreItem> self(this);
    button->ShowConfirmButton([self, onConfirmBuy] {
      // The button may be pressed after the offer is gone, in which case nothing is bought. The
      // mark is cleared before the purchase because a sale destroys the offer.
      if (!self) return;
      self->ClearConfirmSelection();
      onConfirmBuy();
    });
  }
}

void StoreItem::ClearConfirmSelection() {
  // The message reaches unmarked offers as well. Without this check one of them could hide the
  // button while it serves another offer.
  if (!isWaitingConfirm) return;
  isWaitingConfirm = false;
  SetConfirmSelectedVisual(false);
  if (auto* button = Quillmoor::Service<IConfirmButton>::Get()) button->HideButton();
}

void StoreItem::CancelSelection(OnSelectOneStoreItemMessage*) { ClearConfirmSelection(); }

void StoreItem::ChangePriceTextColor(const engine::Color& colour) {
  if (PriceText) PriceText->color = colour;
}

// Takes no money itself. Listeners run while the offer still exists, because they find it by
// comparing its address.
void StoreItem::Buy() {
  OnSellEvent.Invoke();
  OnSell();
}

void StoreItem::OnSell() { engine::Destroy(gameObject()); }

void StoreItem::OnEnable() {
  // Guards against a second registration, so that one message is handled once and a single removal
  // in OnDisable is enough.
  if (listening_) return;
  listening_ = true;
  EventMgr::AddListener<OnSelectOneStoreItemMessage>(Quillmoor::Bind<&StoreItem::CancelSelection>(this), 0);
}

void StoreItem::OnDisable() {
  if (listening_) EventMgr::RemoveListener<OnSelectOneStoreItemMessage>(Quillmoor::Bind<&StoreItem::CancelSelection>(this));
  listening_ = false;
  // An offer disabled while marked takes its confirm button away with it.
  ClearConfirmSelection();
}

// Moves the child view and not the offer, which stays where its slot put it. The running tween is
// killed first so that two never pull at the same view. The move starts from the current height: a
// pointer leaving at 0.01 lowers the view from 0.01 to 0.
void StoreItem::Lift(float y) {
  if (!viewRoot) return;
  engine::Transform& view = viewRoot->transform();
  engine::tween::Tweens::Kill(&view);
  glm::vec3 local = view.localPosition();
  local.y = y;
  engine::tween::LocalMoveTo(view, local, HoverSeconds);
}

void StoreItem::OnPointerEnter(engine::ui::PointerEventData&) { Lift(HoverHeight); }
void StoreItem::OnPointerExit(engine::ui::PointerEventData&) { Lift(0.0f); }

void StoreItem::OnPointerClick(engine::ui::PointerEventData& eventData) {
  if (eventData.button != engine::ui::PointerButton::Left) return;
  if (StoreController* store = StoreController::Current) store->OnItemClick(this);
}

void StoreItemCard::InitCard(std::shared_ptr<Game::Cards::Card> shown) {
  card = std::move(shown);
  if (!card) return;
  Game::Cards::CardDriver* driver = Game::Cards::CardFactory::CreateCardDriver(card);
  if (!driver) return;
  // Hanging the driver under viewRoot makes the card rise with the hover. Without a viewRoot it
  // sits on the offer itself.
  driver->transform().SetParent(viewRoot ? &viewRoot->transform() : &transform(), false);
  driver->transform().SetLocalPosition(glm::vec3(0.0f));
  view = driver;
}

Game::Cards::CardType StoreItemCard::MergeFormulaCardType() const {
  return card && card->cardData ? card->cardData->CardType : Game::Cards::CardType::NULL_;
}

void StoreItemCard::SetConfirmSelectedVisual(bool isSelected) {
  if (view && view->CardView) view->CardView->SetOutlineActive(isSelected);
}

// Creates all three cards, but only the output gets a driver and is seen. The two inputs are kept
// as data.
void StoreItemFormula::Init(const Game::Cards::MergeSO& formula) {
  cardA = Game::Cards::CardFactory::CreateCard(formula.cardA);
  cardB = Game::Cards::CardFactory::CreateCard(formula.cardB);
  cardOutput = Game::Cards::CardFactory::CreateCard(formula.cardOutput);
  if (!cardOutput) return;
  Game::Cards::CardDriver* driver = Game::Cards::CardFactory::CreateCardDriver(cardOutput);
  if (!driver) return;
  driver->transform().SetParent(viewRoot ? &viewRoot->transform() : &transform(), false);
  driver->transform().SetLocalPosition(glm::vec3(0.0f));
  // The formula front replaces the normal one only on a CardView and only when the sprite loads;
  // otherwise the card keeps its front.
  if (auto* cardView = dynamic_cast<Game::Cards::CardView*>(driver->CardView))
    if (auto front = Game::Cards::CardViewUtils::LoadSprite(FrontSprite, 100.0f)) cardView->SetCardFrontSprite(front);
  view = driver;
}

void StoreItemFormula::SetConfirmSelectedVisual(bool isSelected) {
  if (view && view->CardView) view->CardView->SetOutlineActive(isSelected);
}

void StoreItemRelic::InitItem(Game::ITEM::ItemType itemType) {
  this->itemType = itemType;
  auto* run = Game::Rogue::RogueManager::Instance();
  auto* owned = run && run->GetPlayer() ? run->GetPlayer()->ItemManager() : nullptr;
  // Without a run, a player or a showcase for this type, item stays null and the art and text keep
  // what they had, though itemType is already set.
  auto shown = owned ? owned->GetShowcase(itemType) : std::nullopt;
  item = shown ? std::make_shared<const Game::Rogue::ItemShowcase>(*shown) : nullptr;
  if (!item) return;
  if (art) art->sprite = Game::Cards::CardViewUtils::LoadSprite(item->icon, 100.0f);
  if (relicText) relicText->text = item->name;
}

void StoreItemRelic::SetConfirmSelectedVisual(bool isSelected) {
  if (OutlineGameObject) OutlineGameObject->SetActive(isSelected);
}

void StoreItemSlot::PutItem(StoreItem& offer) {
  item = &offer;
  offer.transform().SetPosition(transform().position());
  offer.transform().SetRotation(transform().rotation());
  engine::Ref<StoreItemSlot> self(this);
  engine::Ref<StoreItem> placed(&offer);
  offer.OnSellEvent.Add([self, placed] {
    // The slot is freed only if it still holds this offer, so a late sale cannot empty it of a
    // newer one.
    if (self && self->item.Get() == placed.Get()) self->OnSell();
  });
}

}  // namespace Game::Scene::Store
