/*
 * Builds a registry from opponent kind to definition out of one asset folder and lends out
 * pointers into it. GetData runs Init when no registry exists, and the program reset drops it, so
 * the next lookup reads the assets again. A pointer from GetData is not to be kept across Clear or
 * a new Init.
 */
#include "events/dialogue/NPCDefineLoader.h"

#include <string>

#include "engine/Log.h"
#include "engine/ResetList.h"
#include "engine/Resources.h"

namespace Game::Dialog {

std::unique_ptr<std::map<NPCType, std::shared_ptr<const NPCDefineSO>>> NPCDefineLoader::dic_;

namespace {

// The definitions are read again on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { NPCDefineLoader::Clear(); });

// Falls back to the number for a value without a name, so the log line still tells which kind it
// was.
std::string TypeName(NPCType type) {
  const char* name = Quillmoor::EnumNames<NPCType>::Table().NameOf(type);
  return name ? name : std::to_string(static_cast<int>(type));
}

}  // namespace

void NPCDefineLoader::Init() {
  // Set before anything is read, so a folder without usable assets leaves an empty registry and
  // GetData does not list it again on each call.
  dic_ = std::make_unique<std::map<NPCType, std::shared_ptr<const NPCDefineSO>>>();
  std::string folder = DataPath;
  folder.pop_back();
  const auto paths = engine::Resources::ListFolder(folder);
  bool any = false;
  for (const auto& path : paths) {
    auto asset = Quillmoor::LoadAssetFile("NPCDefineSO", path);
    if (!asset) continue;
    auto npc = NPCDefineSO::Read(*asset);
    if (!npc) continue;
    any = true;
    if (!dic_->emplace(npc->NPCType, npc).second)
      engine::Log::Error("[NPCDefineLoader] NPCDefineSO assets contains duplicate NPCType: " + TypeName(npc->NPCType));
  }
  if (!any) engine::Log::Error(std::string("[NPCDefineLoader] cant find NPCDefineSO assets in ") + DataPath);
}

const NPCDefineSO* NPCDefineLoader::GetData(NPCType type) {
  if (!dic_) Init();
  auto it = dic_->find(type);
  if (it == dic_->end()) {
    engine::Log::Error("[NPCDefineLoader] cant find NPCDefineSo NPCType: " + TypeName(type));
    return nullptr;
  }
  return it->second.get();
}

}  // namespace Game::Dialog
