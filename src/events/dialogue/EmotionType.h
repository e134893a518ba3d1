// The face a sentence is spoken with. Scripts name it in a tag ("[laugh]"); the
// opponent carries it with the sentence and shows nothing for it yet.
#pragma once
#include "framework/config/EnumNames.h"

namespace Game::Dialog {

enum class EmotionType : int { normal = 0, normal2 = 1, smile = 2, laugh = 3 };

}  // namespace Game::Dialog

template <>
struct Quillmoor::EnumNames<Game::Dialog::EmotionType> {
  static const EnumNameTable<Game::Dialog::EmotionType>& Table() {
    using Game::Dialog::EmotionType;
    static const EnumNameTable<EmotionType> table{{EmotionType::normal, "normal"},
                                                  {EmotionType::normal2, "normal2"},
                                                  {EmotionType::smile, "smile"},
                                                  {EmotionType::laugh, "laugh"}};
    return table;
  }
};
