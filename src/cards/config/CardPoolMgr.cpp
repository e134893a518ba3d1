#include "cards/config/CardPoolMgr.h"

#include "engine/Log.h"
#include "engine/ResetList.h"
#include "engine/Resources.h"

namespace Game::Cards {

std::shared_ptr<const CardPoolSO> CardPoolMgr::GetConfig(CardAccess access) {
  Init();
  const auto* pool = poolDic->Find(access);
  return pool ? *pool : nullptr;
}

void CardPoolMgr::Init() {
  if (poolDic) return;
  poolDic.emplace();
  for (const auto& path : engine::Resources::ListFolder(PoolPath)) {
    auto asset = Quillmoor::LoadAssetFile("CardPoolSO", path);
    if (!asset) continue;
    auto pool = CardPoolSO::Read(*asset);
    if (!pool) continue;
    // Two pools of one access would make draws depend on file names; keep the first.
    if (!poolDic->TryAdd(pool->accessType, pool))
      engine::Log::Error("[CardPoolMgr] " + path + ": a pool for " + Quillmoor::EnumToString(pool->accessType) +
                         " already exists; first kept");
  }
}

// The card pools load again on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { CardPoolMgr::Clear(); });

}  // namespace Game::Cards
