// The floating combat texts over cards: damage, armour, heals, buff layers won
// or lost, short effect words. Requests queue per target: the texts over one
// card start 0.2 s apart so they never cover each other, texts over different
// cards run side by side. Each text is a pooled canvas element (BuffUIElement)
// standing over a world point; it shows a coloured text, or a buff change
// (signed number and buff name in the good or bad colour, the buff's icon
// popping beside it), and moves by one of the three animations of
// FloatTextUtils. Gameplay never waits for them. The card code reaches it
// through IFloatTextService.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "cards/IFloatTextService.h"
#include "cards/describe/IDescriber.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/Color.h"
#include "framework/BaseMonoManager.h"

namespace engine {
class GameObject;
class Transform;
struct Template;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Game::UI {

class BuffUIElement;
// Moves and fades an element, then hands it back to the pool.
using FloatTextAnimation = std::function<engine::Routine(BuffUIElement*)>;

class FloatTextUtils {
 public:
  static engine::Routine Anim_TextUp(BuffUIElement* element);
  static engine::Routine Anim_TextDown(BuffUIElement* element);
  static engine::Routine Anim_TextWaveUp(BuffUIElement* element);
  static FloatTextAnimation Of(Game::Cards::FloatTextAnim anim);
  // Whole numbers from -range up to range - 1 on each axis.
  static glm::vec2 RandomAddtionPos(int rangeX, int rangeY);
  // The point of the world position's screen point in the rectangle's parent.
  static glm::vec2 GetTargetAnchoredPos(engine::ui::RectTransform* rect, const glm::vec3& worldPos);
};

class BuffUIElement : public engine::Behaviour {
 public:
  static inline const engine::Color goodColor{0x94 / 255.0f, 1.0f, 0x2a / 255.0f, 1.0f};
  static inline const engine::Color badColor{1.0f, 0x71 / 255.0f, 0x71 / 255.0f, 1.0f};

  engine::Ref<engine::ui::Text> text;
  // A dark copy just behind the text, so it reads over the lawn.
  engine::Ref<engine::ui::Text> shadow;
  engine::Ref<engine::ui::Image> icon;
  Game::Cards::Buff::CardBuff* targetBuff = nullptr;
  int delta = 0;
  glm::vec3 trackedWorldPos{0.0f};
  bool shouldUpdatePosition = false;
  engine::Ref<engine::ui::RectTransform> selfRect;
  engine::Ref<engine::ui::RectTransform> parentRect;

  engine::ui::Text* Text() const { return text.Get(); }
  engine::ui::RectTransform* TextRect() const;
  // Sets the text and its shadow alike.
  void SetTextAlpha(float alpha);

  void Awake() override;
  void LateUpdate() override;

  void Init(const glm::vec3& worldPos, Game::Cards::Buff::CardBuff* buff, int change, const FloatTextAnimation& anim);
  void Init(const glm::vec3& worldPos, const std::string& content, const engine::Color& color,
            const FloatTextAnimation& anim);
  void ResetState();
  void SetScreenPositionFromWorld(const glm::vec3& worldPos);
  engine::Routine HandleText(FloatTextAnimation anim);
  engine::Routine HandleIcon();
  // Whether the change is good for the card: a buff gaining (or keeping) layers, a debuff losing them.
  static bool IsGoodChange(bool isDebuff, int change) { return isDebuff ? change < 0 : change >= 0; }
  static std::string BuffDeltaText(int change, const std::string& buffName);
};

class FloatTextUI : public Quillmoor::BaseMonoManager<FloatTextUI>, public Game::Cards::IFloatTextService {
 public:
  static constexpr int DefaultQueueKey = 0;
  static constexpr float TextSequenceInterval = 0.2f;
  static constexpr const char* ElementTemplate = "UI/FloatText";

  const engine::Template* elementPrefab = nullptr;
  int initialPoolSize = 10;
  std::deque<engine::Ref<BuffUIElement>> elementPool;

  // A host on a screen canvas of its own under `parent`.
  static FloatTextUI* CreateOnCanvas(engine::Transform& parent);
  static void RegisterTemplates();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // IFloatTextService: texts over a target, read when their turn comes.
  void DisplaySingleText(engine::Transform* target, const std::string& content, const std::string& colorStr,
                         Game::Cards::FloatTextAnim anim = Game::Cards::FloatTextAnim::TextUp) override;
  void DisplayBuffDelta(engine::Transform* target, Game::Cards::Buff::CardBuff* buff, int delta,
                        Game::Cards::FloatTextAnim anim) override;

  void DisplaySingleText(engine::Transform* target, const std::string& content, const std::string& colorStr,
                         FloatTextAnimation anim);
  void DisplaySingleText(const glm::vec3& worldPos, const std::string& content, const std::string& colorStr,
                         FloatTextAnimation anim = FloatTextUtils::Anim_TextUp);
  void DisplayBuffDelta(engine::Transform* target, Game::Cards::Buff::CardBuff* buff, int delta,
                        FloatTextAnimation anim);
  // A change of 0 at a bare position shows nothing.
  void DisplayBuffDelta(const glm::vec3& worldPos, Game::Cards::Buff::CardBuff* buff, int delta,
                        FloatTextAnimation anim);

  BuffUIElement* Display(const glm::vec3& worldPos, const std::string& content, const engine::Color& color,
                         const FloatTextAnimation& anim);
  BuffUIElement* Display(const glm::vec3& worldPos, Game::Cards::Buff::CardBuff* buff, int delta,
                         const FloatTextAnimation& anim);
  void Recycle(BuffUIElement* element);

  // Elements showing now (tests and screenshots look at them).
  std::vector<BuffUIElement*> ShownElements() const;
  int PooledCount() const { return static_cast<int>(elementPool.size()); }

 private:
  // One owner's texts: each runs in its turn, the next 0.2 s later, on a
  // routine that lives only while the queue has texts.
  struct Queue {
    Game::UI::TransformRef owner;
    std::deque<std::function<void()>> commands;
    bool running = false;
    double readyAt = 0.0;  // game time the next text of this queue may start
  };
  Queue& GetOrCreateSequence(const engine::Transform* owner);
  engine::Routine RunQueue(const engine::Transform* key);
  void Enqueue(engine::Transform* owner, std::function<void()> command);
  BuffUIElement* CreateElement();
  BuffUIElement* GetElement();
  void PrewarmPool();

  std::unordered_map<const engine::Transform*, Queue> sequenceMap;
  std::vector<engine::Ref<BuffUIElement>> all_;
};

}  // namespace Game::UI
