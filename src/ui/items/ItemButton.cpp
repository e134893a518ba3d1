/*
 * Shows one passive item and reacts to its events. Init copies the item, records the icon's
 * resting colours and subscribes to the trigger and counter events, which lead to
 * PlayTriggerHighlight and UpdateText. Unbind removes those subscriptions before another Init and
 * on destruction. GetMessage builds the tooltip lines from the copied item.
 */
#include "ui/items/ItemButton.h"

#include <string>

#include "cards/describe/DescriberMessageUtils.h"
#include "cards/view/CardViewUtils.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "items/PassiveItem.h"
#include "ui/widgets/CustomImage.h"

namespace Game::UI {
namespace {

namespace tw = engine::tween;

glm::vec4 Vec(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

// The icon is held by a checked reference: once it is gone, the getter answers white and the
// setter does nothing.
tw::TweenPtr IconColourTo(engine::Ref<CustomImage> icon, const engine::Color& colour, float duration) {
  return tw::To(
             [icon] { return icon ? Vec(icon->color()) : glm::vec4(1.0f); },
             [icon](const glm::vec4& c) {
               if (icon) icon->SetColor(engine::Color(c.x, c.y, c.z, c.w));
             },
             Vec(colour), duration)
      ->shared_from_this();
}

}  // namespace

void ItemButton::Init(const Game::ITEM::PassiveItem& item) {
  // Must run before targetItem is replaced, because the stored ids belong to the former item's
  // events.
  Unbind();
  targetItem = item.Clone();
  if (CustomImage* icon = Icon.Get()) {
    icon->SetSprite(Game::Cards::CardViewUtils::LoadSprite(item.Icon, 100.0f));
    // The resting colour that each flash starts from and returns to.
    iconBaseColor = icon->color();
    // Materials without this property skip the glow and keep just the colour and scale flash.
    canTweenEmission = icon->HasMaterialProperty(emissionPropertyName);
    if (canTweenEmission) emissionBaseColor = icon->GetMaterialColor(emissionPropertyName);
  } else {
    iconBaseColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    canTweenEmission = false;
  }
  engine::Ref<ItemButton> live(this);
  if (item.TriggerEffectEvent)
    triggerId_ = item.TriggerEffectEvent->Add([live] {
      if (live) live->PlayTriggerHighlight();
    });
  if (engine::ui::Text* label = text.Get()) {
    // Without a box the label itself is switched. Items that show no counter get it hidden and are
    // not subscribed to counter changes.
    engine::GameObject* shown = counterBox ? counterBox.Get() : label->gameObject();
    shown->SetActive(item.IsShowCounter);
    if (item.IsShowCounter) {
      // A bar made again mid-run shows where the count stands, not the template's text.
      if (item.Counter() != 0) UpdateText(item.Counter());
      if (item.UpdateCounterEvent)
        counterId_ = item.UpdateCounterEvent->Add([live](int value) {
          if (live) live->UpdateText(value);
        });
    }
  }
}

void ItemButton::UpdateText(int newValue) {
  if (engine::ui::Text* label = text.Get()) label->SetText(std::to_string(newValue));
}

void ItemButton::PlayTriggerHighlight() {
  CustomImage* icon = Icon.Get();
  if (!icon) return;
  // A trigger during a flash starts over from resting scale and colour; otherwise quick repeats
  // would begin from a half-grown, half-lit icon.
  if (highlightTween) highlightTween->Kill();
  engine::Transform& t = icon->transform();
  t.SetLocalScale(glm::vec3(1.0f));
  icon->SetColor(iconBaseColor);
  engine::Ref<CustomImage> live(icon);
  auto sequence = tw::MakeSequence();
  // With highlightDuration 0.3 the colour takes 0.105 s to highlightColor and 0.195 s back, and
  // the scale 0.135 s up and 0.165 s down.
  sequence->Append(IconColourTo(live, highlightColor, 0.35f * highlightDuration));
  sequence->Join(tw::ScaleTo(t, highlightScale, 0.45f * highlightDuration)->SetEase(tw::Ease::OutBack).shared_from_this());
  sequence->Append(IconColourTo(live, iconBaseColor, 0.65f * highlightDuration));
  sequence->Join(tw::ScaleTo(t, 1.0f, 0.55f * highlightDuration)->SetEase(tw::Ease::OutQuad).shared_from_this());
  sequence->LinkTo(icon);
  highlightTween = sequence;
  if (canTweenEmission) {
    if (emissionTween_) emissionTween_->Kill();
    // A sequence of its own, so that its pause does not hold up the colour and scale. The 0.3 s
    // pause does not follow highlightDuration: by default the glow lasts 0.105 + 0.3 + 0.195 = 0.6
    // s.
    auto glow = tw::MakeSequence();
    glow->Append(icon->DOShaderColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f), emissionPropertyName, 0.35f * highlightDuration));
    glow->AppendInterval(0.3f);
    glow->Append(icon->DOShaderColor(emissionBaseColor, emissionPropertyName, 0.65f * highlightDuration));
    glow->LinkTo(icon);
    emissionTween_ = glow;
  }
}

// Gives no message before Init. The name comes first, and the same seen set goes to both calls, so
// the description's lines are checked against the name as well.
std::optional<std::vector<DescriberMessage>> ItemButton::GetMessage() {
  if (!targetItem) return std::nullopt;
  DescriberMessageUtils::MessageList lines;
  DescriberMessageUtils::ContentSet seen;
  DescriberMessageUtils::AddWithoutRepeat(lines, DescriberMessage(targetItem->GetRichTextName()), &seen);
  DescriberMessageUtils::AddDescriptionWithSkillReference(lines, targetItem->Description, &seen, DescriptionColor,
                                                          DescriptionAlpha);
  return lines;
}

void ItemButton::Unbind() {
  if (targetItem) {
    // Zero means not subscribed. The ids came from the source item's events, and removing them
    // through the copy works because both share those events.
    if (targetItem->TriggerEffectEvent && triggerId_) targetItem->TriggerEffectEvent->Remove(triggerId_);
    if (targetItem->UpdateCounterEvent && counterId_) targetItem->UpdateCounterEvent->Remove(counterId_);
  }
  triggerId_ = counterId_ = 0;
}

void ItemButton::OnDestroy() {
  // The shared events can outlive the button, so its listeners are taken off here; the tweens are
  // stopped because they act on the icon.
  Unbind();
  if (highlightTween) highlightTween->Kill();
  if (emissionTween_) emissionTween_->Kill();
  highlightTween.reset();
  emissionTween_.reset();
}

}  // namespace Game::UI
