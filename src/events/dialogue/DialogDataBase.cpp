#include "events/dialogue/DialogDataBase.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ResetList.h"
#include "engine/TextAsset.h"
#include "framework/SceneResetOrder.h"

namespace Game::Dialog {

std::unique_ptr<DialogMap> DialogDataBase::dialogMap_;

namespace {

// The next scene parses the dialogue scripts afresh.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Scene, Quillmoor::SceneResetOrder::DialogueMap,
                                      [] { DialogDataBase::Clear(); });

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
  return &variants[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(variants.size())))];
}

}  // namespace Game::Dialog
