// A text asset: the whole text of a file under the asset root ("NPCDefine/Dialog/Zombie"
// is assets/NPCDefine/Dialog/Zombie.txt), kept with its resource path so that
// whoever reads it can say where a fault lies.
#pragma once
#include <memory>
#include <string>

#include "engine/Resources.h"

namespace engine {

struct TextAsset {
  std::string path;  // resource path
  std::string text;

  // None (logged by Resources) when the asset is missing.
  static std::shared_ptr<const TextAsset> Load(const std::string& resourcePath) {
    auto text = Resources::LoadText(resourcePath);
    if (!text) return nullptr;
    return std::make_shared<const TextAsset>(TextAsset{resourcePath, std::move(*text)});
  }
};

}  // namespace engine
