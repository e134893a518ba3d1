// The card objects as templates: "Card" (the world card: its driver and drag receiver on the root,
// and the view with badges, texts, icon strip, outlines and death timeline),
// "UI_Card" (the canvas card with its driver, button and view) and
// "CardEffect/ArmorEffect".
#pragma once

namespace engine {
class GameObject;
struct Template;
}  // namespace engine

namespace Game::Cards {

class CardView;

class CardTemplates {
 public:
  static constexpr const char* CardPath = "Card";
  static constexpr const char* UICardPath = "UI_Card";
  static constexpr const char* DisplayCardPath = "CardForDisplay";
  static constexpr const char* ArmorEffectPath = "CardEffect/ArmorEffect";
  // The sprite shader of card parts: the unlit one plus the epic shimmer ("_EffectIntensity").
  static constexpr const char* CardShader = "CardSprite";
  // The font size of a world card's numbers, in its canvas's units (a hundredth of the card's 1.08 width).
  static constexpr float CardNumberFontSize = 28.0f;

  // Registers the three templates and the card shader.
  static void Register();

  static void BuildCard(engine::GameObject& root);
  static void BuildUICard(engine::GameObject& root);
  static void BuildDisplayCard(engine::GameObject& root);
  // The world view with its badges, texts, icon strip, outlines and death timeline.
  static CardView* BuildCardView(engine::GameObject& parent);
  static void BuildArmorEffect(engine::GameObject& root);
  // The icons of the two strips; not registered, the strips hold them.
  static const engine::Template& WorldIconTemplate();
  static const engine::Template& UIIconTemplate();
};

}  // namespace Game::Cards
