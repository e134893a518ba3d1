// The dialogue of the NPC loaded last: its script parsed into keys, each with
// the variants one of which is spoken at random. The map is dropped at start-up
// and on every scene load; loading an NPC builds it again.
#pragma once
#include <memory>
#include <string>

#include "events/dialogue/DialogDSLParser.h"

namespace engine {
struct TextAsset;
}

namespace Game::Dialog {

class DialogDataBase {
 public:
  // Parses the script and replaces the whole map; false (logged) without an
  // asset or when the script yields no key at all.
  static bool InitMap(const engine::TextAsset* dialogFile);
  // A random variant of the key (from the dialogue's own generator, never the
  // shared one): the map's own object, so a change to it stays.
  // None for a key without variants; none and an error with no map.
  static OponentSpeakSequence* Get(const std::string& key);
  static void Clear() { dialogMap_.reset(); }
  static bool IsLoaded() { return dialogMap_ != nullptr; }
  static const DialogMap* Map() { return dialogMap_.get(); }

 private:
  static std::unique_ptr<DialogMap> dialogMap_;
};

}  // namespace Game::Dialog
