#include "events/dialogue/DialogDataBase.h"

#include <random>

#include "engine/Log.h"
#include "engine/ResetList.h"
#include "engine/TextAsset.h"
#include "framework/SceneResetOrder.h"

namespace Game::Dialog {

std::unique_ptr<DialogMap> DialogDataBase::dialogMap_;

namespace {

// Which variant is spoken draws from a generator of its own: the shared one
// decides the run's content (waves, rewards, the map), and what the opponent
// happens to say must not change what the player meets next.
constexpr std::uint32_t kVariantSeed = 8104;
std::mt19937& VariantRandom() {
  static std::mt19937 generator(kVariantSeed);
  return generator;
}

// The next scene parses the dialogue scripts afresh.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene, Quillmoor::SceneResetOrder::DialogueMap,
                                      [] { DialogDataBase::Clear(); });
// A fresh start says the same things in the same order.
const engine::ResetList::Entry kResetRandom(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                            [] { VariantRandom().seed(kVariantSeed); });

}  // namespace

bool DialogDataBase::InitMap(const engine::TextAsset* dialogFile) {
  if (!dialogFile) {
    engine::Log::Error("[DialogDataBase] 加载对话内容失败，请检索路径是否正确");
    return false;
  }
  dialogMap_ = std::make_unique<DialogMap>(DialogDSLParser::Parse(dialogFile->text, dialogFile->path));
  if (dialogMap_->empty()) {
    engine::Log::Error("[DialogDataBase] dialogMap解析失败");
    return false;
  }
  return true;
}

OponentSpeakSequence* DialogDataBase::Get(const std::string& key) {
  if (!dialogMap_) {
    engine::Log::Error("[DialogDataBase] dialogMap is not initialized");
    return nullptr;
  }
  auto it = dialogMap_->find(key);
  if (it == dialogMap_->end() || it->second.empty()) return nullptr;
  auto& variants = it->second;
  std::uniform_int_distribution<std::size_t> pick(0, variants.size() - 1);
  return &variants[pick(VariantRandom())];
}

}  // namespace Game::Dialog
