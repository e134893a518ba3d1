// Console commands on the battle's sun.
#pragma once

namespace Game::ConsoleCmds {

class SunCommands {
 public:
  // "sun add" / "sun remove": change the battle's sun by the value.
  static void SunAdd(int value);
  static void SunRemove(int value);
};

}  // namespace Game::ConsoleCmds
