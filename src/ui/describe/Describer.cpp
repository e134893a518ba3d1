/*
 * Builds the tooltip templates in code and hands out windows made from them. RegisterTemplates
 * ties four names to the builders above it; Awake looks up the two window templates, and the
 * window builders look up the matching element template, so registration has to come before a host
 * wakes. GetMainWindow keeps a single shared text window, while CreateWindow and CreateCardWindow
 * make a new one per call, all as children of the host. The font methods fill the glyph cache
 * ahead for the sizes a line can show.
 */
#include "ui/describe/Describer.h"

#include <algorithm>

#include "cards/CardFactory.h"
#include "cards/view/UICardDriver.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "framework/Service.h"
#include "ui/InlineImageText.h"
#include "ui/describe/DescriptionWindow.h"
#include "ui/kit/UIKit.h"

namespace Game::UI {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

const engine::Color kLineBackground(0.10f, 0.09f, 0.08f, 0.92f);
const engine::Color kLineText(1.0f, 0.96f, 0.88f, 1.0f);
constexpr float kLineFont = 27.0f;
constexpr int kLinePadding = 10;
// Above every panel of the scenes, below the screen transition.
constexpr int kTooltipCanvasOrder = 60;
// Previews are a little smaller than a list card.
constexpr float kPreviewCardScale = 0.8f;

// Tooltips never catch the pointer: what lies below stays clickable.
engine::ui::CanvasGroup* PassThroughGroup(GameObject& object) {
  auto* group = object.AddComponent<engine::ui::CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  return group;
}

void BuildWindow(GameObject& root) {
  RectTransform* rect = engine::ui::EnsureRect(&root);
  rect->SetAnchors({0, 0}, {0, 0});
  // Grows to the right of the point it stands at, centred on it vertically.
  rect->SetPivot({0.0f, 0.5f});
  // Only the width is fixed; 40 is a starting height that the fitter below replaces with what the
  // lines need.
  rect->SetSizeDelta({Describer::WindowWidth, 40.0f});
  auto* list = root.AddComponent<engine::ui::VerticalLayoutGroup>();
  list->spacing = 4.0f;
  list->childControlWidth = true;
  list->childControlHeight = true;
  list->childForceExpandWidth = true;
  list->childForceExpandHeight = false;
  auto* fitter = root.AddComponent<engine::ui::ContentSizeFitter>();
  fitter->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* window = root.AddComponent<DescriptionWindow>();
  window->group = PassThroughGroup(root);
  window->rectTransform = rect;
  // The window copies this template for each line it adds, and adds none while it is null.
  window->ElementPrefab = engine::Templates::TryLoad(Describer::ElementTemplate);
  // The hand lies about eight units from the player's eye: its windows read at full size.
  window->perspectiveReferenceDistance = 8.0f;
}

void BuildElement(GameObject& root) {
  RectTransform* rect = engine::ui::EnsureRect(&root);
  rect->SetSizeDelta({Describer::WindowWidth, 40.0f});
  auto* background = root.AddComponent<engine::ui::Image>();
  background->SetColor(kLineBackground);
  background->raycastTarget = false;
  auto* layout = root.AddComponent<engine::ui::VerticalLayoutGroup>();
  layout->padding = {kLinePadding * 1.4f, kLinePadding * 1.4f, static_cast<float>(kLinePadding),
                     static_cast<float>(kLinePadding)};
  layout->childControlWidth = true;
  layout->childControlHeight = true;
  layout->childForceExpandWidth = true;
  layout->childForceExpandHeight = false;
  GameObject* textObject = GameObject::Create("Text", &root.transform());
  // 500 less the 14 at either side leaves 472 for the text; 2.8 is twice the 1.4 used in the
  // padding, so change them together.
  engine::ui::EnsureRect(textObject)->SetSizeDelta({Describer::WindowWidth - 2.8f * kLinePadding, 30.0f});
  auto* text = textObject->AddComponent<engine::ui::Text>();
  text->fontSize = kLineFont;
  text->wrap = true;
  text->alignment = engine::ui::TextAnchor::MiddleLeft;
  text->SetColor(kLineText);
  text->raycastTarget = false;
  // DescriptionWindow asks this component whether the line has settled before it reuses the line.
  textObject->AddComponent<InlineImageText>();
  auto* element = root.AddComponent<DescriptionElement>();
  element->text = text;
  element->backGround = background;
}

void BuildCardWindow(GameObject& root) {
  RectTransform* rect = engine::ui::EnsureRect(&root);
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0.5f, 0.5f});
  // 200 by 280 at 0.8 is 160 by 224. BuildCardElement uses the same size and scales its card by
  // the same factor, so these have to change together.
  rect->SetSizeDelta(glm::vec2(200.0f, 280.0f) * kPreviewCardScale);
  auto* window = root.AddComponent<DescriptionWindowForCard>();
  window->group = PassThroughGroup(root);
  window->ElementPrefab = engine::Templates::TryLoad(Describer::CardElementTemplate);
}

void BuildCardElement(GameObject& root) {
  engine::ui::EnsureRect(&root)->SetSizeDelta(glm::vec2(200.0f, 280.0f) * kPreviewCardScale);
  // Added before the card shell is tried: without a shell the element still exists, but its driver
  // stays null and its Init does nothing.
  auto* element = root.AddComponent<DescriptionElementForCard>();
  UICardDriver* card = Game::Cards::CardFactory::InstantiateUICardShell();
  if (!card) return;
  card->transform().SetParent(&root.transform(), false);
  card->transform().SetLocalScale(glm::vec3(kPreviewCardScale));
  card->transform().SetLocalPosition(glm::vec3(0.0f));
  // A picture only: it must not take the pointer from what it describes.
  for (auto* graphic : card->gameObject()->GetComponentsInChildren<engine::ui::Graphic>(true))
    graphic->raycastTarget = false;
  element->driver = card;
}

}  // namespace

void Describer::RegisterTemplates() {
  engine::Templates::Register(ElementTemplate, BuildElement);
  engine::Templates::Register(WindowTemplate, BuildWindow);
  engine::Templates::Register(CardElementTemplate, BuildCardElement);
  engine::Templates::Register(CardWindowTemplate, BuildCardWindow);
}

// Turns the three text scales into whole pixel sizes: 27, 33.75 and 35.1 canvas units at the
// canvas's scale. A scaler's own factor is preferred, then the canvas's raster scale, then 1.
std::vector<int> Describer::LineSizes() {
  // The canvas's scale on the screen as it stands; its scaler sets it at the next layout.
  auto* scaler = GetComponent<engine::ui::CanvasScaler>();
  auto* canvas = GetComponent<engine::ui::Canvas>();
  const float scale = scaler ? scaler->FactorFor(glm::vec2(glm::max(engine::Input::ScreenSize(), glm::ivec2(1))))
                      : canvas ? canvas->rasterScale()
                               : 1.0f;
  std::vector<int> sizes;
  for (float size : {1.0f, 1.25f, 1.3f}) {
    const int pixels = engine::ui::RasterSize(kLineFont * size, scale);
    // At a small scale two of the sizes can land on the same pixel count, which then is prepared
    // once.
    if (std::find(sizes.begin(), sizes.end(), pixels) == sizes.end()) sizes.push_back(pixels);
  }
  return sizes;
}

// Up to six fonts: three sizes, each plain and bold.
void Describer::PrepareLineFonts() {
  for (int size : LineSizes())
    for (bool bold : {false, true}) engine::ui::GlyphCache::Prepare(size, bold, false);
}

// The sizes are computed once for the whole batch, for the screen as it is at this moment. Each
// text is prepared in both weights at each size, up to six calls a text.
void Describer::PrepareTexts(const std::vector<std::string>& texts) {
  const std::vector<int> sizes = LineSizes();
  for (const std::string& text : texts)
    for (int size : sizes)
      for (bool bold : {false, true}) engine::ui::GlyphCache::PrepareText(text, size, bold, false);
}

// The component goes on the canvas object itself, because LineSizes looks for the scaler and the
// canvas beside it.
Describer* Describer::CreateOnCanvas(engine::Transform& parent) {
  GameObject* holder = GameObject::Create("Describer", &parent);
  engine::ui::Canvas* canvas = Kit::AddSceneCanvas(*holder, kTooltipCanvasOrder);
  return canvas->gameObject()->AddComponent<Describer>();
}

void Describer::Awake() {
  BaseMonoManager::Awake();
  PrepareLineFonts();
  if (!DescriptionWindowPrefab) DescriptionWindowPrefab = engine::Templates::TryLoad(WindowTemplate);
  if (!DescriptionWindowCardPrefab) DescriptionWindowCardPrefab = engine::Templates::TryLoad(CardWindowTemplate);
}

void Describer::OnEnable() { Quillmoor::Service<IDescriber>::Register(this); }
void Describer::OnDisable() { Quillmoor::Service<IDescriber>::Unregister(this); }

void Describer::OnDestroy() {
  mainWindow = nullptr;
  // Another host may have taken the instance meanwhile; it isn't cleared then.
  if (Instance() == this) SetInstance(nullptr);
}

DescriptionWindow* Describer::MainWindowOfScene() {
  Describer* host = Instance();
  return host ? host->GetMainWindow() : nullptr;
}

DescriptionWindow* Describer::GetMainWindow() {
  if (!DescriptionWindowPrefab) return nullptr;
  // The reference reads as null once the window is destroyed, so a lost main window is made anew
  // on the next call.
  if (mainWindow) return mainWindow.Get();
  mainWindow = CreateWindow();
  return mainWindow.Get();
}

DescriptionWindow* Describer::CreateWindow() {
  if (!DescriptionWindowPrefab) return nullptr;
  GameObject* object = engine::Instantiate(*DescriptionWindowPrefab, &transform());
  auto* window = object->GetComponent<DescriptionWindow>();
  // Starts switched off, so making the window ahead of its use puts no empty box on the screen.
  if (window) object->SetActive(false);
  return window;
}

// Unlike CreateWindow it leaves the window switched on, so the caller should give it a card
// straight away.
DescriptionWindowForCard* Describer::CreateCardWindow() {
  if (!DescriptionWindowCardPrefab) return nullptr;
  GameObject* object = engine::Instantiate(*DescriptionWindowCardPrefab, &transform());
  return object->GetComponent<DescriptionWindowForCard>();
}

IDescriptionWindow* Describer::MainWindow() { return GetMainWindow(); }
// Returns null while there is no main window, where MainWindow would make one.
IDescriptionWindow* Describer::TryGetMainWindow() { return mainWindow.Get(); }
IDescriptionWindow* Describer::CreateDescriptionWindow() { return CreateWindow(); }
ICardPreviewWindow* Describer::CreateDescriptionWindowForCrd() { return CreateCardWindow(); }

}  // namespace Game::UI
