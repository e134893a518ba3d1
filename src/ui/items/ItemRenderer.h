// The item bar: a column of the owned items at the screen's left, under the
// run's counters, in the battle and on the map alike. A new item is first shown
// large in the middle of the screen and then flies to its place; the column is
// laid out again now and over the next two frames, once the new button's size
// has settled. While enabled it is the item list's bar; it also follows the
// run's player, so items restored before it woke still get their buttons.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "cards/ItemType.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"
#include "items/IItemBar.h"

namespace engine {
class GameObject;
struct Template;
}  // namespace engine
namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui
namespace Game::Rogue {
class Player;
}

namespace Game::UI {

class CustomVerticalLayoutGroup;
class ItemButton;

class ItemRenderer : public engine::Behaviour, public Game::ITEM::IItemBar {
 public:
  static constexpr const char* ButtonTemplate = "UI/ItemButton";
  static constexpr float ButtonSize = 72.0f;

  const engine::Template* itemButtonPrefab = nullptr;
  engine::Ref<engine::ui::RectTransform> itemContentParent;
  bool playFlyInAnimation = true;
  engine::Ref<engine::ui::RectTransform> flyRoot;
  float centerShowDuration = 0.25f;
  float flyDuration = 0.45f;
  float centerShowScale = 1.2f;
  engine::tween::Ease flyEase = engine::tween::Ease::OutCubic;
  bool disableAnimationOnLoad = true;  // kept for the scene's authoring; nothing reads it

  // One button per owned item type: a player owns at most one item of a type.
  std::map<Game::ITEM::ItemType, engine::Ref<ItemButton>> buttonDic;
  engine::Ref<CustomVerticalLayoutGroup> customLayoutGroup;
  bool isLoadingComplete = false;

  // The bar on a canvas of its own under `root`, with its button template.
  static ItemRenderer* Build(engine::GameObject& root);
  static void RegisterTemplates();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void AddItem(Game::ITEM::PassiveItem& item) override;
  void RemoveItem(Game::ITEM::PassiveItem& item) override;
  engine::Routine Render(std::vector<std::shared_ptr<Game::ITEM::PassiveItem>> items);
  void Clear();
  void PlayBatchAppearAnimation();
  void RequestLayoutRefresh();

  ItemButton* ButtonOf(Game::ITEM::ItemType type) const;
  bool IsFlying() const { return flying_ > 0; }

 private:
  ItemButton* CreateButton(const Game::ITEM::PassiveItem& item);
  engine::Routine FlyIn(std::shared_ptr<Game::ITEM::PassiveItem> item);
  engine::Routine DeferredLayoutRefresh();
  void RefreshLayoutNow();
  engine::ui::Canvas* RootCanvas();
  void FollowRunPlayer();

  engine::Ref<engine::ui::Canvas> rootCanvas_;
  engine::Coroutine pendingLayoutRefresh;
  bool hasPendingRefresh_ = false;
  const Game::Rogue::Player* bound_ = nullptr;
  int flying_ = 0;
};

}  // namespace Game::UI
