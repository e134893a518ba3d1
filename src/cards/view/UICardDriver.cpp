/*
 * Connects a canvas card to its view and funnels the root button through a single listener that
 * picks a handler at the moment of the click. The two Configure methods store handlers and call
 * BindRootButton, which puts the listener on or takes it off. Calls that only concern the picture
 * are passed to the view and dropped when there is none.
 */
#include "cards/view/UICardDriver.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDescriber.h"
#include "cards/IMergeFormulaBook.h"
#include "cards/view/CardUIRenderer.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/Service.h"

namespace Game::UI {
namespace {

// Two empty handlers count as the same, so clearing one that is already clear changes nothing.
bool SameHandler(const UICardDriver::ClickHandler& a, const UICardDriver::ClickHandler& b) {
  return (!a && !b) || a.IsSameAs(b);
}

}  // namespace

void UICardDriver::Awake() {
  if (!rootButton) rootButton = GetComponent<engine::ui::Button>();
}

void UICardDriver::Init(std::shared_ptr<Cards::Card> newCard) {
  card = std::move(newCard);
  // Passes the member, since newCard is empty after the move above.
  if (view) view->Init(card);
}

void UICardDriver::Rebind(std::shared_ptr<Cards::Card> newCard) { Init(std::move(newCard)); }

void UICardDriver::ConfigureSelectionMode(bool enabled, ClickHandler onClicked) {
  // Both the mode and the handler must match to skip. Turning the mode off with the same handler
  // still gets through and empties selectionClick.
  if (enabled == selectionModeConfigured && SameHandler(onClicked, selectionHandlerConfigured)) return;
  selectionModeConfigured = enabled;
  selectionHandlerConfigured = onClicked;
  selectionClick = enabled ? onClicked : ClickHandler();
  BindRootButton();
}

void UICardDriver::ConfigureNormalClick(ClickHandler onClicked) {
  if (SameHandler(onClicked, normalHandlerConfigured)) return;
  normalClick = onClicked;
  normalHandlerConfigured = onClicked;
  BindRootButton();
}

// The button carries this card's click at most once, and not at all while there is nothing to call.
void UICardDriver::BindRootButton() {
  if (!rootButton) return;
  // Removing by owner first keeps repeated configuring from stacking listeners, which would run
  // the handler several times per click.
  rootButton->onClick.RemoveListenersOf(this);
  if (selectionClick || normalClick) rootButton->onClick.AddListener([this] { OnRootButtonClicked(); }, this);
}

void UICardDriver::OnRootButtonClicked() {
  // Selection takes precedence; the normal click returns once selectionClick is empty.
  if (selectionClick) selectionClick(this);
  else if (normalClick) normalClick(this);
}

void UICardDriver::PlaySelectionEnteredBounce() {
  if (view) view->PlaySelectionClickBounce();
}

void UICardDriver::SetSelectionHighlight(bool visible) {
  if (view) view->SetSelectionHighlight(visible);
}

void UICardDriver::SetMergeLockVisible(bool visible) {
  if (view) view->SetMergeLockVisible(visible);
}

std::optional<std::vector<DescriberMessage>> UICardDriver::GetMessage() {
  // Without a card or describer the answer is an empty list, not an empty optional.
  if (!card || !card->describer()) return std::vector<DescriberMessage>{};
  return card->describer()->GetDescriberMessage();
}

void UICardDriver::OnPointerEnter(engine::ui::PointerEventData&) {
  if (view) view->SetShowMaxHealth(true);
}

void UICardDriver::OnPointerExit(engine::ui::PointerEventData&) {
  if (view) view->SetShowMaxHealth(false);
}

bool UICardDriver::CanOpenMergeFormula() {
  // Without a card the service is not asked, and the null book then makes the answer false.
  const Cards::IMergeFormulaBook* book = card ? Quillmoor::Service<Cards::IMergeFormulaBook>::Get() : nullptr;
  return book && book->HasFormula(card->cardData->CardType);
}

glm::vec3 UICardDriver::MergeDetectWorldPosition() { return transform().position(); }

void UICardDriver::OnDestroy() {
  // The listener captures this, so it must not stay on a button that outlives the component.
  if (rootButton) rootButton->onClick.RemoveListenersOf(this);
}

}  // namespace Game::UI
