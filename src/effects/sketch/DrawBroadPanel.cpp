/*
 * Builds the drawing panel in code and runs a drawing session on it. Build makes the board, brush,
 * cursor, palette, size slider and buttons, wires them together and leaves the panel hidden.
 * OpenForDrawing stores two callbacks and shows a blank board; one button ends in GetTexture, the
 * other in Cancel, and both hide the panel before calling back. The component is registered as a
 * service while enabled, and hiding switches off only the child `main`, so a hidden panel can
 * still be asked to open.
 */
#include "effects/sketch/DrawBroadPanel.h"

#include <algorithm>
#include <utility>

#include "effects/sketch/BrushEffect.h"
#include "effects/sketch/ColorOption.h"
#include "effects/sketch/DrawBoard.h"
#include "effects/sketch/DrawBrush.h"
#include "effects/sketch/SizeSlider.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Service.h"
#include "ui/kit/UIKit.h"

namespace Game::UI {

namespace {

using engine::GameObject;
using engine::ui::RectTransform;

constexpr const char* kColourButtonTemplate = "UI/SketchColourButton";
constexpr int kSortingOrder = 55;

// Anchors and pivot sit in the middle, so centre is measured from the middle of the parent.
RectTransform* Place(GameObject& object, glm::vec2 centre, glm::vec2 size) {
  RectTransform* rect = engine::ui::EnsureRect(&object);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(centre);
  rect->SetSizeDelta(size);
  return rect;
}

GameObject* Box(engine::Transform& parent, const std::string& name, glm::vec2 centre, glm::vec2 size,
                const engine::Color& colour) {
  GameObject* object = GameObject::Create(name, &parent);
  Place(*object, centre, size);
  object->AddComponent<engine::ui::Image>()->SetColor(colour);
  return object;
}

// A round-ish palette swatch: a tinted image that is a button.
void RegisterColourButton() {
  engine::Templates::Register(kColourButtonTemplate, [](GameObject& root) {
    engine::ui::EnsureRect(&root)->SetSizeDelta({64.0f, 64.0f});
    root.AddComponent<engine::ui::Image>();
    root.AddComponent<engine::ui::Button>();
  });
}

// A thin white ring on transparency, tinted by the cursor's colour.
std::shared_ptr<engine::Texture> RingTexture() {
  constexpr int kSide = 64;
  std::vector<uint8_t> pixels(kSide * kSide * 4, 255);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // The half-pixel offset measures from the middle of the pixel, which keeps the ring
      // symmetrical.
      const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(kSide * 0.5f));
      // The ring runs at radius 30: alpha is full up to 0.5 pixels away from it and gone at 1.5. A
      // pixel at d = 31 gets 0.5, stored as 127.
      const float edge = std::clamp(1.5f - std::abs(d - (kSide * 0.5f - 2.0f)), 0.0f, 1.0f);
      pixels[(y * kSide + x) * 4 + 3] = static_cast<uint8_t>(edge * 255.0f);
    }
  return engine::Texture::FromPixels(kSide, kSide, std::move(pixels), "SketchCursor");
}

const std::vector<engine::Color>& Palette() {
  static const std::vector<engine::Color> colours = {
      {0.10f, 0.10f, 0.10f, 1}, {0.85f, 0.18f, 0.16f, 1}, {0.95f, 0.55f, 0.12f, 1}, {0.98f, 0.85f, 0.20f, 1},
      {0.30f, 0.70f, 0.25f, 1}, {0.20f, 0.45f, 0.85f, 1}, {0.55f, 0.30f, 0.75f, 1}, {0.55f, 0.36f, 0.22f, 1},
      {0.95f, 0.60f, 0.70f, 1}, {1.00f, 1.00f, 1.00f, 1}};
  return colours;
}

}  // namespace

DrawBroadPanel* DrawBroadPanel::Build(GameObject& sceneRoot) {
  RegisterColourButton();
  // Must come before the board is initialised, since DrawBoard::Initialize gives up when the
  // shader is unknown.
  if (!engine::ShaderLibrary::Has(SketchBoard::BrushShaderName)) SketchBoard::RegisterBrushEffect();
  engine::ui::Canvas* canvas = Kit::AddSceneCanvas(sceneRoot, kSortingOrder);
  GameObject& layer = *canvas->gameObject();

  GameObject* main = GameObject::Create("DrawingPanel", &layer.transform());
  RectTransform* mainRect = engine::ui::EnsureRect(main);
  mainRect->SetAnchors({0, 0}, {1, 1});
  mainRect->SetOffsetMin({0, 0});
  mainRect->SetOffsetMax({0, 0});
  main->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.05f, 0.05f, 0.06f, 0.92f));

  // The board: 1200 x 800 canvas units, left of the column of tools.
  GameObject* frame = Box(main->transform(), "BoardFrame", {-300.0f, 10.0f}, {1216.0f, 816.0f},
                          engine::Color(0.78f, 0.66f, 0.42f, 1.0f));
  GameObject* boardObject = GameObject::Create("Board", &frame->transform());
  Place(*boardObject, {0.0f, 0.0f}, {1200.0f, 800.0f});
  // DrawBoard::Initialize looks for a RectTransform and a RawImage on its own object, so both are
  // in place before the board is added.
  boardObject->AddComponent<engine::ui::RawImage>();
  auto* board = boardObject->AddComponent<SketchBoard::DrawBoard>();
  auto* brush = boardObject->AddComponent<SketchBoard::DrawBrush>();
  // The cursor: a ring as wide as the brush (the brush scales it by 8 x its size).
  GameObject* cursor = GameObject::Create("Cursor", &boardObject->transform());
  // Scaled by 8 x the brush size, 200 units become 1600 x size, which equals the brush's width of
  // 2 x size x 800. A size of 0.05 gives 80 units either way; changing the board's height means
  // changing this too.
  Place(*cursor, {0, 0}, {200.0f, 200.0f});
  auto* ring = cursor->AddComponent<engine::ui::Image>();
  ring->SetSprite(engine::Sprite::Create(RingTexture()));
  ring->SetColor(engine::Color(0.15f, 0.15f, 0.15f, 0.8f));
  // Lets the pointer through to the board beneath the ring.
  ring->raycastTarget = false;
  cursor->SetActive(false);
  brush->handler = &cursor->transform();

  // The column: the card's present picture, palette, size and the two buttons.
  const float column = 640.0f;
  // The board's frame ends at -300 + 608 = 308, and the widest item of the column, 560 units about
  // 640, starts at 360, so the two do not overlap.
  engine::ui::Text* hint = Kit::MakeLine(main->transform(), "画出这张卡牌的新样子", 34.0f, 560.0f);
  Place(*hint->gameObject(), {column, 470.0f}, {560.0f, 52.0f});
  GameObject* picture = GameObject::Create("OriginCard", &main->transform());
  Place(*picture, {column, 250.0f}, {260.0f, 364.0f});
  auto* original = picture->AddComponent<engine::ui::Image>();
  original->preserveAspect = true;
  original->raycastTarget = false;

  GameObject* swatches = GameObject::Create("Palette", &main->transform());
  Place(*swatches, {column, -10.0f}, {420.0f, 150.0f});
  auto* grid = swatches->AddComponent<engine::ui::GridLayoutGroup>();
  // Five cells take 5 x 64 + 4 x 16 = 384 of the 420 units, and two rows take 144 of the 150, so
  // the ten colours just fit; more would need a larger area.
  grid->cellSize = {64.0f, 64.0f};
  grid->spacing = {16.0f, 16.0f};
  auto* palette = swatches->AddComponent<SketchBoard::ColorOption>();
  // The template exists because RegisterColourButton ran at the top of Build. ColorOption::Start
  // makes its buttons from these fields, so they have to be set before it runs.
  palette->colorButton = engine::Templates::Load(kColourButtonTemplate);
  palette->colorList = Palette();
  palette->colorButtonParent = &swatches->transform();
  palette->brush = brush;

  GameObject* track = Box(main->transform(), "SizeSlider", {column, -185.0f}, {420.0f, 24.0f},
                          engine::Color(0.25f, 0.25f, 0.25f, 1.0f));
  GameObject* fill = Box(track->transform(), "Fill", {0, 0}, {0, 0}, engine::Color(0.78f, 0.66f, 0.42f, 1.0f));
  // Fill and handle ignore the pointer, so the track that carries the slider receives it.
  fill->GetComponent<engine::ui::Image>()->raycastTarget = false;
  GameObject* knob = Box(track->transform(), "Handle", {0, 0}, {36.0f, 48.0f}, engine::Color(1, 0.96f, 0.86f, 1));
  knob->GetComponent<engine::ui::Image>()->raycastTarget = false;
  auto* slider = track->AddComponent<engine::ui::Slider>();
  slider->fillRect = fill->GetComponent<RectTransform>();
  slider->handleRect = knob->GetComponent<RectTransform>();
  auto* size = track->AddComponent<SketchBoard::SizeSlider>();
  size->brush = brush;
  size->slider = slider;
  engine::ui::Text* sizeLabel = Kit::MakeLine(main->transform(), "笔刷大小（滚轮也可调整）", 28.0f, 420.0f);
  Place(*sizeLabel->gameObject(), {column, -135.0f}, {420.0f, 42.0f});

  auto* panel = layer.AddComponent<DrawBroadPanel>();
  panel->main = main;
  panel->drawBroad = board;
  panel->originCardImage = original;
  panel->ConfirmButton = Kit::MakeButton(main->transform(), "完成", {});
  Place(*panel->ConfirmButton->gameObject(), {column, -300.0f}, {320.0f, 84.0f});
  panel->CancelButton = Kit::MakeButton(main->transform(), "放弃", {});
  Place(*panel->CancelButton->gameObject(), {column, -410.0f}, {320.0f, 84.0f});
  panel->CancelButton->GetComponent<engine::ui::Image>()->SetColor(engine::Color(0.45f, 0.22f, 0.18f, 1.0f));
  // The fields are set only after the component was added, so the buttons are hooked up here; the
  // later call from Start finds listening_ set and adds nothing.
  panel->Listen();
  panel->Hide();
  return panel;
}

void DrawBroadPanel::Awake() { BaseMonoManager::Awake(); }

void DrawBroadPanel::Start() {
  Listen();
  // A panel opened before its Start ran stays open.
  if (!IsOpen()) Hide();
}

void DrawBroadPanel::Listen() {
  // A second set of listeners would run each handler twice per press. The flag stays false while
  // neither button is set, so a later call can still attach them.
  if (listening_) return;
  // Held as a Ref, so a press after the panel has gone does nothing.
  engine::Ref<DrawBroadPanel> self(this);
  if (ConfirmButton)
    ConfirmButton->onClick.AddListener([self] {
      if (DrawBroadPanel* panel = self.Get()) panel->GetTexture();
    });
  if (CancelButton)
    CancelButton->onClick.AddListener([self] {
      if (DrawBroadPanel* panel = self.Get()) panel->Cancel();
    });
  listening_ = ConfirmButton || CancelButton;
}

void DrawBroadPanel::OnEnable() { Quillmoor::Service<Game::GameEvent::IEventDrawingPanel>::Register(this); }
void DrawBroadPanel::OnDisable() { Quillmoor::Service<Game::GameEvent::IEventDrawingPanel>::Unregister(this); }

bool DrawBroadPanel::IsOpen() const {
  GameObject* shown = main.Get();
  return shown && shown->activeSelf();
}

void DrawBroadPanel::Hide() {
  if (GameObject* shown = main.Get()) shown->SetActive(false);
  // The card picture goes with the session, so it has to be set again after each Hide.
  SetOriginCardImage(nullptr);
}

void DrawBroadPanel::Show() {
  if (GameObject* shown = main.Get()) shown->SetActive(true);
  // Without a ready board there is no picture to hand over, so confirming is switched off.
  if (ConfirmButton) ConfirmButton->SetInteractable(drawBroad && drawBroad->IsReady());
}

void DrawBroadPanel::OpenForDrawing(std::function<void(std::shared_ptr<engine::Texture>)> onConfirmed,
                                    std::function<void()> onCancelled) {
  onConfirm = std::move(onConfirmed);
  onCancel = std::move(onCancelled);
  Show();
  if (drawBroad) {
    // Fresh textures are made for each session at the board's current width and height, so no
    // earlier stroke remains.
    drawBroad->Initialize();
    drawBroad->Clear();
  }
  // Show set this before Initialize ran, which may have changed whether the board is ready.
  if (ConfirmButton) ConfirmButton->SetInteractable(drawBroad && drawBroad->IsReady());
}

void DrawBroadPanel::SetOriginCardImage(std::shared_ptr<engine::Sprite> sprite) {
  if (!originCardImage) return;
  // Tested before the move below empties sprite. An image without a sprite still draws as a plain
  // coloured box, as Box relies on, so it is switched off instead.
  originCardImage->SetEnabled(sprite != nullptr);
  originCardImage->SetSprite(std::move(sprite));
}

void DrawBroadPanel::ClearCallbacks() {
  onConfirm = nullptr;
  onCancel = nullptr;
}

void DrawBroadPanel::GetTexture() {
  // Read before the panel closes; with no ready board it is null, and the callback is still called
  // with that.
  std::shared_ptr<engine::Texture> picture = drawBroad ? drawBroad->GetTexture2D() : nullptr;
  // Taken out first and called last, with the panel already closed, so the callback can open a new
  // session at once without having its new callbacks wiped or its panel hidden.
  auto confirmed = std::move(onConfirm);
  // A moved-from std::function is left in an unspecified state, so the members are set to null
  // outright.
  ClearCallbacks();
  Hide();
  if (confirmed) confirmed(std::move(picture));
}

void DrawBroadPanel::Cancel() {
  // The same order as in GetTexture, for the same reason; the painting is not read.
  auto cancelled = std::move(onCancel);
  ClearCallbacks();
  Hide();
  if (cancelled) cancelled();
}

}  // namespace Game::UI
