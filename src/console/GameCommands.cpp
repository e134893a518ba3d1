/*
 * Fills the given collection with the game's commands, one row for each, and runs none of them. A
 * row ties the words typed to a static function of a holder class, and rows that begin with the
 * same word, such as the deck or sun ones, form a group under it.
 */
#include "console/GameCommands.h"

#include "console/ApplicationSetCmds.h"
#include "console/CommandCollection.h"
#include "console/GameSettingCmd.h"
#include "console/InventoryCommands.h"
#include "console/PoolStatsCmds.h"
#include "console/RunCmds.h"
#include "console/SunCommands.h"

namespace Game::ConsoleCmds {

void RegisterGameCommands(Quillmoor::SimpleConsole::CommandCollection& commands) {
  using FightTestName = BattleCmds::FightTestName;
  // The second and third strings are labels, independent of the function bound in the fourth
  // place: this row says SaveManager and ClearSave but calls RunCmds::ClearSave. Renaming a
  // function therefore leaves its label as it was.
  commands.Add("Save Clear", "SaveManager", "ClearSave", &RunCmds::ClearSave);
  commands.Add("Save Current", "RogueManager", "SaveCMd", &RunCmds::SaveCMd);
  commands.Add("LoadNewMap", "RogueManager", "LoadNewMapCommand", &RunCmds::LoadNewMapCommand, {"index"});
  commands.Add("camera fixed", "GameSettingCmd", "SetCameraIsFixed", &GameSettingCmd::SetCameraIsFixed, {"isFixed"});
  commands.Add("frame set", "ApplicationSetCmds", "SetTargetFrame", &ApplicationSetCmds::SetTargetFrame, {"frame"});
  commands.Add("deck add", "InventoryCommands", "InventoryAddCard", &InventoryCommands::InventoryAddCard, {"cardType"});
  commands.Add("deck addall", "InventoryCommands", "DeckAddAll", &InventoryCommands::DeckAddAll);
  commands.Add("deck clear", "InventoryCommands", "InventoryClear", &InventoryCommands::InventoryClear);
  commands.Add("money add", "InventoryCommands", "AddMoney", &InventoryCommands::AddMoney, {"value"});
  commands.Add("sun add", "SunCommands", "SunAdd", &SunCommands::SunAdd, {"value"});
  commands.Add("sun remove", "SunCommands", "SunRemove", &SunCommands::SunRemove, {"value"});
  commands.Add("win", "BattleCmds", "Win", &BattleCmds::Win);
  commands.Add("lose", "BattleCmds", "Lose", &BattleCmds::Lose);
  commands.Add("hand", "BattleCmds", "JoinCard", &BattleCmds::JoinCard, {"type"});
  // The inner braces pair a parameter with its default, so "draw" alone draws with a count of 1; a
  // bare name, as in the row above, has none.
  commands.Add("draw", "BattleCmds", "DrawCard", &BattleCmds::DrawCard, {{"count", 1}});
  // The lambda takes just the name, and the parameter type is spelled out as the template
  // argument.
  commands.AddCallable<FightTestName>(
      "fight", "BattleCmds", "Fight", [](FightTestName name) { BattleCmds::Fight(name); },
      {"name"});
  commands.Add("events random", "BattleCmds", "EventTest", &BattleCmds::EventTest);
  commands.Add("events open", "BattleCmds", "OpenEventById", &BattleCmds::OpenEventById, {"eventId"});
  commands.Add("item", "BattleCmds", "AddItem", &BattleCmds::AddItem, {"type"});
  commands.Add("player healthdown", "BattleCmds", "PlayerHpDown", &BattleCmds::PlayerHpDown, {"value"});
  // The default here is a text: "pool stats" alone means "pool stats both".
  commands.Add("pool stats", "PoolStatsCmds", "PoolStats", &PoolStatsCmds::PoolStats, {{"mode", "both"}});
}

}  // namespace Game::ConsoleCmds
