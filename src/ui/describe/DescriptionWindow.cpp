/*
 * Fills, places and fades the tooltip windows. Show sorts the messages into text lines and cards:
 * ShowLines reuses line objects from earlier calls where it can, and each card gets a preview
 * window of its own from Describer. SetPos stores the target and places the window at once through
 * UpdatePos, where FollowPoint turns the target into a screen position. elementObjects and
 * shownLines_ run in parallel, entry for entry, while keptLines_ holds hidden lines for later.
 * Previews hang under the host, not under the window, so Hide and Clear remove them separately.
 */
#include "ui/describe/DescriptionWindow.h"

#include <algorithm>
#include <cmath>

#include "cards/CardUtils.h"
#include "cards/view/UICardDriver.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/InlineImageText.h"
#include "ui/describe/Describer.h"

namespace Game::UI {

glm::vec2 ScreenPixels() { return glm::vec2(glm::max(engine::Input::ScreenSize(), glm::ivec2(1))); }

// ---- elements ----

void DescriptionElement::Init(const DescriberMessage& message) {
  if (text) {
    text->SetText(Game::Cards::CardUtils::ReplaceStrColor(message.Content));
    text->alignment = message.alignmentOption == TextAlignmentOptions::Center ? engine::ui::TextAnchor::MiddleCenter
                                                                              : engine::ui::TextAnchor::MiddleLeft;
    engine::Color colour = text->color();
    colour.a = message.TextAlpha;
    text->SetColor(colour);
  }
  // Without a colour string, or with one that can't be parsed, the background stays as it was.
  if (backGround && message.BackGroundColorStr)
    if (auto colour = engine::ParseHtmlColor(*message.BackGroundColorStr)) backGround->SetColor(*colour);
}

void DescriptionElement::SetBackGroundColor(const engine::Color& color) {
  if (backGround) backGround->SetColor(color);
}

void DescriptionElementForCard::Init(std::shared_ptr<Game::Cards::Card> card) {
  if (driver) driver->Init(std::move(card));
}

// ---- following ----

bool FollowingWindow::FollowPoint(engine::Transform* follow, const glm::vec3& followOffset, glm::vec3& position) {
  if (!follow) return false;
  // Decides how the offset is read, and UpdatePos uses the flag afterwards for its scale.
  targetIsWorldObject = !follow->gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!targetIsWorldObject) {
    const glm::vec2 screen = ScreenPixels();
    // For a canvas target the offset is a share of the screen: x = 0.1 on a screen 1920 wide moves
    // the window 192 pixels.
    position = follow->position() + glm::vec3(followOffset.x * screen.x, followOffset.y * screen.y, 0.0f);
    return true;
  }
  // For a world target the offset is in world units and is added before the projection.
  const glm::vec3 world = follow->position() + followOffset;
  const engine::Camera* camera = engine::Camera::main();
  const glm::vec3 screen = camera ? camera->WorldToScreenPoint(world) : world;
  position = glm::vec3(screen.x, screen.y, 0.0f);
  return true;
}

void FollowingWindow::LateUpdate() { Place(); }

void FollowingWindow::OnDisable() {
  if (group) engine::tween::Tweens::Kill(group.Get());
}

void FollowingWindow::AppearOver(float pause, float fade) {
  gameObject()->SetActive(true);
  if (!group) return;
  // A second call restarts the pause: without the kill, two tweens would set the same alpha.
  engine::tween::Tweens::Kill(group.Get());
  group->SetAlpha(0.0f);
  // The pause and the fade as one tween: invisible for `pause`, then fading in.
  engine::Ref<engine::ui::CanvasGroup> live(group.Get());
  // Running linearly from 0 to pause + fade over as many seconds makes t the elapsed time. With a
  // pause of 0.3 and a fade of 0.2, t = 0.4 gives an alpha of 0.1 / 0.2 = 0.5. fade has to be
  // above zero, as it is the divisor and the only stretch where alpha rises.
  engine::tween::Float(0.0f, pause + fade, pause + fade, [live, pause, fade](float t) {
    if (live) live->SetAlpha(t <= pause ? 0.0f : std::min(1.0f, (t - pause) / fade));
  })->SetEase(engine::tween::Ease::Linear).SetTarget(group.Get());
}

// ---- the text window ----

void DescriptionWindow::Awake() {
  if (!rectTransform) rectTransform = gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!group) group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
}

void DescriptionWindow::Show(const std::vector<DescriberMessage>* messages) {
  // Null is an error and leaves the window as it was; an empty list shows it without lines.
  if (!messages) {
    engine::Log::Error("?????message");
    return;
  }
  Appear();
  std::vector<const DescriberMessage*> lines;
  std::vector<std::shared_ptr<Game::Cards::Card>> cards;
  for (const DescriberMessage& message : *messages) {
    // One message can give a line, a card, both or neither. The pointers are good only while the
    // caller's list lives.
    if (!message.Content.empty()) lines.push_back(&message);
    if (message.CardData) cards.push_back(message.CardData);
  }
  ShowLines(lines);
  // Needed here too, because ShowCardPreviews returns early on an empty list without removing the
  // old ones.
  ClearCardPreviews();
  ShowCardPreviews(cards);
}

namespace {

// Compares the four fields DescriptionElement::Init uses. CardData is left out, since it changes
// nothing on the line itself.
bool SameLine(const DescriberMessage& a, const DescriberMessage& b) {
  return a.Content == b.Content && a.BackGroundColorStr == b.BackGroundColorStr && a.TextAlpha == b.TextAlpha &&
         a.alignmentOption == b.alignmentOption;
}

// Whether the line object shows its line as it stays: there, and its text
// settled (a line switched off before its placeholder was put away never is).
bool Settled(const engine::Ref<engine::GameObject>& object) {
  if (!object || object->IsDestroyRequested()) return false;
  auto* element = object->GetComponent<DescriptionElement>();
  engine::ui::Text* text = element ? element->text.Get() : nullptr;
  auto* inlined = text ? text->GetComponent<InlineImageText>() : nullptr;
  return !inlined || inlined->settled();
}

}  // namespace

void DescriptionWindow::ShowLines(const std::vector<const DescriberMessage*>& lines) {
  // The objects of the lines shown last, then of those kept hidden, newest
  // first: pointing from card to card shows the same lines again and again.
  std::vector<KeptLine> spare;
  for (size_t i = 0; i < elementObjects.size() && i < shownLines_.size(); ++i)
    spare.push_back({shownLines_[i], elementObjects[i]});
  for (KeptLine& kept : keptLines_) spare.push_back(std::move(kept));
  keptLines_.clear();
  elementObjects.clear();
  shownLines_.clear();
  for (const DescriberMessage* line : lines) {
    // Say A and B are shown, C is kept, and B and D are asked for: B is reused, D is made new, and
    // A then C go to the hidden store.
    auto kept = std::find_if(spare.begin(), spare.end(),
                             [line](const KeptLine& k) { return SameLine(k.line, *line) && Settled(k.object); });
    if (kept == spare.end()) {
      AddContent(*line);
      continue;
    }
    kept->object->SetActive(true);
    elementObjects.push_back(kept->object);
    shownLines_.push_back(kept->line);
    // Taken out of the pool, so two equal lines in one list get two objects.
    spare.erase(kept);
  }
  // Reused and new lines come in mixed order, and the layout group stacks by sibling order, so the
  // shown lines are given the first places.
  for (size_t i = 0; i < elementObjects.size(); ++i)
    if (engine::GameObject* object = elementObjects[i].Get();
        object && object->transform().GetSiblingIndex() != static_cast<int>(i))
      object->transform().SetSiblingIndex(static_cast<int>(i));
  // The newest spares are kept, switched off, newest first; the others go.
  for (KeptLine& k : spare) {
    if (!k.object || k.object->IsDestroyRequested()) continue;
    if (keptLines_.size() < kKeptLines && Settled(k.object)) {
      k.object->SetActive(false);
      keptLines_.push_back(std::move(k));
    } else {
      engine::Destroy(k.object.Get());
    }
  }
}

void DescriptionWindow::Show(const DescriberMessage& message) {
  const std::vector<DescriberMessage> one{message};
  Show(&one);
}

void DescriptionWindow::Show(const std::string& singleMessage) { Show(DescriberMessage(singleMessage)); }

void DescriptionWindow::SetPos(engine::Transform* followTarget, const glm::vec3& followOffset) {
  target = followTarget;
  offset = followOffset;
  UpdatePos(followTarget, followOffset);
}

// The line objects stay for the next Show to reuse; only the previews are destroyed.
void DescriptionWindow::Hide() {
  ClearCardPreviews();
  gameObject()->SetActive(false);
}

void DescriptionWindow::SetScale(float scale) { transform().SetLocalScale(glm::vec3(scale, scale, 1.0f)); }

bool DescriptionWindow::IsShowingFor(const engine::Transform* followed) const {
  return gameObject()->activeSelf() && target.Get() == followed;
}

void DescriptionWindow::UpdatePos(engine::Transform* follow, const glm::vec3& followOffset) {
  glm::vec3 position;
  if (!FollowPoint(follow, followOffset, position)) return;
  // Scale before position: ClampPositionToScreen measures the window with the scale it has at that
  // moment.
  const float scale = targetIsWorldObject ? GetPerspectiveScale(follow->position() + followOffset) : 1.0f;
  transform().SetLocalScale(glm::vec3(scale));
  transform().SetPosition(ClampPositionToScreen(position));
}

// Unlike Hide, it gives up the hidden lines as well, so the next Show builds all its lines anew.
void DescriptionWindow::Clear() {
  ClearCardPreviews();
  for (auto& element : elementObjects)
    if (element) engine::Destroy(element.Get());
  for (auto& kept : keptLines_)
    if (kept.object) engine::Destroy(kept.object.Get());
  elementObjects.clear();
  shownLines_.clear();
  keptLines_.clear();
}

void DescriptionWindow::AddContent(const DescriberMessage& message) {
  if (!ElementPrefab) return;
  engine::GameObject* object = engine::Instantiate(*ElementPrefab, &transform());
  // Both lists grow together, even if the object has no DescriptionElement; ShowLines pairs them
  // by index.
  elementObjects.emplace_back(object);
  shownLines_.push_back(message);
  if (auto* element = object->GetComponent<DescriptionElement>()) element->Init(message);
}

void DescriptionWindow::ShowCardPreviews(const std::vector<std::shared_ptr<Game::Cards::Card>>& cards) {
  Describer* host = Describer::Instance();
  if (cards.empty() || !host) return;
  ClearCardPreviews();
  const float n = static_cast<float>(cards.size());
  for (size_t i = 0; i < cards.size(); ++i) {
    if (!cards[i]) continue;
    DescriptionWindowForCard* preview = host->CreateCardWindow();
    if (!preview) continue;
    preview->Show(cards[i]);
    // Centres the column on the window: with three cards the factors are 1, 0 and -1, with two 0.5
    // and -0.5. The window is a canvas object, so FollowPoint reads both offsets as shares of the
    // screen.
    preview->SetPos(&transform(), glm::vec3(cardPreviewOffsetX,
                                            cardPreviewSpacingY * ((n - 1.0f) * 0.5f - static_cast<float>(i)), 0.0f));
    cardPreviewWindows.emplace_back(preview);
  }
}

void DescriptionWindow::ClearCardPreviews() {
  for (auto& preview : cardPreviewWindows)
    if (preview) engine::Destroy(preview->gameObject());
  cardPreviewWindows.clear();
}

float DescriptionWindow::GetPerspectiveScale(const glm::vec3& worldPosition) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return 1.0f;
  const float d = glm::length(camera->transform().position() - worldPosition);
  if (d <= 0.0f) return 1.0f;
  // With the reference distance of 8 that Describer sets, a target 4 units away gives 2, which is
  // cut to 1, and one 16 away gives 0.5, or perspectiveScaleMin if that is larger. Windows shrink
  // with distance but never grow.
  return std::clamp(perspectiveReferenceDistance / d, perspectiveScaleMin, 1.0f);
}

glm::vec3 DescriptionWindow::ClampPositionToScreen(const glm::vec3& position) {
  if (!rectTransform) return position;
  const engine::ui::UIRect r = rectTransform->rect();
  const glm::vec3 worldScale = transform().lossyScale();
  const float w = std::abs(r.width) * worldScale.x, h = std::abs(r.height) * worldScale.y;
  const glm::vec2 pivot = rectTransform->pivot();
  const glm::vec2 screen = ScreenPixels();
  glm::vec3 p = position;
  // The position is that of the pivot, so the room needed on each side depends on it. For a height
  // of 200, pivot 0.5 and padding 10 on a screen 1080 high, y stays between 110 and 970.
  if (p.x < screenPadding + w * pivot.x) p.x = screenPadding + w * pivot.x;
  else if (p.x > screen.x - screenPadding - w * (1.0f - pivot.x)) p.x = screen.x - screenPadding - w * (1.0f - pivot.x);
  if (p.y < screenPadding + h * pivot.y) p.y = screenPadding + h * pivot.y;
  else if (p.y > screen.y - screenPadding - h * (1.0f - pivot.y)) p.y = screen.y - screenPadding - h * (1.0f - pivot.y);
  return p;
}

std::vector<DescriptionElement*> DescriptionWindow::Elements() const {
  std::vector<DescriptionElement*> out;
  for (const auto& object : elementObjects)
    if (object && !object->IsDestroyRequested())
      if (auto* element = object->GetComponent<DescriptionElement>()) out.push_back(element);
  return out;
}

// ---- the card window ----

void DescriptionWindowForCard::Show(std::shared_ptr<Game::Cards::Card> card) {
  if (!card) {
    engine::Log::Error("传入了无效card");
    return;
  }
  if (!group) group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
  Appear();
  Clear();
  ShowCardFront(std::move(card));
}

void DescriptionWindowForCard::SetPos(engine::Transform* followTarget, const glm::vec3& followOffset) {
  target = followTarget;
  offset = followOffset;
  UpdatePos(followTarget, followOffset);
}

// Neither scales nor clamps, unlike the text window, so a preview keeps its size and its exact
// offset from what it follows.
void DescriptionWindowForCard::UpdatePos(engine::Transform* follow, const glm::vec3& followOffset) {
  glm::vec3 position;
  if (FollowPoint(follow, followOffset, position)) transform().SetPosition(position);
}

// Keeps the card object; the next Show or Clear removes it.
void DescriptionWindowForCard::Hide() { gameObject()->SetActive(false); }

void DescriptionWindowForCard::Clear() {
  for (auto& element : elementObjects)
    if (element) engine::Destroy(element.Get());
  elementObjects.clear();
}

void DescriptionWindowForCard::ShowCardFront(std::shared_ptr<Game::Cards::Card> card) {
  if (!ElementPrefab) return;
  engine::GameObject* object = engine::Instantiate(*ElementPrefab, &transform());
  elementObjects.emplace_back(object);
  if (auto* element = object->GetComponent<DescriptionElementForCard>()) element->Init(std::move(card));
}

// Null while no card is shown, or if the element was built without a card shell.
UICardDriver* DescriptionWindowForCard::Driver() const {
  for (const auto& object : elementObjects)
    if (object && !object->IsDestroyRequested())
      if (auto* element = object->GetComponent<DescriptionElementForCard>()) return element->driver.Get();
  return nullptr;
}

}  // namespace Game::UI
