/*
 * Builds the interface pieces from plain objects and gives them one look through the constants at
 * the top. Callers make a canvas, put a window on it, fetch its content area with WindowContent
 * and fill that with lines, buttons or lists. The Make functions return the component a caller
 * goes on working with, and RegisterTemplates wraps the same functions, so a piece instantiated by
 * path is built the same way.
 */
#include "ui/kit/UIKit.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::UI::Kit {

namespace {

using engine::GameObject;
using engine::ui::RectTransform;

const engine::Color kWindowColour(0.09f, 0.08f, 0.07f, 0.88f);
const engine::Color kFrameColour(0.78f, 0.66f, 0.42f, 1.0f);
const engine::Color kButtonColour(0.30f, 0.45f, 0.22f, 1.0f);
const engine::Color kTextColour(1.0f, 0.96f, 0.86f, 1.0f);
constexpr float kFrameWidth = 4.0f;
constexpr float kTitleHeight = 84.0f;
constexpr glm::vec2 kButtonSize{320.0f, 84.0f};

RectTransform* Rect(GameObject* object) { return engine::ui::EnsureRect(object); }

// Fills the parent, inset by `inset` on every side.
void Stretch(RectTransform& rect, float inset = 0.0f) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetOffsetMin({inset, inset});
  rect.SetOffsetMax({-inset, -inset});
}

engine::ui::Text* AddText(GameObject& object, const std::string& content, float fontSize) {
  auto* text = object.AddComponent<engine::ui::Text>();
  text->SetText(content);
  text->fontSize = fontSize;
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  text->SetColor(kTextColour);
  // Text lets the pointer through, so a click on a button's label reaches the button's image.
  text->raycastTarget = false;
  return text;
}

}  // namespace

engine::ui::Canvas* AddSceneCanvas(GameObject& sceneRoot, int sortingOrder) {
  GameObject* object = GameObject::Create("Canvas", &sceneRoot.transform());
  Rect(object);
  auto* canvas = object->AddComponent<engine::ui::Canvas>();
  canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = sortingOrder;
  auto* scaler = object->AddComponent<engine::ui::CanvasScaler>();
  scaler->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = ReferenceSize;
  scaler->matchWidthOrHeight = 0.5f;
  return canvas;
}

// The window's own image has the frame colour over the full size; Inner covers all but a 4 unit
// border. Title and Content are siblings made after Inner, so they draw over it.
RectTransform* MakeWindow(engine::Transform& parent, const std::string& title, glm::vec2 size) {
  GameObject* object = GameObject::Create("Window", &parent);
  RectTransform* window = Rect(object);
  window->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  window->SetPivot({0.5f, 0.5f});
  window->SetAnchoredPosition({0, 0});
  window->SetSizeDelta(size);
  object->AddComponent<engine::ui::Image>()->SetColor(kFrameColour);

  GameObject* inner = GameObject::Create("Inner", &object->transform());
  Stretch(*Rect(inner), kFrameWidth);
  inner->AddComponent<engine::ui::Image>()->SetColor(kWindowColour);

  GameObject* titleObject = GameObject::Create("Title", &object->transform());
  RectTransform* titleRect = Rect(titleObject);
  titleRect->SetAnchors({0, 1}, {1, 1});
  titleRect->SetPivot({0.5f, 1.0f});
  titleRect->SetAnchoredPosition({0, -kFrameWidth});
  // A negative width on stretched anchors is taken off the parent's: an 820 wide window gets an
  // 812 wide title, 4 units clear on both sides.
  titleRect->SetSizeDelta({-2 * kFrameWidth, kTitleHeight});
  AddText(*titleObject, title, 48.0f)->bold = true;

  GameObject* content = GameObject::Create("Content", &object->transform());
  RectTransform* contentRect = Rect(content);
  Stretch(*contentRect, 24.0f);
  // Replaces the top inset so the list starts below the title: 84 + 12 = 96 units down. An 820 by
  // 400 window leaves 772 by 280 for the content.
  contentRect->SetOffsetMax({-24.0f, -(kTitleHeight + 12.0f)});
  auto* list = content->AddComponent<engine::ui::VerticalLayoutGroup>();
  list->spacing = 16.0f;
  list->childAlignment = engine::ui::TextAnchor::UpperCenter;
  return window;
}

RectTransform* WindowContent(RectTransform& window) {
  // Looks through direct children only, by the name MakeWindow gives; renaming that child breaks
  // the lookup, and a window without it gives null.
  for (engine::Transform* child : window.transform().children())
    if (child->gameObject()->name() == "Content") return child->gameObject()->GetComponent<RectTransform>();
  return nullptr;
}

engine::ui::Text* MakeLine(engine::Transform& parent, const std::string& text, float fontSize, float width) {
  GameObject* object = GameObject::Create("Line", &parent);
  RectTransform* rect = Rect(object);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  // The height is one and a half times the font size: 54 units for the default 36.
  rect->SetSizeDelta({width, fontSize * 1.5f});
  return AddText(*object, text, fontSize);
}

engine::ui::Button* MakeButton(engine::Transform& parent, const std::string& label, std::function<void()> onClick) {
  GameObject* object = GameObject::Create("Button", &parent);
  RectTransform* rect = Rect(object);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(kButtonSize);
  auto* image = object->AddComponent<engine::ui::Image>();
  image->SetColor(kButtonColour);
  auto* button = object->AddComponent<engine::ui::Button>();
  // An empty function is not added; the button template passes one and so starts without a
  // listener.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  GameObject* text = GameObject::Create("Label", &object->transform());
  Stretch(*Rect(text));
  AddText(*text, label, 40.0f)->bold = true;
  return button;
}

RectTransform* MakeList(engine::Transform& parent, float spacing) {
  GameObject* object = GameObject::Create("List", &parent);
  RectTransform* rect = Rect(object);
  Stretch(*rect);
  auto* list = object->AddComponent<engine::ui::VerticalLayoutGroup>();
  list->spacing = spacing;
  list->childAlignment = engine::ui::TextAnchor::UpperCenter;
  return rect;
}

// Each builder hangs its piece under the given root instead of turning the root into it; the texts
// start empty.
void RegisterTemplates() {
  engine::Templates::Register(WindowTemplate, [](GameObject& root) {
    RectTransform* window = MakeWindow(root.transform(), "", {960, 600});
    // Overrides the 960 by 600 given above: with full anchors and zero offsets the window takes
    // the size of the template's root.
    Stretch(*window);
  });
  engine::Templates::Register(LineTemplate, [](GameObject& root) { MakeLine(root.transform(), ""); });
  engine::Templates::Register(ButtonTemplate, [](GameObject& root) { MakeButton(root.transform(), "", {}); });
  engine::Templates::Register(ListTemplate, [](GameObject& root) { MakeList(root.transform()); });
}

}  // namespace Game::UI::Kit
