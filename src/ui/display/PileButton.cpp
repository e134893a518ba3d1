/*
 * Opens the target pile's card display on a click and keeps the count label in step with that pile
 * by polling it in Update.
 */
#include "ui/display/PileButton.h"

#include <string>

#include "battle/CardPileDisplayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game::UI {

void PileButton::Start() {
  auto* button = gameObject()->GetComponent<engine::ui::Button>();
  if (!button) {
    engine::Log::Error("[PileButton] needs a button on " + gameObject()->name());
    return;
  }
  engine::Ref<PileButton> live(this);
  button->onClick.AddListener(
      [live] {
        if (live)
          if (auto* pile = live->target.Get()) pile->DisplayCardsUI();
      },
      this);
}

void PileButton::Update() {
  auto* pile = target.Get();
  auto* text = Text_CardsCount.Get();
  if (!pile || !text) return;
  const int count = pile->CardsCount();
  // The label is written only when the count differs from the last one shown, sparing unchanged
  // frames the string.
  if (count == shown_) return;
  shown_ = count;
  text->SetText(std::to_string(count));
}

}  // namespace Game::UI
