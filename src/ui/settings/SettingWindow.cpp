// How the settings window looks: one row per setting (its label, the step
// buttons and the value), then the buttons back to the menu, to reload the
// saved run, to quit and to close, on a canvas above the game's other windows.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/UIKit.h"
#include "ui/settings/GameSettingBinder.h"
#include "ui/settings/SettingNumSelector.h"
#include "ui/settings/SettingPanel.h"
#include "ui/settings/SettingTextSelector.h"

namespace Game::UI {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

constexpr int kSettingCanvasOrder = 60;
constexpr glm::vec2 kWindowSize{980.0f, 900.0f};
// Eight rows of 62, the button row of 84 and the eight gaps of 8 between them come to 644 of the
// window's 900 in height. Another setting takes 70 more.
constexpr glm::vec2 kRowSize{880.0f, 62.0f};
const engine::Color kDim(0.0f, 0.0f, 0.0f, 0.55f);
const engine::Color kArrowColour(0.30f, 0.45f, 0.22f, 1.0f);
const engine::Color kTextColour(1.0f, 0.96f, 0.86f, 1.0f);

// The same point serves as both anchors and as pivot, so pos is the distance from that point of
// the parent to the same point of the object. With anchor {1, 0.5} and pos {-10, 0} the object's
// right edge lies 10 inside the parent's right edge. Because the two anchors coincide, the size
// delta is the full size.
RectTransform* Place(GameObject* object, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
  auto* rect = engine::ui::EnsureRect(object);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(pos);
  rect->SetSizeDelta(size);
  return rect;
}

engine::ui::Text* RowText(engine::Transform& parent, const std::string& name, const std::string& content,
                          glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, engine::ui::TextAnchor alignment) {
  GameObject* object = GameObject::Create(name, &parent);
  Place(object, anchor, pos, size);
  auto* text = object->AddComponent<engine::ui::Text>();
  text->SetText(content);
  text->fontSize = 34.0f;
  text->alignment = alignment;
  text->SetColor(kTextColour);
  // Texts take no pointer hits, so they do not cover what lies under them.
  text->raycastTarget = false;
  return text;
}

// The x is measured from the row's right edge to the arrow's right edge, so it is negative for an
// arrow inside the row.
engine::ui::Button* Arrow(engine::Transform& parent, const std::string& name, const std::string& glyph, float x) {
  GameObject* object = GameObject::Create(name, &parent);
  Place(object, {1.0f, 0.5f}, {x, 0.0f}, {60.0f, 54.0f});
  auto* face = object->AddComponent<engine::ui::Image>();
  face->SetColor(kArrowColour);
  auto* button = object->AddComponent<engine::ui::Button>();
  button->targetGraphic = face;
  GameObject* label = GameObject::Create("Label", &object->transform());
  auto* rect = engine::ui::EnsureRect(label);
  // Anchors in opposite corners with a zero size delta stretch the glyph's box over the whole
  // button, whatever size the button has.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, 0});
  auto* text = label->AddComponent<engine::ui::Text>();
  text->SetText(glyph);
  text->fontSize = 36.0f;
  text->bold = true;
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  text->SetColor(kTextColour);
  text->raycastTarget = false;
  return button;
}

// A row: the label on the left, then "<", the value and ">" on the right.
template <class Selector>
Selector* Row(engine::Transform& parent, const std::string& key, const std::string& label) {
  GameObject* row = GameObject::Create("Setting_" + key, &parent);
  Place(row, {0.5f, 0.5f}, {0, 0}, kRowSize);
  engine::Transform& at = row->transform();
  engine::ui::Text* labelText =
      RowText(at, "Label", label, {0.0f, 0.5f}, {10, 0}, {480, 60}, engine::ui::TextAnchor::MiddleLeft);
  // Measured from the row's right edge, the left arrow covers 360 to 300, the value 290 to 90 and
  // the right arrow 70 to 10. The label ends 490 from the left and the left arrow begins at 520 of
  // 880, so a wider value or label soon runs into its neighbour.
  engine::ui::Button* left = Arrow(at, "Left", "<", -300.0f);
  engine::ui::Text* value =
      RowText(at, "Value", "", {1.0f, 0.5f}, {-90, 0}, {200, 60}, engine::ui::TextAnchor::MiddleCenter);
  engine::ui::Button* right = Arrow(at, "Right", ">", -10.0f);
  // The references are filled in after the component is added, so an Awake that runs during the
  // add finds no buttons. NumRow and TextRow therefore call WireButtons themselves.
  auto* selector = row->AddComponent<Selector>();
  selector->KeyID = key;
  selector->labelText = labelText;
  selector->leftButton = left;
  selector->rightButton = right;
  // The two selectors name their value text differently; the compile-time branch keeps the member
  // that the other type lacks from being compiled.
  if constexpr (std::is_same_v<Selector, SettingNumSelector>) selector->numText = value;
  else selector->valueText = value;
  return selector;
}

SettingNumSelector* NumRow(engine::Transform& parent, const std::string& key, const std::string& label, int min,
                           int max) {
  auto* selector = Row<SettingNumSelector>(parent, key, label);
  selector->MinNum = min;
  selector->MaxNum = max;
  // Wiring comes after the bounds because it also redraws, and which arrows show depends on MinNum
  // and MaxNum.
  selector->WireButtons();
  return selector;
}

SettingTextSelector* TextRow(engine::Transform& parent, const std::string& key, const std::string& label,
                             std::vector<std::string> options) {
  auto* selector = Row<SettingTextSelector>(parent, key, label);
  selector->options = std::move(options);
  // Wiring follows the options since its redraw reads the text and the highest index from them.
  selector->WireButtons();
  return selector;
}

engine::ui::Button* SmallButton(engine::Transform& parent, const std::string& label, float x,
                                std::function<void()> onClick) {
  engine::ui::Button* button = Kit::MakeButton(parent, label, std::move(onClick));
  auto* rect = button->gameObject()->GetComponent<RectTransform>();
  rect->SetAnchoredPosition({x, 0});
  rect->SetSizeDelta({200, 72});
  return button;
}

}  // namespace

SettingPanel* SettingPanel::Build(GameObject& root) {
  engine::ui::Canvas* canvas = Kit::AddSceneCanvas(root, kSettingCanvasOrder);
  GameObject& layer = *canvas->gameObject();
  layer.SetName("SettingCanvas");
  // The panel sits on the canvas object and not on the window it switches off, so its Update goes
  // on and can see the Escape that opens the window.
  auto* panel = layer.AddComponent<SettingPanel>();

  // The window dims the game behind it and takes every click meant for it.
  GameObject* main = GameObject::Create("Main", &layer.transform());
  auto* dimRect = engine::ui::EnsureRect(main);
  dimRect->SetAnchors({0, 0}, {1, 1});
  dimRect->SetSizeDelta({0, 0});
  main->AddComponent<engine::ui::Image>()->SetColor(kDim);
  panel->main = main;

  RectTransform* window = Kit::MakeWindow(main->transform(), "设置", kWindowSize);
  RectTransform* content = Kit::WindowContent(*window);
  if (auto* list = content->gameObject()->GetComponent<engine::ui::VerticalLayoutGroup>()) list->spacing = 8.0f;
  engine::Transform& rows = content->transform();
  // On stands first because the selector stores the index and 0 means on for these switches.
  const std::vector<std::string> onOff{"开", "关"};
  // The keys repeat the binder's default key strings and must stay equal to them, or a row would
  // read and report a setting the binder does not know.
  NumRow(rows, "music_volume", "音乐音量", 0, 10);
  NumRow(rows, "sfx_volume", "音效音量", 0, 10);
  // The lowest choice is 1, so the row cannot ask for a speed of zero; 10 times the binder's
  // multiplier of 0.1 is 1.0.
  NumRow(rows, "battle_time_scale", "战斗速度 (10 为正常)", 1, 30);
  TextRow(rows, "display_mode", "显示模式", {"窗口", "全屏"});
  TextRow(rows, "boss_screen_effect", "首领屏幕特效", onOff);
  TextRow(rows, "view_switch", "自动切换视角", onOff);
  TextRow(rows, "click_type", "两步点击确认", onOff);
  TextRow(rows, "need_flip_card", "奖励卡牌背面朝上", onOff);

  GameObject* buttons = GameObject::Create("Buttons", &rows);
  Place(buttons, {0.5f, 0.5f}, {0, 0}, {kRowSize.x, 84.0f});
  // The click handlers outlive this function, so they hold a copy of a Ref, and a click after the
  // panel is gone does nothing.
  engine::Ref<SettingPanel> live(panel);
  auto call = [live](void (SettingPanel::*action)()) {
    return [live, action] {
      if (SettingPanel* p = live.Get()) (p->*action)();
    };
  };
  // With a width of 200 and centres 220 apart, the four buttons leave gaps of 20 and span 860 of
  // the row's 880.
  panel->backtoMenuButton = SmallButton(buttons->transform(), "返回菜单", -330, call(&SettingPanel::BackToMenu))->gameObject();
  panel->SLbutton = SmallButton(buttons->transform(), "读取存档", -110, call(&SettingPanel::SL))->gameObject();
  SmallButton(buttons->transform(), "退出游戏", 110, call(&SettingPanel::CloseGame));
  SmallButton(buttons->transform(), "关闭", 330, call(&SettingPanel::CloseSetting));
  main->SetActive(false);
  return panel;
}

GameSettingBinder* GameSettingBinder::AddToScene(GameObject& root) {
  SettingPanel* panel = SettingPanel::Build(root);
  GameObject* object = GameObject::Create("GameSettingBinder", &root.transform());
  // The object is inactive while the binder is added and filled, so that it wakes with its
  // bindings and panel in place; woken at the add, it would find no bindings to load. The order of
  // these lines matters.
  object->SetActive(false);
  auto* binder = object->AddComponent<GameSettingBinder>();
  binder->intSettings = DefaultBindings();
  binder->settingPanel = panel;
  object->SetActive(true);
  return binder;
}

}  // namespace Game::UI
