/*
 * Builds the counters on a canvas of their own and feeds them from the run's player. Update
 * compares RogueManager's current player with bound_ each frame, and a difference goes to Bind,
 * which subscribes to that player's data and deck. Those events, and Bind itself, end in Refresh,
 * which reads the values again and passes them through the setters to the TextNumberRollEffect
 * counters. Build also wires the deck box's click to DisplayCardPiles and gives the coin shower
 * its start and target.
 */
#include "ui/display/PlayerStatuUIRenderer.h"

#include "battle/IBattleUIServices.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Service.h"
#include "run/RogueManager.h"
#include "ui/display/MoneyTweenAnimation.h"
#include "ui/display/TextNumberRollEffect.h"
#include "ui/kit/UIKit.h"

namespace Game::UI {
namespace {

using engine::GameObject;

constexpr int kStatusCanvasOrder = 20;
constexpr glm::vec2 kBoxSize{220.0f, 76.0f};
constexpr float kBoxGap = 8.0f;

// One counter: a dark box, its name and the rolling number.
TextNumberRollEffect* Counter(engine::Transform& parent, const std::string& name, const std::string& label,
                              float y, engine::Color colour, GameObject** box) {
  // Anchor and pivot both sit at the top left, so y is 0 for the first box and negative for the
  // ones below it.
  GameObject* object = GameObject::Create(name, &parent);
  auto* rect = engine::ui::EnsureRect(object);
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({0, y});
  rect->SetSizeDelta(kBoxSize);
  object->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.06f, 0.05f, 0.04f, 0.8f));
  engine::ui::Text* title = Kit::MakeLine(object->transform(), label, 32.0f, 90.0f);
  title->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
  title->rectTransform()->SetPivot({0, 0.5f});
  title->rectTransform()->SetAnchoredPosition({10, 0});
  title->SetColor(colour);
  GameObject* number = GameObject::Create("Number", &object->transform());
  auto* numberRect = engine::ui::EnsureRect(number);
  // The number stretches with the box, from 108 units inside its left edge to 8 short of its
  // right, which leaves 220 - 108 - 8 = 104 units for the digits.
  numberRect->SetAnchors({0, 0}, {1, 1});
  numberRect->SetOffsetMin({108, 0});
  numberRect->SetOffsetMax({-8, 0});
  auto* text = number->AddComponent<engine::ui::Text>();
  text->fontSize = 42.0f;
  text->bold = true;
  text->alignment = engine::ui::TextAnchor::MiddleLeft;
  // Without this the digits could take the pointer hit meant for the box, which carries the button
  // on the deck counter.
  text->raycastTarget = false;
  // The roll reads its start from this text, so a first money value of 30 rolls up from 0. An
  // empty text would not parse, and the value would be written at once.
  text->SetText("0");
  auto* roll = number->AddComponent<TextNumberRollEffect>();
  roll->textComponent = text;
  // Handed out just for the counters whose box is needed later; the health counter passes null.
  if (box) *box = object;
  return roll;
}

}  // namespace

PlayerStatuUIRenderer* PlayerStatuUIRenderer::Build(GameObject& root) {
  engine::ui::Canvas* canvas = Kit::AddSceneCanvas(root, kStatusCanvasOrder);
  GameObject& layer = *canvas->gameObject();
  layer.SetName("PlayerStatusCanvas");
  // Sized by the window's height, as the battle's heads-up display is, so that
  // a wide or a square window keeps the row where the battle leaves room for it.
  if (auto* scaler = layer.GetComponent<engine::ui::CanvasScaler>()) scaler->matchWidthOrHeight = 1.0f;
  // Under the battle's sun counter at the top left, one above the other, clear of
  // the next-wave preview in the middle and of the board below it.
  GameObject* row = GameObject::Create("PlayerStatus", &layer.transform());
  auto* rowRect = engine::ui::EnsureRect(row);
  rowRect->SetAnchors({0, 1}, {0, 1});
  rowRect->SetPivot({0, 1});
  rowRect->SetAnchoredPosition({24, -210});
  // Three boxes and the two gaps between them: 3 * 76 + 2 * 8 = 244 units high. The boxes are
  // placed at 0, -84 and -168.
  rowRect->SetSizeDelta({kBoxSize.x, 3 * kBoxSize.y + 2 * kBoxGap});
  auto* status = row->AddComponent<PlayerStatuUIRenderer>();
  GameObject* moneyBox = nullptr;
  GameObject* deckBox = nullptr;
  status->hpText = Counter(row->transform(), "Health", "生命", 0, engine::Color(1.0f, 0.45f, 0.45f, 1), nullptr);
  status->moneyText = Counter(row->transform(), "Money", "金币", -(kBoxSize.y + kBoxGap), engine::Color(1.0f, 0.85f, 0.3f, 1), &moneyBox);
  status->pileText = Counter(row->transform(), "Deck", "牌组", -2 * (kBoxSize.y + kBoxGap), engine::Color(0.7f, 0.85f, 1.0f, 1), &deckBox);
  auto* deckButton = deckBox->AddComponent<engine::ui::Button>();
  // The click handler holds a checked reference, so a click after the component is gone does
  // nothing.
  engine::Ref<PlayerStatuUIRenderer> live(status);
  deckButton->onClick.AddListener([live] {
    if (live) live->DisplayCardPiles();
  });

  // Coins rise from the middle of the screen and land on the money counter.
  GameObject* shower = GameObject::Create("MoneyTweenAnimation", &layer.transform());
  auto* showerRect = engine::ui::EnsureRect(shower);
  showerRect->SetAnchors({0, 0}, {1, 1});
  showerRect->SetSizeDelta({0, 0});
  GameObject* start = GameObject::Create("CoinStart", &layer.transform());
  auto* startRect = engine::ui::EnsureRect(start);
  startRect->SetAnchors({0.5f, 0.45f}, {0.5f, 0.45f});
  startRect->SetSizeDelta({10, 10});
  // Switched off while the component is added and its two end points are set, so both are in place
  // when the object becomes active again.
  shower->SetActive(false);
  auto* coins = shower->AddComponent<MoneyTweenAnimation>();
  coins->flyStartPos = startRect;
  // Counter has filled moneyBox above, so the counters must be built before the shower.
  coins->flyTargetPos = moneyBox->GetComponent<engine::ui::RectTransform>();
  shower->SetActive(true);
  return status;
}

// Polls instead of waiting for an event, since the player object itself can be replaced. When the
// run ends the player becomes null and is bound as such.
void PlayerStatuUIRenderer::Update() {
  auto* run = Game::Rogue::RogueManager::Instance();
  Game::Rogue::Player* player = run ? run->GetPlayer() : nullptr;
  if (player != bound_) Bind(player);
}

// Listeners on an earlier player are not removed here; once bound_ changes, their own check mutes
// them. With null the counters keep their last numbers.
void PlayerStatuUIRenderer::Bind(Game::Rogue::Player* player) {
  // Set before anything else because both the listeners and Refresh compare against it; Refresh
  // would return early if it still held the former player.
  bound_ = player;
  if (!player) return;
  // The listeners die with the player; each checks that this still shows it.
  engine::Ref<PlayerStatuUIRenderer> live(this);
  player->data.OnDataChange.Add([live, player] {
    if (live && live->bound_ == player) live->Refresh();
  });
  // A player without a deck still gets the data listener, and its deck counter shows 0.
  if (auto* deck = player->inventory.get())
    deck->AddInventoryChangeListener([live, player](const auto&) {
      if (live && live->bound_ == player) live->Refresh();
    });
  // Shows the new player's values at once instead of at their first change.
  Refresh();
}

// Takes the player from RogueManager again and works on that pointer; bound_ serves just for
// comparison and is not dereferenced. If the manager has already moved on to another player,
// nothing is written until Update binds it.
void PlayerStatuUIRenderer::Refresh() {
  auto* run = Game::Rogue::RogueManager::Instance();
  const Game::Rogue::Player* player = run ? run->GetPlayer() : nullptr;
  if (!player || player != bound_) return;
  SetHpText(player->data.Health(), player->data.MaxHealth());
  SetMoneyText(player->data.Money());
  SetCardPileText(player->inventory ? static_cast<int>(player->inventory->CardList.size()) : 0);
}

void PlayerStatuUIRenderer::SetHpText(int current, int max) {
  // Uses the overload with a maximum, so the counter reads "current/max"; the two setters below
  // show a bare number.
  if (auto* text = hpText.Get()) text->SetValue(current, max);
}
void PlayerStatuUIRenderer::SetMoneyText(int value) {
  if (auto* text = moneyText.Get()) text->SetValue(value);
}
void PlayerStatuUIRenderer::SetCardPileText(int count) {
  if (auto* text = pileText.Get()) text->SetValue(count);
}

// Runs on a click on the deck box. Without a run, a deck or a registered card list view the click
// has no effect.
void PlayerStatuUIRenderer::DisplayCardPiles() {
  auto* run = Game::Rogue::RogueManager::Instance();
  auto* deck = run ? run->GetPlayerCardInventory() : nullptr;
  if (!deck) return;
  if (auto* view = Quillmoor::Service<Game::Scene::Battle::ICardListView>::Get())
    view->Display(deck->GetCard(), Game::Scene::Battle::ICardListView::SortType::Default, nullptr);
}

}  // namespace Game::UI
