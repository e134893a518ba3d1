// The colour table of the description texts ("StrColorSetting"): which tag words
// ("skillName", "buff", "action", ...) are replaced by which colour and marks.
// Kept in authored order so that a listing shows the tags as written.
#pragma once
#include <optional>
#include <string>

#include "framework/config/OrderedDictionary.h"
#include "framework/config/RichTextSetting.h"

namespace Quillmoor {

class StrColorSettingSO {
 public:
  static constexpr const char* LoadPath = "StrColorSetting";

  std::string name = "new StrColorSetting";
  OrderedDictionary<std::string, RichTextSetting> replaceColorDic;

  static std::optional<StrColorSettingSO> Load(const std::string& resourcePath = LoadPath);
};

}  // namespace Quillmoor
