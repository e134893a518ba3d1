#include "framework/cmd/CmdEventCenter.h"

#include "engine/Log.h"

namespace Quillmoor::Cmd {
namespace {

std::map<std::string, std::vector<std::function<void()>>>& WaitMap() {
  static std::map<std::string, std::vector<std::function<void()>>> waitMap;
  return waitMap;
}

}  // namespace

void CmdEventCenter::Wait(const std::string& key, std::function<void()> onTriggered) {
  WaitMap()[key].push_back(std::move(onTriggered));
}

void CmdEventCenter::Trigger(const std::string& key) {
  engine::Log::Info("trigger:" + key);
  auto it = WaitMap().find(key);
  if (it == WaitMap().end()) return;
  // Taken out first: the key's waits are one-shot, and a callback may wait again.
  auto callbacks = std::move(it->second);
  WaitMap().erase(it);
  for (auto& callback : callbacks)
    if (callback) callback();
}

void CmdEventCenter::Clear() { WaitMap().clear(); }
size_t CmdEventCenter::KeyCount() { return WaitMap().size(); }

}  // namespace Quillmoor::Cmd
