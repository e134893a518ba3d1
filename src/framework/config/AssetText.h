// The two halves of LoadAssetFile, for a reader that looks at an asset's text
// before it parses it (to tell whether it read the same text before).
#pragma once
#include <optional>
#include <string>

#include "framework/config/AssetReader.h"

namespace Quillmoor {

// The text of the asset's file, reporting nothing; none when there is no readable file.
std::optional<std::string> ReadAssetText(const std::string& resourcePath);
// The asset parsed from its text; none after reporting as LoadAssetFile does.
std::optional<AssetFile> ParseAssetText(const std::string& owner, const std::string& resourcePath,
                                        const std::string& text);

}  // namespace Quillmoor
