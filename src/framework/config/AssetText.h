// The second half of LoadAssetFile, for a reader that reads an asset's text
// itself and looks at it before it parses it (to tell whether it read the same
// text before).
#pragma once
#include <optional>
#include <string>

#include "framework/config/AssetReader.h"

namespace Quillmoor {

// The asset parsed from its text; none after reporting as LoadAssetFile does.
std::optional<AssetFile> ParseAssetText(const std::string& owner, const std::string& resourcePath,
                                        const std::string& text);

}  // namespace Quillmoor
