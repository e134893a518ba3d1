// The boss screen effect over the interface: while on, every screen canvas is
// drawn in greys. A persistent object made on first use carries it; it draws
// after every canvas and turns what they submitted that frame to grey. It stays
// off while the player has forbidden the boss screen effect, and every scene
// load switches it off. The boss reaches it as the IScreenGreyOverlay service.
#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
struct DrawItem;
}  // namespace engine

namespace Game::UI {

class UIRtGrayscaleOverlay : public engine::Behaviour {
 public:
  // The unlit shader's float that turns its result to grey.
  static constexpr const char* GrayscaleProperty = "_Grayscale";
  // Above every canvas's sorting order.
  static constexpr int DrawOrder = 32767;

  // On only while the boss screen effect setting allows it.
  static void SetEnabled(bool enabled);
  // Switches an existing overlay off; makes none.
  static void ResetState();
  // Offers SetEnabled as the boss's grey overlay service; once at start-up.
  static void RegisterService();
  static bool IsEnabled();
  static UIRtGrayscaleOverlay* Instance() { return instance.Get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(bool on);
  void Grey(std::vector<engine::DrawItem>& items);

  static inline engine::Ref<UIRtGrayscaleOverlay> instance;
  bool isEnabledOverlay = false;
  int drawerId_ = 0;
};

}  // namespace Game::UI
