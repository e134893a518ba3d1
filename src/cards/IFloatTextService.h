// The floating combat texts as the card code asks for them. The text service
// belongs to the user interface, far above the cards, so the card driver reaches
// it through this interface, which the interface's text manager registers as a
// service while it is enabled; without one the texts are skipped.
#pragma once
#include <string>

namespace engine {
class Transform;
}

namespace Game::Cards {

namespace Buff {
class CardBuff;
}

// How a text moves while it fades: up for gains and hits, down for losses, or
// rising in a swaying line.
enum class FloatTextAnim { TextUp, TextDown, TextWaveUp };

class IFloatTextService {
 public:
  virtual ~IFloatTextService() = default;

  virtual void DisplaySingleText(engine::Transform* target, const std::string& content, const std::string& colorStr,
                                 FloatTextAnim anim = FloatTextAnim::TextUp) = 0;
  virtual void DisplayBuffDelta(engine::Transform* target, Buff::CardBuff* buff, int delta, FloatTextAnim anim) = 0;
};

}  // namespace Game::Cards
