/*
 * Shows the next enemy wave as a row of small cards, one cell per lawn column. A wave arrives
 * either as finished cards or as configuration sets, which are first turned into cards; both end
 * in the same rebuild, which drops the old cells, fills `slots` by column and then creates the
 * cells from it in column order. The horizontal layout group places them, so creation order is
 * what puts an enemy over its column.
 */
#include "ui/NextTurnEnemyIndicatorUI.h"

#include "cards/CardFactory.h"

#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardFactory.h"
#include "cards/view/CardTemplates.h"
#include "cards/view/CardUIRenderer.h"
#include "cards/view/UICardDriver.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "framework/Service.h"

namespace Game::UI {
namespace {

// A canvas card's size; the strip shrinks the whole row, the cells keep unit scale.
constexpr glm::vec2 kCellSize{200.0f, 280.0f};
// A 200 x 280 card appears as 40 x 56 on the canvas.
constexpr float kStripScale = 0.2f;

void BuildOccupyCell(engine::GameObject& root) {
  engine::ui::EnsureRect(&root)->SetSizeDelta(kCellSize);
  root.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.12f));
  auto* inner = engine::ui::EnsureRect(engine::GameObject::Create("Inner", &root.transform()));
  // Stretched first, then shrunk: with stretched anchors the size is relative to the parent, so
  // -24 leaves a margin of 12 on each side and an inner area of 176 x 256.
  inner->StretchToParent();
  inner->SetSizeDelta({-24.0f, -24.0f});
  auto* fill = inner->gameObject()->AddComponent<engine::ui::Image>();
  fill->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.35f));
  fill->raycastTarget = false;
}

// Shrunk to a fifth, a canvas card's numbers would be a few pixels high: the
// preview's badges and digits are drawn large enough to read at that size.
void EnlargeNumbers(Game::Cards::CardUIRenderer& view) {
  // Offsets from the card's centre that set a badge flush into a corner: (200 - 80) / 2 = 60
  // across and (280 - 80) / 2 = 100 up or down.
  const float x = (kCellSize.x - NextTurnEnemyIndicatorUI::PreviewBadgeSize) * 0.5f;
  const float y = (kCellSize.y - NextTurnEnemyIndicatorUI::PreviewBadgeSize) * 0.5f;
  const glm::vec2 badge(NextTurnEnemyIndicatorUI::PreviewBadgeSize);
  const std::pair<engine::ui::Image*, engine::ui::Text*> corners[] = {
      {view.UI_SunCost, view.SunCostText}, {view.UI_Armor, view.ArmorText},
      {view.UI_Attack, view.AttackText},   {view.UI_Hp, view.HealthText}};
  // Runs parallel to `corners`: cost top left, armor top right, attack bottom left, health bottom
  // right. Reordering one list means reordering the other.
  const glm::vec2 places[] = {{-x, y}, {x, y}, {-x, -y}, {x, -y}};
  for (size_t i = 0; i < 4; ++i) {
    if (auto* image = corners[i].first) {
      auto* rect = engine::ui::EnsureRect(image->gameObject());
      rect->SetAnchoredPosition(places[i]);
      rect->SetSizeDelta(badge);
    }
    if (auto* text = corners[i].second) {
      auto* rect = engine::ui::EnsureRect(text->gameObject());
      rect->SetAnchoredPosition(places[i]);
      // The text box is 104 x 64 around the same centre as its badge.
      rect->SetSizeDelta(badge * glm::vec2(1.3f, 0.8f));
      text->fontSize = NextTurnEnemyIndicatorUI::PreviewNumberFontSize;
    }
  }
}

}  // namespace

void NextTurnEnemyIndicatorUI::OnEnable() { Quillmoor::Service<Game::Scene::Battle::INextTurnEnemyIndicator>::Register(this); }
void NextTurnEnemyIndicatorUI::OnDisable() { Quillmoor::Service<Game::Scene::Battle::INextTurnEnemyIndicator>::Unregister(this); }

const engine::Template& NextTurnEnemyIndicatorUI::DefaultOccupyCardTemplate() {
  // Built once and kept for the whole program, so the pointer CreateOnCanvas stores in
  // OccupyCardPrefab stays valid.
  static const engine::Template cell{"UI/OccupyCard", "OccupyCard", &BuildOccupyCell};
  return cell;
}

NextTurnEnemyIndicatorUI* NextTurnEnemyIndicatorUI::CreateOnCanvas(engine::Transform& canvas) {
  engine::GameObject* object = engine::GameObject::Create("NextTurnEnemyIndicatorUI", &canvas);
  auto* row = engine::ui::EnsureRect(object);
  row->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  row->SetPivot({0.5f, 1.0f});
  row->SetAnchoredPosition({0.0f, -52.0f});
  // Room for five cards and the four gaps between them: 1064 x 280, or about 213 x 56 after
  // scaling. A row with fewer columns is centred in it.
  row->SetSizeDelta({kCellSize.x * 5 + 16.0f * 4, kCellSize.y});
  row->transform().SetLocalScale(glm::vec3(kStripScale, kStripScale, 1.0f));
  auto* layout = object->AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout->spacing = 16.0f;
  layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  auto* preview = object->AddComponent<NextTurnEnemyIndicatorUI>();
  preview->rectParent = row;
  preview->OccupyCardPrefab = &DefaultOccupyCardTemplate();
  return preview;
}

// With three columns, the entries (1, A), (1, B) and (5, C) give the slots none, A, none: B comes
// second for its column and C lies outside the lawn.
void NextTurnEnemyIndicatorUI::SetNextTurnEnemyCards(const std::vector<std::pair<int, CardPtr>>& datas) {
  DestroyCells();
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  const int width = grid ? grid->Width() : DefaultColumnCount;
  // A width below zero counts as no columns, which keeps the cast to an unsigned size from
  // wrapping.
  slots.assign(static_cast<size_t>(width > 0 ? width : 0), nullptr);
  for (const auto& [col, card] : datas) {
    if (col < 0 || col >= width || !card) continue;
    auto& slot = slots[static_cast<size_t>(col)];
    if (!slot) slot = card;  // the first card of a column wins
  }
  // Checked only after `slots` is filled, so the wave can be read even without a row to show it
  // in.
  if (!rectParent) return;
  for (const CardPtr& card : slots) {
    engine::GameObject* cell = nullptr;
    if (card) {
      // A picture of a copy of its record: the queued card itself later enters the
      // board with its own view, and a canvas view bound to it outlives neither.
      auto picture = std::make_shared<Game::Cards::Card>(std::make_shared<Game::Cards::CardData>(*card->cardData));
      if (UICardDriver* driver = Game::Cards::CardFactory::CreateUICardDriver(picture)) {
        cell = driver->gameObject();
        cell->transform().SetParent(&rectParent->transform(), false);
        if (driver->view) EnlargeNumbers(*driver->view);
      }
    } else if (OccupyCardPrefab) {
      cell = engine::Instantiate(*OccupyCardPrefab, &rectParent->transform());
    }
    // The cell itself stays at unit scale; the shrinking comes from the row alone and must not be
    // applied twice.
    if (cell) cell->transform().SetLocalScale(glm::vec3(1.0f));
  }
}

void NextTurnEnemyIndicatorUI::SetNextTurnEnemyCards(const std::vector<Game::Scene::Battle::BattleConfig::CardSet>* cardSets) {
  std::vector<std::pair<int, CardPtr>> datas;
  // Without sets the list stays empty, and the rebuild below still gives each column its empty
  // cell.
  if (cardSets)
    for (const auto& set : *cardSets) datas.emplace_back(set.col, Game::Cards::CardFactory::CreateCard(set.type, true));
  SetNextTurnEnemyCards(datas);
}

// Leaves no cells at all, unlike an empty wave, which shows an empty cell per column.
void NextTurnEnemyIndicatorUI::Clear() {
  DestroyCells();
  slots.clear();
}

void NextTurnEnemyIndicatorUI::DestroyCells() {
  if (!rectParent) return;
  const auto& children = rectParent->transform().children();
  // Hidden at once, so the row lays out only the new cells before the old ones go at the frame's end.
  for (size_t i = children.size(); i-- > 0;) {
    children[i]->gameObject()->SetActive(false);
    engine::Destroy(children[i]->gameObject());
  }
}

}  // namespace Game::UI
