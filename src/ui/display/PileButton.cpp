#include "ui/display/PileButton.h"

#include <string>

#include "battle/CardPileDisplayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/AnimatedText.h"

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
  if (count == shown_) return;
  shown_ = count;
  // A flashing counter flashes as the pile grows or shrinks.
  if (auto* animated = text->gameObject()->GetComponent<AnimatedText>()) animated->ChangeText(std::to_string(count));
  else text->SetText(std::to_string(count));
}

}  // namespace Game::UI
