/*
 * Builds the battle's heads-up display in code and hands it over as a BattleUImanager. Build makes
 * the canvas first, then hangs the sun counter, end-turn button, enemy-turn banner, hint,
 * next-wave preview and pile buttons on it, placing its own pieces with Panel and Label. Values
 * come in through setter functions stored on the BattleUImanager, which pass them to AnimatedText;
 * clicks go out to the battle manager or the pile. AddHurtFlash is separate and works on whatever
 * canvas it is given.
 */
#include "ui/BattleHud.h"

#include "battle/BattleManager.h"
#include "battle/BattleUImanager.h"
#include "battle/CardPileDisplayer.h"
#include "battle/DeckManager.h"
#include "battle/PlayerHurtReceiver.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/AnimatedText.h"
#include "ui/NextTurnEnemyIndicatorUI.h"
#include "ui/display/PileButton.h"

namespace Game::UI {
namespace {

using engine::GameObject;

// The canvas is laid out on a screen 450 units high whatever the window's shape;
// as the cameras keep their vertical field of view, the board then covers the
// same middle band of it at every size, and no narrower than about 0.67 of the
// height either side of the middle. The side pieces keep to the strips beside
// it, which are narrowest (150 units) on a 4:3 screen.
constexpr glm::vec2 kReference{800.0f, 450.0f};
constexpr glm::vec2 kPileSize{130.0f, 44.0f};

// One anchor serves as both anchors and the pivot, so pos is the distance from a point of the
// parent to the same point of the panel. With {1, 1}, {-12, -160} and {136, 56}, the panel's top
// right corner lies 12 units in from the right and 160 down, and its bottom edge 216 down.
engine::ui::RectTransform* Panel(engine::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                                 glm::vec2 size) {
  GameObject* object = GameObject::Create(name, &parent);
  auto* rect = engine::ui::EnsureRect(object);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(pos);
  rect->SetSizeDelta(size);
  return rect;
}

engine::ui::Text* Label(engine::Transform& parent, const std::string& name, const std::string& content, float size) {
  auto* rect = Panel(parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Replaces the centre anchor given to Panel: the text now stretches over its parent with no
  // margin, and callers trim a side by moving one offset.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  auto* text = rect->gameObject()->AddComponent<engine::ui::Text>();
  text->SetText(content);
  text->fontSize = size;
  text->bold = true;
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  // Keeps the text from catching the pointer, so a click on it reaches the button's image behind.
  text->raycastTarget = false;
  return text;
}

// A pile's button in a bottom corner: its name and its card count, which
// flashes as it changes; a click opens the pile in the card list.
AnimatedText* AddPileButton(engine::Transform& parent, const std::string& name, const std::string& label,
                            glm::vec2 anchor, glm::vec2 pos, Game::Scene::Battle::CardPileDisplayer* pile) {
  auto* box = Panel(parent, name, anchor, pos, kPileSize);
  auto* face = box->gameObject()->AddComponent<engine::ui::Image>();
  face->SetColor(engine::Color(0.08f, 0.09f, 0.12f, 0.85f));
  box->gameObject()->AddComponent<engine::ui::Button>()->targetGraphic = face;
  auto* title = Label(box->transform(), "Label", label, 20);
  // Ends the name 50 units short of the right edge, at 80 of the 130, which is where the count
  // begins.
  title->rectTransform()->SetOffsetMax({-50, 0});
  auto* count = Label(box->transform(), "Count", "0", 26);
  count->rectTransform()->SetOffsetMin({80, 0});
  // AnimatedText takes this as its resting colour when it first starts, so it has to be set before
  // any count arrives.
  count->SetColor(engine::Color(0.75f, 0.88f, 1.0f, 1.0f));
  auto* button = box->gameObject()->AddComponent<PileButton>();
  button->target = pile;
  button->Text_CardsCount = count;
  auto* animated = count->gameObject()->AddComponent<AnimatedText>();
  animated->text = count;
  return animated;
}

}  // namespace

// manager may be null: the display is still built, but the end-turn button does nothing and there
// are no pile buttons. The deck and its piles are read only during this call, so they must exist
// beforehand for their buttons to appear.
Game::Scene::Battle::BattleUImanager* BattleHud::Build(Game::Scene::Battle::BattleManager* manager) {
  GameObject* root = GameObject::Create("BattleHUD");
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = 10;
  auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
  scaler->referenceResolution = kReference;
  // Matches the height alone, so the canvas stays 450 units high and its width follows the window:
  // 800 at 16:9, 600 at 4:3.
  scaler->matchWidthOrHeight = 1.0f;
  auto* hud = root->AddComponent<Game::Scene::Battle::BattleUImanager>();
  hud->canvasGroup = root->AddComponent<engine::ui::CanvasGroup>();
  // Buttons need an event system to receive clicks; one already present is reused. A new one has
  // no parent, so it is not tied to the life of this canvas.
  if (!engine::ui::EventSystem::current()) GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();

  auto* sunBox = Panel(root->transform(), "Sun", {0, 1}, {12, -12}, {176, 56});
  sunBox->gameObject()->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.1f, 0.08f, 0.02f, 0.75f));
  auto* sunIcon = Panel(sunBox->transform(), "SunIcon", {0, 0.5f}, {4, 0}, {50, 50});
  // Without the picture the icon's panel stays empty and the count keeps its place.
  if (engine::Resources::Exists("Textures/UI/Sun")) {
    auto* sunPicture = sunIcon->gameObject()->AddComponent<engine::ui::Image>();
    sunPicture->SetSprite(engine::Sprite::Create(engine::Texture::Load("Textures/UI/Sun")));
    sunPicture->preserveAspect = true;
    sunPicture->raycastTarget = false;
  }
  auto* sunText = Label(sunBox->transform(), "SunCountText", "阳光 0/0", 22);
  // The icon covers 4 to 54, so the text starts just past it and has 120 of the box's 176 units.
  sunText->rectTransform()->SetOffsetMin({56, 0});
  sunText->SetColor(engine::Color(1.0f, 0.86f, 0.25f, 1.0f));
  auto* animated = sunText->gameObject()->AddComponent<AnimatedText>();
  animated->text = sunText;
  engine::Ref<AnimatedText> liveSun(animated);
  // The setter may be called after the counter is destroyed; the Ref then makes it do nothing. The
  // prefix is added here, so callers pass only the numbers.
  hud->SunCountText = [liveSun](const std::string& value) {
    if (liveSun) liveSun->ChangeText("阳光 " + value);
  };

  // In the right strip under the piles, above the close-up's hand and clear of the board.
  auto* button = Panel(root->transform(), "EndTurnButton", {1, 1}, {-12, -160}, {136, 56});
  auto* face = button->gameObject()->AddComponent<engine::ui::Image>();
  face->SetColor(engine::Color(0.75f, 0.22f, 0.12f, 0.95f));
  auto* click = button->gameObject()->AddComponent<engine::ui::Button>();
  click->targetGraphic = face;
  Label(button->transform(), "Label", "结束回合 (Space)", 16);
  engine::Ref<Game::Scene::Battle::BattleManager> liveManager(manager);
  // Goes through a Ref because the button can outlive the battle manager.
  click->onClick.AddListener([liveManager] {
    if (liveManager) liveManager->EndMyTurn();
  });
  hud->EndTurnButton = button->gameObject();

  auto* banner = Panel(root->transform(), "EnemyTurnStartUI", {0.5f, 0.5f}, {0, 120}, {520, 90});
  banner->gameObject()->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.05f, 0.05f, 0.05f, 0.8f));
  Label(banner->transform(), "Label", "敌方回合", 48)->SetColor(engine::Color(1.0f, 0.45f, 0.35f, 1.0f));
  hud->EnemyTurnStartUI = banner->gameObject();
  // Hidden until the enemy's turn; the BattleUImanager already holds the object, so it can still
  // be reached while inactive.
  banner->gameObject()->SetActive(false);

  // Top right, clear of the sun counter and of the next-wave preview in the middle.
  auto* hint = Panel(root->transform(), "Hint", {1, 1}, {-12, -12}, {250, 40});
  auto* hintText = Label(hint->transform(), "Label", "点击手牌选中 · 点击发光格子放置\n右键取消 · W/S 切换视角", 14);
  hintText->SetColor(engine::Color(0.95f, 0.95f, 0.9f, 0.85f));
  hintText->alignment = engine::ui::TextAnchor::UpperRight;

  NextTurnEnemyIndicatorUI::CreateOnCanvas(root->transform());

  // The two piles at the top right, under the hint and over the board's far end.
  if (auto* deck = manager ? manager->DeckMgr : nullptr) {
    // Wraps a count text as a setter that ignores calls once the text is gone.
    auto setter = [](AnimatedText* text) {
      engine::Ref<AnimatedText> live(text);
      return [live](const std::string& value) {
        if (live) live->ChangeText(value);
      };
    };
    // A missing pile leaves its setter unassigned. Going down the right side, the hint ends at 52,
    // this button covers 60 to 104, the discard button 110 to 154, and the end-turn button starts
    // at 160, so a change to one height or offset affects its neighbours.
    if (deck->drawPile)
      hud->DrawPileText = setter(AddPileButton(root->transform(), "DrawPileButton", "抽牌堆", {1, 1}, {-12, -60},
                                               deck->drawPile));
    if (deck->discardPile)
      hud->DiscardPileText = setter(AddPileButton(root->transform(), "DiscardPileButton", "弃牌堆", {1, 1},
                                                  {-12, -110}, deck->discardPile));
  }
  return hud;
}

// Lays a red wash over the whole canvas and returns the animator that fades it; the caller plays
// the state.
engine::anim::Animator* BattleHud::AddHurtFlash(engine::Transform& canvas) {
  auto* rect = Panel(canvas, "HurtFlash", {0.5f, 0.5f}, {0, 0}, {0, 0});
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  auto* wash = rect->gameObject()->AddComponent<engine::ui::Image>();
  // The resting colour is fully transparent, and the clip begins and ends on it, so nothing is
  // left on the screen after a flash.
  const glm::vec4 red(0.85f, 0.05f, 0.05f, 0.0f);
  wash->SetColor(engine::Color(red.r, red.g, red.b, red.a));
  // The wash covers everything even while invisible, and would otherwise catch clicks meant for
  // the buttons.
  wash->raycastTarget = false;
  auto* animator = rect->gameObject()->AddComponent<engine::anim::Animator>();
  engine::Ref<engine::ui::Image> liveWash(wash);
  // The channel name has to match the one given to AddColor below, or the clip would not drive the
  // wash.
  animator->BindColor("color", [liveWash](const glm::vec4& c) {
    if (liveWash) liveWash->SetColor(engine::Color(c.r, c.g, c.b, c.a));
  });
  engine::anim::AnimationClip flash(0.5f, false);
  // Rises to an opacity of 0.45 within 0.08 s, then takes the remaining 0.42 s to fade.
  flash.AddColor("color", {{0.0f, red}, {0.08f, glm::vec4(red.r, red.g, red.b, 0.45f)}, {0.5f, red}});
  // The name comes from PlayerHurtReceiver, so both sides use the same state.
  animator->AddState(Game::Scene::Battle::PlayerHurtReceiver::HurtFlashState, std::move(flash));
  return animator;
}

}  // namespace Game::UI
