/*
 * Builds the console's object tree in code. Create makes the canvas and the window frame, then
 * three builders add the log, the input line and the proposal box, and each returns the component
 * that the renderer is given. Sizes are in units of the 1280 x 720 reference resolution. The
 * margin and the input height are shared by all three parts, so changing either moves the log's
 * lower edge, the input line and the proposals together.
 */
#include "console/ConsoleWindow.h"

#include "console/ConsoleContent.h"
#include "console/Selector.h"
#include "console/SimpleConsole.h"
#include "console/SimpleConsoleRenderer.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Quillmoor::SimpleConsole {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::RectTransform;

constexpr float kWindowHeight = 320.0f;
constexpr float kMargin = 12.0f;
constexpr float kInputHeight = 38.0f;
constexpr float kLogFontSize = 18.0f;
constexpr float kInputFontSize = 20.0f;
// Twenty proposals fit between the window and the bottom of a 720-unit screen.
constexpr float kProposalFontSize = 16.0f;
// On a 1280 x 720 screen 400 units remain below the window. Twenty lines take 360; with the 3-unit
// edge, the bottom padding of 6 and the gap of 4 above the box, that makes 373.
constexpr float kProposalLineHeight = 18.0f;
// The proposals stand 20 units above the input line's anchored position (its
// top-left corner); their area is lowered so that puts them just under the window.
constexpr float kProposalAreaDrop = kMargin + kInputHeight + 20.0f + 4.0f;
const Color kWindowColor{0.04f, 0.05f, 0.07f, 1.0f};  // opaque: the HUD behind would show through the log
const Color kInputColor{0.13f, 0.14f, 0.18f, 1.0f};
const Color kBoxColor{0.17f, 0.19f, 0.25f, 0.98f};
const Color kAccent{0.45f, 0.65f, 1.0f, 1.0f};

RectTransform* Element(const std::string& name, engine::Transform& parent) {
  return engine::ui::EnsureRect(GameObject::Create(name, &parent));
}

engine::ui::Text* AddText(GameObject* object, float size, const Color& color) {
  auto* text = object->AddComponent<engine::ui::Text>();
  text->fontSize = size;
  text->SetColor(color);
  // Text lets pointer rays through, so a click on the input line lands on the face behind its
  // text.
  text->raycastTarget = false;
  return text;
}

// The scrolling log: a masked viewport over a column of lines that grows with them.
ConsoleContent* BuildLog(GameObject* window) {
  RectTransform* view = Element("Log", window->transform());
  view->StretchToParent();
  // The lower offset leaves room for the input line with a margin below and above it: 12 + 38 + 12
  // = 62 units. With 12 more at the top, the log is 246 units high.
  view->SetOffsetMin({kMargin, kMargin * 2 + kInputHeight});
  view->SetOffsetMax({-kMargin, -kMargin});
  // Invisible, but it gives the viewport a graphic of its own under the pointer, since the lines'
  // texts take no rays.
  view->gameObject()->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0});
  view->gameObject()->AddComponent<engine::ui::RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->horizontal = false;

  RectTransform* lines = Element("Content", view->transform());
  // Anchored to the viewport's top edge with the pivot at the top, so the column is as wide as the
  // viewport and grows downwards as lines arrive.
  lines->SetAnchors({0, 1}, {1, 1});
  lines->SetPivot({0.5f, 1});
  lines->SetSizeDelta({0, 0});
  lines->SetAnchoredPosition({0, 0});
  auto* column = lines->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  // The column sets both sizes of a line, so a wrapped message can take the height its text needs.
  // With forced expansion off, a few lines stay together instead of spreading out.
  column->childControlWidth = column->childControlHeight = true;
  column->childForceExpandHeight = false;
  column->spacing = 2;
  lines->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = lines;
  scroll->viewport = view;

  // It sits on the window object, so activating the window runs its OnEnable, which scrolls to the
  // newest line.
  auto* content = window->AddComponent<ConsoleContent>();
  content->scrollRect = scroll;
  content->contentParent = lines;
  content->line = {"Console/Line", "Line", [](GameObject& root) {
                     RectTransform* rect = engine::ui::EnsureRect(&root);
                     // Only a starting size, 1200 by 23.4 units; the column resizes the line once
                     // it is laid out.
                     rect->SetSizeDelta({1200, kLogFontSize * 1.3f});
                     auto* text = AddText(&root, kLogFontSize, {1, 1, 1, 1});
                     text->wrap = true;
                   }};
  return content;
}

engine::ui::InputField* BuildInput(GameObject* window) {
  RectTransform* box = Element("Input", window->transform());
  // Its anchored position is its top-left corner, where the proposals stand above.
  box->SetAnchors({0, 0}, {1, 0});
  box->SetPivot({0, 1});
  // The anchors span the window, so the width is relative to it: on a 1280-unit window the line is
  // 1256 wide, from 12 to 1268, and stands from 12 to 50 units above the window's bottom edge.
  box->SetSizeDelta({-kMargin * 2, kInputHeight});
  box->SetAnchoredPosition({kMargin, kMargin + kInputHeight});
  auto* face = box->gameObject()->AddComponent<engine::ui::Image>();
  face->SetColor(kInputColor);
  // Clips a text that is longer than the line, which would otherwise run out over the window.
  box->gameObject()->AddComponent<engine::ui::RectMask2D>();
  auto* field = box->gameObject()->AddComponent<engine::ui::InputField>();
  field->targetGraphic = face;
  // Hovering over the line leaves its colour unchanged.
  field->colors.highlightedColor = field->colors.normalColor;
  field->caretColor = kAccent;

  RectTransform* shown = Element("Text", box->transform());
  shown->StretchToParent();
  shown->SetOffsetMin({10, 0});
  shown->SetOffsetMax({-10, 0});
  field->textComponent = AddText(shown->gameObject(), kInputFontSize, {0.96f, 0.96f, 0.96f, 1});
  field->textComponent->alignment = engine::ui::TextAnchor::MiddleLeft;

  RectTransform* hint = Element("Placeholder", box->transform());
  hint->StretchToParent();
  hint->SetOffsetMin({10, 0});
  hint->SetOffsetMax({-10, 0});
  auto* placeholder = AddText(hint->gameObject(), kInputFontSize, {0.55f, 0.57f, 0.62f, 1});
  placeholder->SetText("输入命令：Tab 补全，上下方向键翻看历史，Esc 关闭");
  placeholder->alignment = engine::ui::TextAnchor::MiddleLeft;
  placeholder->wrap = false;
  field->placeholder = placeholder;
  return field;
}

// The box of proposals, hanging under the window at the caret's column: a thin
// top edge (its permanent first child) over the lines.
Selector* BuildSelector(GameObject* window) {
  RectTransform* area = Element("SuggestionArea", window->transform());
  area->SetAnchors({0, 0}, {1, 0});
  area->SetPivot({0, 0});
  area->SetSizeDelta({0, 0});
  // The input line's corner is 50 units above the window's bottom edge and the proposals stand 20
  // higher, at 70. Lowering the area by 74 leaves their top 4 units below the edge.
  area->SetAnchoredPosition({0, -kProposalAreaDrop});
  RectTransform* box = Element("Suggestions", area->transform());
  box->SetAnchors({0, 0}, {1, 0});
  // The pivot is the top-left corner, so the box grows down and to the right as proposals are
  // added.
  box->SetPivot({0, 1});
  box->SetSizeDelta({0, 0});
  auto* face = box->gameObject()->AddComponent<engine::ui::Image>();
  face->SetColor(kBoxColor);
  // The box and its edge take no pointer rays, so clicks go through to whatever lies behind them.
  face->raycastTarget = false;
  // Lines keep their own height and take the widest one's width.
  auto* column = box->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  column->childControlWidth = true;
  column->childForceExpandWidth = true;
  // Heights come from the children themselves: 3 units for the edge and 18 for a proposal.
  column->childControlHeight = column->childForceExpandHeight = false;
  // There is no top padding, so the edge lies flush with the top of the box.
  column->padding = {8, 8, 0, 6};
  auto* fit = box->gameObject()->AddComponent<engine::ui::ContentSizeFitter>();
  fit->horizontalFit = fit->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;

  RectTransform* edge = Element("Edge", box->transform());
  edge->SetSizeDelta({0, 3});
  auto* line = edge->gameObject()->AddComponent<engine::ui::Image>();
  line->SetColor(kAccent);
  line->raycastTarget = false;

  auto* selector = box->gameObject()->AddComponent<Selector>();
  selector->linePrefab = {"Console/SuggestionLine", "SuggestionLine", [](GameObject& root) {
                            engine::ui::EnsureRect(&root)->SetSizeDelta({200, kProposalLineHeight});
                            auto* text = AddText(&root, kProposalFontSize, {0.88f, 0.92f, 1.0f, 1});
                            // Without wrapping, a line's preferred width is that of its whole
                            // text, and the box fits itself to the widest.
                            text->wrap = false;
                          }};
  return selector;
}

}  // namespace

SimpleConsole* ConsoleWindow::Create() {
  if (SimpleConsole* existing = SimpleConsole::Instance()) return existing;
  // Closed by EndBatch just before the return; an exit added in between has to close the batch as
  // well.
  engine::World::BeginBatch();
  GameObject* root = GameObject::Create("SimpleConsole");
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = SortingOrder;
  auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
  scaler->referenceResolution = {1280, 720};
  // Width and height count equally in the scale: a 2560 x 1440 screen doubles every size.
  scaler->matchWidthOrHeight = 0.5f;
  // Clicks on the input line need an event system; a scene without one gets it here.
  if (!engine::ui::EventSystem::current()) root->AddComponent<engine::ui::EventSystem>();

  RectTransform* frame = Element("ConsoleWindow", root->transform());
  frame->SetAnchors({0, 1}, {1, 1});
  frame->SetPivot({0.5f, 1});
  frame->SetSizeDelta({0, kWindowHeight});
  frame->SetAnchoredPosition({0, 0});
  GameObject* window = frame->gameObject();
  window->AddComponent<engine::ui::Image>()->SetColor(kWindowColor);
  auto* renderer = window->AddComponent<SimpleConsoleRenderer>();
  renderer->content = BuildLog(window);
  renderer->inputField = BuildInput(window);
  renderer->selector = BuildSelector(window);
  window->SetActive(false);

  // Added to the root and not to the window, so it stays active while the window is hidden.
  auto* console = root->AddComponent<SimpleConsole>();
  console->consoleRenderer = renderer;
  console->logIgnoreRules = LogIgnorance::LoadRules();
  engine::World::EndBatch();
  return console;
}

}  // namespace Quillmoor::SimpleConsole
