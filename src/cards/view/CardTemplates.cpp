/*
 * Builds the object trees of the cards in code: the world card, the flat display card, the canvas
 * card, their strip icons and the armour glow. Register publishes the shader and the builders
 * under their paths, and a builder later fills the empty root object it is given. Small helpers
 * create one sprite, text or image each, and the builders store the returned pointers in the view
 * components, which work on those parts afterwards. The world card and the display card share
 * BuildCardView, so a change there reaches both.
 */
#include "cards/view/CardTemplates.h"

#include <string>

#include "cards/CardDriver.h"
#include "cards/describe/CardInfo.h"
#include "cards/drag/CardDragReceiver.h"
#include "cards/view/CardBuffIcon.h"
#include "cards/view/CardIconRenderer.h"
#include "cards/view/CardIconRendererUI.h"
#include "cards/view/CardIconUI.h"
#include "cards/view/CardUIRenderer.h"
#include "cards/view/CardForDisplay.h"
#include "cards/view/CardView.h"
#include "cards/view/CardViewUtils.h"
#include "cards/view/EffectTemplates.h"
#include "cards/view/UICardDriver.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::Cards {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;
namespace ui = engine::ui;

constexpr const char* kBadges = CardViewUtils::CardBadgeFolder;
constexpr float kPpu = CardViewUtils::CardPixelsPerUnit;

// Unlit, plus a warm band sweeping over epic cards. `_Cutoff` lets the flat card
// parts draw as opaque cut-outs (so overlapping cards hide each other by depth)
// while badges keep their soft edges.
const char* kCardShader = R"(
uniform float _FillValue;
uniform vec4 _MainColor;
uniform float _EffectIntensity;
uniform float _Cutoff;
void main() {
  if (vLocalUv.y > _FillValue) discard;
  vec4 c = texture(_MainTex, vUv) * _BaseColor * _MainColor * uTint * vVertexColor;
  if (c.a <= _Cutoff) discard;
  float band = max(sin((vLocalUv.x + vLocalUv.y) * 5.0 - _Time * 2.5), 0.0);
  c.rgb += _EffectIntensity * 0.3 * band * band * band * vec3(1.0, 0.8, 0.35);
  c.rgb += _EmissionColor.rgb * c.a;
  fragColor = vec4(SceneGrey(c.rgb), c.a);
}
)";

// Every parameter the shader reads is set on every material: the GL backend keeps
// a uniform from the last draw when a material leaves it out.
std::shared_ptr<engine::Material> CardMaterial(bool opaque) {
  // A new material is made per call, so a value set on one part, such as its fill, does not spread
  // to the others.
  auto material = engine::Material::Create(CardTemplates::CardShader);
  material->transparent = !opaque;
  // The shader discards alpha up to this value: 0.5 gives opaque parts a hard edge, while 0.003
  // drops only pixels that are almost clear and keeps soft edges.
  material->SetFloat("_Cutoff", opaque ? 0.5f : 0.003f);
  material->SetFloat("_EffectIntensity", 0.0f);
  // A fill of 1 keeps the whole sprite; 0.25 would discard the pixels whose vLocalUv.y is above
  // 0.25.
  material->SetFloat("_FillValue", 1.0f);
  material->SetColor("_MainColor", engine::Colors::white);
  return material;
}

// The position is local to the parent. An empty path leaves the renderer without a sprite, and ppu
// then has no effect; the card's back, front and art are created that way.
SpriteRenderer* SpritePart(Transform& parent, const std::string& name, const std::string& path, float ppu,
                           const glm::vec3& position, bool opaque, int order) {
  GameObject* object = GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(position);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->SetMaterial(CardMaterial(opaque));
  renderer->sortingOrder = order;
  if (!path.empty()) renderer->sprite = CardViewUtils::LoadSprite(path, ppu);
  return renderer;
}

// Both anchors sit at the parent's middle, so centre is an offset from there and size is the
// element's real size, whatever the size of the parent.
ui::RectTransform* Element(Transform& parent, const std::string& name, glm::vec2 centre, glm::vec2 size) {
  GameObject* object = GameObject::Create(name, &parent);
  ui::RectTransform* rect = ui::EnsureRect(object);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(centre);
  return rect;
}

// Starts as a bold single line, which suits the numbers; the description texts switch both
// settings afterwards. Raycasts are off so that a label does not take the pointer from what lies
// under it.
ui::Text* TextPart(Transform& parent, const std::string& name, glm::vec2 centre, glm::vec2 size, float fontSize,
                   const engine::Color& color) {
  auto* text = Element(parent, name, centre, size)->gameObject()->AddComponent<ui::Text>();
  text->fontSize = fontSize;
  text->alignment = ui::TextAnchor::MiddleCenter;
  text->wrap = false;
  text->bold = true;
  text->raycastTarget = false;
  text->SetColor(color);
  return text;
}

// Ignores the pointer like the labels do. With an empty path the image has no sprite until one is
// set on it.
ui::Image* ImagePart(Transform& parent, const std::string& name, const std::string& path, glm::vec2 centre,
                     glm::vec2 size) {
  auto* image = Element(parent, name, centre, size)->gameObject()->AddComponent<ui::Image>();
  image->raycastTarget = false;
  if (!path.empty()) image->SetSprite(CardViewUtils::LoadSprite(path, 100.0f));
  return image;
}

const engine::Color kDarkText{0.18f, 0.10f, 0.0f, 1.0f};
const engine::Color kLightText{1.0f, 1.0f, 1.0f, 1.0f};

// Builds one icon of a world strip. Its sorting orders, 4 for the sprite and 5 for the count, lie
// above the card's badges (1 and 2) and text canvas (3).
void BuildWorldIcon(GameObject& root) {
  auto* icon = root.AddComponent<CardBuffIcon>();
  icon->spriteRenderer = root.AddComponent<SpriteRenderer>();
  icon->spriteRenderer->SetMaterial(CardMaterial(false));
  icon->spriteRenderer->sortingOrder = 4;
  GameObject* label = GameObject::Create("LayerText", &root.transform());
  label->transform().SetLocalPosition({0.06f, -0.07f, -0.002f});
  // At this scale the 20 x 14 canvas measures 0.2 x 0.14 world units, as wide as a 64-pixel icon
  // at 320 pixels per unit.
  label->transform().SetLocalScale(glm::vec3(0.01f));
  auto* canvas = label->AddComponent<ui::Canvas>();
  canvas->renderMode = ui::RenderMode::WorldSpace;
  canvas->dynamicPixelsPerUnit = 4.0f;
  canvas->sortingOrder = 5;
  ui::EnsureRect(label)->SetSizeDelta({20, 14});
  icon->layerText = TextPart(label->transform(), "Count", {0, 0}, {20, 14}, 12, kLightText);
}

// Builds one icon of a canvas strip. The count is centred 10 right of and 10 below the middle, so
// its 22-wide box reaches x = 21, 5 past the edge of the 32-wide icon.
void BuildUIIcon(GameObject& root) {
  ui::EnsureRect(&root)->SetSizeDelta({32, 32});
  auto* icon = root.AddComponent<CardIconUI>();
  icon->image = root.AddComponent<ui::Image>();
  icon->image->raycastTarget = false;
  icon->layerText = TextPart(root.transform(), "LayerText", {10, -10}, {22, 16}, 14, kLightText);
}

// The turn starts at 0.1 s, when the swell peaks, and ends with the shrinking at 0.45 s. The
// tracks keep a reference to the transform, so the timeline must not outlive it; BuildCardView
// puts both on the same object.
void BuildDeathTimeline(engine::anim::Timeline& timeline, Transform& view) {
  // A short swell, then the card shrinks away while turning.
  engine::anim::Keyframes<glm::vec3> scale{{0.0f, glm::vec3(1.0f)}, {0.1f, glm::vec3(1.12f)}, {0.45f, glm::vec3(0.0f)}};
  timeline.AddVec3Track(scale, [&view](const glm::vec3& value) { view.SetLocalScale(value); });
  engine::anim::Keyframes<float> turn{{0.1f, 0.0f}, {0.45f, 90.0f}};
  timeline.AddFloatTrack(turn, [&view](float degrees) { view.SetLocalEulerAngles({0.0f, 0.0f, degrees}); });
}

}  // namespace

// Has to run before a card is built, because CardMaterial creates its materials from the shader
// registered here. The builders are only handed over as function pointers, so nothing is built
// yet.
void CardTemplates::Register() {
  engine::ShaderLibrary::Register(CardShader, kCardShader);
  engine::Templates::Register(CardPath, &BuildCard);
  engine::Templates::Register(UICardPath, &BuildUICard);
  engine::Templates::Register(DisplayCardPath, &BuildDisplayCard);
  engine::Templates::Register(ArmorEffectPath, &BuildArmorEffect);
  EffectTemplates::Register();
}

// A function-local static, made on the first call and kept until the program ends: the strips
// store its address, so it must outlast them.
const engine::Template& CardTemplates::WorldIconTemplate() {
  static const engine::Template icon{"CardBuffIcon", "CardBuffIcon", &BuildWorldIcon};
  return icon;
}

// Static for the same reason as the world icon: BuildUICard stores its address in the strip.
const engine::Template& CardTemplates::UIIconTemplate() {
  static const engine::Template icon{"CardIconUI", "CardIconUI", &BuildUIIcon};
  return icon;
}

// The card faces the camera along -Z: parts nearer the camera sit at smaller z.
void CardTemplates::BuildCard(GameObject& root) {
  // The view is a child of the root, so the death timeline scales and turns the picture without
  // changing the root's own transform.
  CardView* view = BuildCardView(root);
  auto* driver = root.AddComponent<CardDriver>();
  driver->CardView = view;
  // Pointing at the card opens its description window, just past its right edge.
  root.AddComponent<Game::UI::CardInfo>()->offset = glm::vec3(0.45f, 0.0f, 0.0f);
  auto* drag = root.AddComponent<CardDragReceiver>();
  drag->driver = driver;
  drag->animationStrength = 1.0f;
}

// A card of a table grid or slot: the world view lying flat (face up, top away
// from the player), the display card on the root and a box the pointer finds.
void CardTemplates::BuildDisplayCard(GameObject& root) {
  // The turn sits on a child so that the root keeps its upright axes for the collider. After it,
  // the card's height runs along z and its face points up.
  GameObject* flat = GameObject::Create("Flat", &root.transform());
  flat->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  auto* shown = root.AddComponent<Game::UI::CardForDisplay>();
  shown->cardView = BuildCardView(*flat);
  auto* info = root.AddComponent<Game::UI::CardInfo>();
  // The display card is the message source here, and its GetMessage asks the card's describer.
  info->imessage = shown;
  info->offset = glm::vec3(0.45f, 0.0f, 0.0f);
  auto* box = root.AddComponent<engine::BoxCollider>();
  // Thin in y because the card lies flat; 1.08 x 1.48 equals the rectangle of the dotted line,
  // ±0.54 by ±0.74.
  box->size = glm::vec3(1.08f, 0.06f, 1.48f);
}

// Builds the picture shared by world and display cards. Depth decides what covers what, from back
// to front: card back 0.004, outline 0.001, front 0, dotted line -0.001, art -0.002, badges
// -0.004, heart fill -0.005, text -0.006. A new part needs a z that fits this order, since the
// front and art are opaque.
CardView* CardTemplates::BuildCardView(GameObject& parent) {
  GameObject* viewObject = GameObject::Create("CardView", &parent.transform());
  Transform& v = viewObject->transform();
  auto* view = viewObject->AddComponent<CardView>();

  view->cardBack = SpritePart(v, "CardBack", "", kPpu, {0, 0, 0.004f}, true, 0);
  // Turned half round so that the back shows its face to a viewer behind the card.
  view->cardBack->gameObject()->transform().SetLocalEulerAngles({0, 180, 0});
  view->cardFront = SpritePart(v, "CardFront", "", kPpu, {0, 0, 0}, true, 0);
  // Art 560 pixels wide at 2800 per unit fills the 0.8-unit window.
  view->cardArt = SpritePart(v, "CardArt", "", kPpu, {0, 0.148f, -0.002f}, true, 0);
  // 560 / 2800 gives 0.2 units, and the factor of 4 brings that to the 0.8 of the window.
  view->cardArt->gameObject()->transform().SetLocalScale(glm::vec3(4.0f, 4.0f, 1.0f));

  view->outlineSprite = SpritePart(v, "Outline", std::string(kBadges) + "Outline", kPpu, {0, 0, 0.001f}, false, 0);
  // The outline and the dotted line start hidden and have to be activated when wanted.
  view->outlineSprite->gameObject()->SetActive(false);

  GameObject* dotted = GameObject::Create("DottedLine", &v);
  dotted->transform().SetLocalPosition({0, 0, -0.001f});
  view->dottedline = dotted->AddComponent<engine::LineRenderer>();
  // Local points let the line move and turn with the card.
  view->dottedline->useWorldSpace = false;
  view->dottedline->loop = true;
  view->dottedline->alignment = engine::LineAlignment::TransformZ;
  view->dottedline->SetWidth(0.03f);
  view->dottedline->textureTiling = 16.0f;
  // Four corners are enough, as loop draws the side from the last back to the first.
  view->dottedline->SetPositions({{-0.54f, -0.74f, 0}, {-0.54f, 0.74f, 0}, {0.54f, 0.74f, 0}, {0.54f, -0.74f, 0}});
  auto dottedMaterial = CardMaterial(false);
  dottedMaterial->SetMainTexture(engine::Texture::Load(std::string(kBadges) + "DottedLine"));
  // Repeating wrap lets the dots run on along the tiled line instead of stretching the texture's
  // edge. The test covers a material that has no texture.
  if (auto texture = dottedMaterial->mainTexture()) texture->wrapMode = engine::WrapMode::Repeat;
  view->dottedline->SetMaterial(dottedMaterial);
  dotted->SetActive(false);

  const float badgePpu = 256.0f;  // 64-pixel badges a quarter of the card wide, inside its edges
  // 64 / 256 makes a badge 0.25 wide, so a centre at 0.375 reaches to 0.5, and one at 0.575
  // reaches to 0.7.
  view->UI_SunCost = SpritePart(v, "UI_SunCost", std::string(kBadges) + "SunCost", badgePpu, {-0.375f, 0.575f, -0.004f}, false, 1);
  view->UI_Defence = SpritePart(v, "UI_Defence", std::string(kBadges) + "Defence", badgePpu, {0.375f, 0.575f, -0.004f}, false, 1);
  view->UI_Attack = SpritePart(v, "UI_Attack", std::string(kBadges) + "Attack", badgePpu, {-0.375f, -0.575f, -0.004f}, false, 1);
  view->UI_Hp_Slot = SpritePart(v, "UI_Hp_Slot", std::string(kBadges) + "HeartSlot", badgePpu, {0.375f, -0.575f, -0.004f}, false, 1);
  // Lies on the slot at the same x and y but nearer and one order higher, so lowering this part's
  // _FillValue uncovers the slot beneath.
  view->UI_Hp_Filled = SpritePart(v, "UI_Hp_Filled", std::string(kBadges) + "HeartFill", badgePpu, {0.375f, -0.575f, -0.005f}, false, 2);

  GameObject* canvasObject = GameObject::Create("Canvas", &v);
  canvasObject->transform().SetLocalPosition({0, 0, -0.006f});
  // At 0.01 the 100 x 140 canvas covers 1.0 x 1.4 units, so text positions are the badge positions
  // times 100: -37.5 lies over the badge at -0.375.
  canvasObject->transform().SetLocalScale(glm::vec3(0.01f));
  auto* canvas = canvasObject->AddComponent<ui::Canvas>();
  canvas->renderMode = ui::RenderMode::WorldSpace;
  canvas->dynamicPixelsPerUnit = 4.0f;
  // Above the badge orders 1 and 2, so the numbers draw over their badges.
  canvas->sortingOrder = 3;
  ui::EnsureRect(canvasObject)->SetSizeDelta({100, 140});
  Transform& c = canvasObject->transform();
  view->SunCostText = TextPart(c, "SunCostText", {-37.5f, 57.5f}, {30, 24}, 15, kDarkText);
  view->DefenceText = TextPart(c, "DefenceText", {37.5f, 57.5f}, {30, 24}, 14, kLightText);
  view->AttackText = TextPart(c, "AttackText", {-37.5f, -57.5f}, {34, 24}, 14, kLightText);
  view->HealthText = TextPart(c, "HealthText", {37.5f, -57.5f}, {34, 24}, 14, kLightText);
  view->DescriptionText = TextPart(c, "DescriptionText", {0, -43.6f}, {78, 18}, 7, kLightText);
  view->DescriptionText->bold = false;
  // Two lines within the card's strip; a longer text is read in the card's window.
  view->DescriptionText->wrap = true;
  view->DescriptionText->overflow = ui::TextOverflow::Truncate;

  GameObject* strip = GameObject::Create("BuffIcons", &v);
  view->cardBuffRenderer = strip->AddComponent<Buff::CardIconRenderer>();
  view->cardBuffRenderer->iconPrefab = &WorldIconTemplate();
  // Icons are 0.2 wide, so a step of 0.22 leaves a gap of 0.02.
  view->cardBuffRenderer->Space = {0.22f, 0.22f};
  GameObject* start = GameObject::Create("StartRoot", &strip->transform());
  // An icon centred at x = -0.64 spans -0.74 to -0.54, clear of the card's left edge at -0.5. With
  // 3 per column, the first column has its centres at y = -0.48, -0.26 and -0.04, and the next one
  // starts at x = -0.86.
  start->transform().SetLocalPosition({-0.64f, -0.48f, -0.004f});
  view->cardBuffRenderer->StartRoot = &start->transform();

  view->_animator = viewObject->AddComponent<engine::anim::Animator>();
  view->_animator->SetEnabled(false);
  view->deathTimeline = viewObject->AddComponent<engine::anim::Timeline>();
  BuildDeathTimeline(*view->deathTimeline, v);
  return view;
}

// Builds the canvas card, 200 x 280 units, the same proportions as the 1.0 x 1.4 world card.
void CardTemplates::BuildUICard(GameObject& root) {
  ui::RectTransform* rootRect = ui::EnsureRect(&root);
  rootRect->SetSizeDelta({200, 280});
  auto* clickArea = root.AddComponent<ui::Image>();
  // Invisible, yet still the button's target: the pictures and texts above it ignore raycasts, so
  // a click anywhere on the card reaches this image.
  clickArea->SetColor(engine::Colors::clear);
  auto* button = root.AddComponent<ui::Button>();
  button->targetGraphic = clickArea;
  auto* driver = root.AddComponent<Game::UI::UICardDriver>();
  driver->rootButton = button;
  root.AddComponent<Game::UI::CardInfo>()->offset = glm::vec3(0.02f, 0.0f, 0.0f);

  GameObject* viewObject = GameObject::Create("View", &root.transform());
  // The view fills the root, so the offsets below count from the middle of the card.
  ui::EnsureRect(viewObject)->StretchToParent();
  Transform& v = viewObject->transform();
  auto* view = viewObject->AddComponent<CardUIRenderer>();
  view->fakeTransform = &root.transform();
  driver->view = view;

  // 8 units larger than the front on every side, so a rim shows around the card when it is
  // switched on.
  GameObject* highlight = ImagePart(v, "HighlightOutline", std::string(kBadges) + "Highlight", {0, 0}, {216, 296})->gameObject();
  highlight->SetActive(false);
  view->highlightOutline = highlight;
  view->cardFront = ImagePart(v, "CardFront", "", {0, 0}, {200, 280});
  // The frame's art window: 200 x 216 of its 250 x 350 pixels, 37 above the middle.
  view->cardArt = ImagePart(v, "CardArt", "", {0, 29.6f}, {160, 172.8f});
  // The 250-pixel frame is drawn 200 units wide, a factor of 0.8: the 200 x 216 window becomes 160
  // x 172.8 and the offset 37 becomes 29.6. Art of another shape keeps its proportions inside that
  // box.
  view->cardArt->preserveAspect = true;
  // A 46-unit badge centred at 72 reaches 95 of the half width 100, and at 112 it reaches 135 of
  // the half height 140.
  view->UI_SunCost = ImagePart(v, "UI_SunCost", std::string(kBadges) + "SunCost", {-72, 112}, {46, 46});
  view->UI_Armor = ImagePart(v, "UI_Armor", std::string(kBadges) + "Defence", {72, 112}, {46, 46});
  view->UI_Attack = ImagePart(v, "UI_Attack", std::string(kBadges) + "Attack", {-72, -112}, {46, 46});
  view->UI_Hp = ImagePart(v, "UI_Hp", std::string(kBadges) + "HeartFill", {72, -112}, {46, 46});
  // The numbers share the centres of their badges, so moving a badge means moving its text too.
  view->SunCostText = TextPart(v, "SunCostText", {-72, 112}, {40, 30}, 24, kDarkText);
  view->ArmorText = TextPart(v, "ArmorText", {72, 112}, {40, 30}, 22, kLightText);
  view->AttackText = TextPart(v, "AttackText", {-72, -112}, {50, 30}, 22, kLightText);
  view->HealthText = TextPart(v, "HealthText", {72, -112}, {50, 30}, 22, kLightText);
  view->DescriptionText = TextPart(v, "DescriptionText", {0, -87}, {156, 32}, 13, kLightText);
  view->DescriptionText->bold = false;
  view->DescriptionText->wrap = true;
  GameObject* lock = ImagePart(v, "LockImage", std::string(kBadges) + "MergeLock", {0, 29.6f}, {64, 64})->gameObject();
  // Hidden until the card is to be shown as locked; it is centred on the art window.
  lock->SetActive(false);
  view->lockImage = lock;

  // Spans x = -140 to -104, which leaves 4 units between the strip and the card's left edge at
  // -100.
  ui::RectTransform* strip = Element(v, "Icons", {-122, 0}, {36, 280});
  auto* layout = strip->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
  layout->spacing = 4;
  layout->childAlignment = ui::TextAnchor::UpperCenter;
  // Without forced expansion the icons keep their 32 units and stack from the top: with padding 8
  // and spacing 4 their upper edges lie 8, 44 and 80 below the top of the strip.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  layout->padding.top = 8;
  view->iconRenderer = strip->gameObject()->AddComponent<CardIconRendererUI>();
  view->iconRenderer->iconPrefab = &UIIconTemplate();
}

// The glow's depth of 0.0005 falls between the front at 0 and the outline at 0.001, which holds
// only while the root sits at the view's origin and scale.
void CardTemplates::BuildArmorEffect(GameObject& root) {
  // Just behind the frame, so only the halo beyond the card's edge shows.
  SpritePart(root.transform(), "Glow", std::string(kBadges) + "ArmorEffect", kPpu, {0, 0, 0.0005f}, false, 0);
}

}  // namespace Game::Cards
