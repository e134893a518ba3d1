#include "framework/UserSetting.h"

#include "engine/Resources.h"

namespace Quillmoor {

std::shared_ptr<GameSettingSO> UserSetting::SO;
bool UserSetting::ShouldUseSwitchAnimation = false;
bool UserSetting::isCameraFixed = false;
std::vector<std::pair<int, UserSetting::CameraFixedListener>> UserSetting::OnCameraFixedChange;

void UserSetting::Init() {
  SO.reset();
  if (!engine::Resources::Exists(GameSettingSO::LoadPath)) return;
  auto loaded = GameSettingSO::Load(GameSettingSO::LoadPath);
  if (!loaded) return;
  SO = std::make_shared<GameSettingSO>(*loaded);
  isCameraFixed = SO->IsCameraFixed;
  ShouldUseSwitchAnimation = SO->ShouldUseSwitchAnimation;
}

void UserSetting::SetIsCameraFixed(bool value) {
  isCameraFixed = value;
  auto listeners = OnCameraFixedChange;
  for (auto& [id, listener] : listeners) listener(value);
}

int UserSetting::AddCameraFixedChangeListener(CameraFixedListener listener) {
  static int nextId = 0;
  OnCameraFixedChange.emplace_back(++nextId, std::move(listener));
  return nextId;
}

void UserSetting::RemoveCameraFixedChangeListener(int id) {
  std::erase_if(OnCameraFixedChange, [id](auto& entry) { return entry.first == id; });
}

}  // namespace Quillmoor
