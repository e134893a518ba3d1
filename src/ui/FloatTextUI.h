// The floating combat texts over cards: damage, armour lost, heals, armour
// gained and buff changes. Texts of one owner queue and follow one another 0.2 s
// apart so they never cover each other; each rises (or sinks) above its owner in
// its colour while it fades, then goes. The card code reaches it through
// IFloatTextService. Kept small: one world text per entry, sized by the
// "<size=N%>" tag, other rich-text tags dropped.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "cards/IFloatTextService.h"
#include "engine/GameObject.h"
#include "engine/render/Color.h"
#include "framework/BaseMonoManager.h"

namespace engine {
class TextRenderer;
}

namespace Game::UI {

class FloatTextUI : public Quillmoor::BaseMonoManager<FloatTextUI>, public Game::Cards::IFloatTextService {
 public:
  // The IFloatTextService service while enabled.
  void OnEnable() override;
  void OnDisable() override;

  static constexpr float Interval = 0.2f;
  static constexpr float LifeSeconds = 0.9f;
  static constexpr float Travel = 0.5f;
  static constexpr float StartHeight = 0.6f;
  static constexpr int BaseFontSize = 44;
  static constexpr float PixelsPerUnit = 130.0f;
  // A dark rim so green and red numbers read over the lawn.
  static constexpr int OutlinePixels = 3;

  void DisplaySingleText(engine::Transform* target, const std::string& content, const std::string& colorStr,
                         Game::Cards::FloatTextAnim anim = Game::Cards::FloatTextAnim::TextUp) override;
  void DisplayBuffDelta(engine::Transform* target, Game::Cards::Buff::CardBuff* buff, int delta,
                        Game::Cards::FloatTextAnim anim) override;

  // Texts now on screen, oldest first (tests and the screenshot look at them).
  std::vector<engine::TextRenderer*> ShownTexts() const;

  void Update() override;

  // "<size=150%>3</size>" → ("3", 1.5); tags other than size are dropped.
  static std::string PlainText(const std::string& content, float& sizeFactor);

 private:
  struct Entry {
    std::string content;
    engine::Color color;
    Game::Cards::FloatTextAnim anim;
  };
  struct OwnerQueue {
    engine::Ref<engine::GameObject> owner;
    std::deque<Entry> entries;
    double nextTime = 0.0;
  };

  void Enqueue(engine::Transform* target, Entry entry);
  void Pump(OwnerQueue& queue);
  void Show(engine::GameObject& owner, const Entry& entry);
  static void Animate(engine::GameObject& text, glm::vec3 start, float direction, engine::Color color);

  std::vector<OwnerQueue> queues_;
  std::vector<engine::Ref<engine::TextRenderer>> shown_;
};

}  // namespace Game::UI
