/*
 * Shows one page of a card list as instantiated display cards, and rebuilds the whole page
 * whenever the list or the page changes. Display stores the list and opens page 0; paging, PopCard
 * and ReturnCard all end in UpdatePage, which destroys the shown objects and makes new ones. The
 * list keeps its length while it is shown: a taken card leaves a null entry, so an index into it
 * stays valid as the place to return to.
 */
#include "run/scenes/picker/CardDisplayer.h"

#include <algorithm>

#include "cards/view/CardForDisplay.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/TextRenderer.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/dressing/Button3D.h"
#include "run/scenes/ISceneDialogs.h"
#include "run/scenes/TablePointer.h"

namespace Game::Scene {

void CardDisplayer::Start() {
  engine::Ref<CardDisplayer> self(this);
  if (prePageButton)
    pageHooks_.emplace_back(prePageButton, prePageButton->OnClick.Add([self] {
      if (self) self->ShowPrePage();
    }));
  if (nextPageButton)
    pageHooks_.emplace_back(nextPageButton, nextPageButton->OnClick.Add([self] {
      if (self) self->ShowNextPage();
    }));
}

void CardDisplayer::OnDestroy() {
  for (auto& [button, id] : pageHooks_)
    if (button) button->OnClick.Remove(id);
  pageHooks_.clear();
}

void CardDisplayer::Display(const std::vector<CardPtr>& list, const std::string& tip, bool disableInput) {
  // Set before the page is built, since UpdatePage attaches click listeners only when input is
  // enabled.
  isInputDisabled = disableInput;
  if (tipText) tipText->text = tip;
  Clear();
  cards = list;
  ShowPage(0);
}

void CardDisplayer::Clear() {
  currentPage = 0;
  cards.clear();
  DestroyShown();
}

void CardDisplayer::DestroyShown() {
  // The reveal of the old page is stopped before its cards go, so it cannot run alongside the
  // reveal of the next page.
  if (showAnimation.IsRunning()) StopCoroutine(showAnimation);
  for (auto& shown : drivers)
    if (shown) engine::Destroy(shown->gameObject());
  drivers.clear();
}

int CardDisplayer::MaxPage() const {
  if (cards.empty() || CardsPerPage() <= 0) return 0;
  // The last page's index, counted from 0. With 8 places per page, 8 cards give (8 - 1) / 8 = 0
  // and 9 cards give 1.
  return (static_cast<int>(cards.size()) - 1) / CardsPerPage();
}

void CardDisplayer::ShowPage(int page) {
  // Page 0 passes even for an empty list, so showing an empty list still clears the old cards
  // away.
  if (page < 0 || page > MaxPage()) return;
  UpdatePage(page);
  showAnimation = StartCoroutine(ShowAnimation());
}

void CardDisplayer::ShowNextPage() {
  if (currentPage >= MaxPage()) {
    ShowUserTip(NoMorePageTip);
    return;
  }
  ShowPage(currentPage + 1);
}

void CardDisplayer::ShowPrePage() {
  if (currentPage <= 0) {
    ShowUserTip(NoMorePageTip);
    return;
  }
  ShowPage(currentPage - 1);
}

glm::vec3 CardDisplayer::StartLocal() const {
  return StartPosition ? StartPosition->transform().localPosition() : glm::vec3(0.0f);
}

void CardDisplayer::UpdatePage(int page) {
  if (page < 0 || page > MaxPage()) return;
  DestroyShown();
  currentPage = page;
  const int perPage = CardsPerPage();
  const int first = page * perPage;
  // The last page may be partly filled: with 10 cards and 8 places, page 1 runs from 8 to 10 and
  // shows two.
  const int end = std::min(first + perPage, static_cast<int>(cards.size()));
  if (end <= first || !cardTemplate) return;
  // Rounds up: 5 cards in rows of 4 give (5 + 3) / 4 = 2 rows.
  const int rows = (end - first + CountPerRow - 1) / CountPerRow;
  // The width counts full rows, so a short row starts at the left column instead of being centred.
  // With a spacing of 0.14 and 4 columns it is 0.21, which puts the columns at -0.21, -0.07, 0.07
  // and 0.21.
  const float halfWidth = Space.x * static_cast<float>(CountPerRow - 1) * 0.5f;
  const float halfHeight = Space.y * static_cast<float>(rows - 1) * 0.5f;
  const glm::vec3 start = StartLocal();
  for (int i = 0; i < end - first; ++i) {
    const CardPtr& card = cards[static_cast<size_t>(first + i)];
    // A taken card is skipped while i still advances, so its place stays open and the other cards
    // do not shift.
    if (!card) continue;
    engine::GameObject* object = engine::Instantiate(*cardTemplate, &transform());
    auto* shown = object ? object->GetComponent<Game::UI::CardForDisplay>() : nullptr;
    if (!shown) {
      if (object) engine::Destroy(object);
      continue;
    }
    // CardSlot::Receive makes its copy from this template and ignores a card that has none.
    shown->sourceTemplate = cardTemplate;
    shown->Init(card);
    TablePointer::MakePointable(*object);
    object->transform().SetLocalScale(glm::vec3(CardScale));
    object->transform().SetLocalPosition(glm::vec3(start.x - halfWidth + Space.x * static_cast<float>(i % CountPerRow),
                                                   0.0f,
                                                   start.z + halfHeight - Space.y * static_cast<float>(i / CountPerRow)));
    if (!isInputDisabled) {
      engine::Ref<CardDisplayer> self(this);
      shown->OnCardClick.AddListener([self](Game::UI::CardForDisplay* clicked) {
        if (!self || !clicked || self->isInputDisabled) return;
        // PopCard goes first because it writes ReturnID, which the slot copies when the action
        // hands it the card.
        self->PopCard(clicked);
        if (self->action) self->action(clicked);
      });
    }
    drivers.emplace_back(shown);
  }
}

engine::Routine CardDisplayer::ShowAnimation() {
  // Works on a copy of the references, since drivers can be rebuilt between the waits; a card
  // destroyed meanwhile is skipped.
  std::vector<engine::Ref<Game::UI::CardForDisplay>> shown = drivers;
  for (auto& card : shown)
    if (card) card->gameObject()->SetActive(false);
  for (auto& card : shown) {
    // One card appears per step, so a full page of 8 takes about 8 * 0.04 = 0.32 seconds.
    co_await engine::WaitSeconds{ShowStepSeconds};
    if (!card) continue;
    card->gameObject()->SetActive(true);
    if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
      audio->PlayAtPosition("draw", card->transform().position(), 0.5f);
  }
}

void CardDisplayer::PopCard(Game::UI::CardForDisplay* card) {
  if (!card || !card->card) return;
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i] == card->card) {
      cards[i].reset();
      card->ReturnID = static_cast<int>(i);
    }
  // Goes to UpdatePage and not ShowPage, so taking a card does not replay the reveal of the rest.
  UpdatePage(currentPage);
}

void CardDisplayer::ReturnCard(Game::UI::CardForDisplay* card) {
  if (!card || card->ReturnID < 0 || card->ReturnID >= static_cast<int>(cards.size())) return;
  // A place that holds another card keeps it: the returned card belongs to another list.
  auto& entry = cards[static_cast<size_t>(card->ReturnID)];
  if (entry && entry != card->card) return;
  entry = card->card;
  UpdatePage(currentPage);
}

glm::vec3 CardDisplayer::GetCardPositionForIndex(int index) const {
  const int perPage = std::max(1, CardsPerPage());
  // Reduces a list index to a place on its page, also for negative values: with 8 places, 13
  // becomes 5 (column 1, row 1) and -1 becomes 7.
  const int j = ((index % perPage) + perPage) % perPage;
  const int column = j % CountPerRow;
  const int row = j / CountPerRow;
  const glm::vec3 local = StartLocal() + glm::vec3(Space.x * static_cast<float>(column) -
                                                       Space.x * static_cast<float>(CountPerRow - 1) * 0.5f,
                                                   0.0f,
                                                   static_cast<float>(RowCount - 1) * Space.y * 0.5f -
                                                       Space.y * static_cast<float>(row));
  // The layout is local to the picker; the result is converted to world space for the card's
  // flight back.
  return transform().TransformPoint(local);
}

}  // namespace Game::Scene
