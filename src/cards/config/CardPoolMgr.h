// The card pools of the run by access, loaded from "RoguePool/CardPool" on the
// first request and kept. Pools name their cards, so the registry must be loaded
// first.
#pragma once
#include <memory>
#include <optional>

#include "cards/CardAccess.h"
#include "cards/config/CardPoolSO.h"
#include "framework/config/OrderedDictionary.h"

namespace Game::Cards {

class CardPoolMgr {
 public:
  static constexpr const char* PoolPath = "RoguePool/CardPool";

  static inline std::optional<Quillmoor::OrderedDictionary<CardAccess, std::shared_ptr<const CardPoolSO>>> poolDic;

  // The pool of that access, or none; the first call loads the pools.
  static std::shared_ptr<const CardPoolSO> GetConfig(CardAccess access);
  static void Init();
  // Forgets the pools so that the next request loads them again.
  static void Clear() { poolDic.reset(); }
};

}  // namespace Game::Cards
