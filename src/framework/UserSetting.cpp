/*
 * Holds the settings in static members and announces changes in two ways. A camera change calls
 * the listeners registered by id, while the boss effect switch goes out as an event. Init fills
 * the values from storage and the asset, and ResetToDefaults puts them back without calling or
 * removing a listener.
 */
#include "framework/UserSetting.h"

#include "engine/ResetList.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "framework/event/EventMgr.h"

namespace Quillmoor {

std::shared_ptr<GameSettingSO> UserSetting::SO;
bool UserSetting::ShouldUseSwitchAnimation = false;
bool UserSetting::isCameraFixed = false;
std::vector<std::pair<int, UserSetting::CameraFixedListener>> UserSetting::OnCameraFixedChange;

void UserSetting::Init() {
  SO.reset();
  // Comes before the asset checks, so the stored switch applies even when the asset is missing.
  ApplyBossScreenEffect(engine::SettingsStore::GetInt(BossScreenEffectKey, 0) == 0);
  if (!engine::Resources::Exists(GameSettingSO::LoadPath)) return;
  auto loaded = GameSettingSO::Load(GameSettingSO::LoadPath);
  if (!loaded) return;
  SO = std::make_shared<GameSettingSO>(*loaded);
  isCameraFixed = SO->IsCameraFixed;
  ShouldUseSwitchAnimation = SO->ShouldUseSwitchAnimation;
}

void UserSetting::ResetToDefaults() {
  SO.reset();
  ShouldUseSwitchAnimation = false;
  isCameraFixed = false;
  bossScreenEffectEnabled = true;
  viewSwitchEnabled = true;
  useMobileClickType = false;
  needFlipCard = true;
}

void UserSetting::SetIsCameraFixed(bool value) {
  isCameraFixed = value;
  // Iterates over a copy, so a listener may add or remove entries during the calls. One removed in
  // this round can still be called once.
  auto listeners = OnCameraFixedChange;
  for (auto& [id, listener] : listeners) listener(value);
}

void UserSetting::SetBossScreenEffectEnabled(bool value) {
  engine::SettingsStore::SetInt(BossScreenEffectKey, value ? 0 : 1);
  engine::SettingsStore::Save();
  ApplyBossScreenEffect(value);
}

void UserSetting::ApplyBossScreenEffect(bool value) {
  bossScreenEffectEnabled = value;
  Event::EventMgr::Trigger<BossScreenEffectApplied>();
}

int UserSetting::AddCameraFixedChangeListener(CameraFixedListener listener) {
  static int nextId = 0;
  // Ids start at 1, so 0 never matches an entry.
  OnCameraFixedChange.emplace_back(++nextId, std::move(listener));
  return nextId;
}

void UserSetting::RemoveCameraFixedChangeListener(int id) {
  std::erase_if(OnCameraFixedChange, [id](auto& entry) { return entry.first == id; });
}

// The settings as before Init, on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { UserSetting::ResetToDefaults(); });

}  // namespace Quillmoor
