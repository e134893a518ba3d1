// A small command set for the console's own tests, named like the game's
// commands so the proposals can be checked against known rankings: every call
// is recorded as its words and its parsed values.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/CardType.h"
#include "console/CommandCollection.h"
#include "framework/config/EnumNames.h"

namespace consoletests {

// A static inside an inline function is one object for the whole program, so the test files that
// include this header share the list. It also outlives a test, so fixtures clear it in SetUp.
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// The handlers write down the value they received, not the text that was typed, so a record shows
// the result of parsing: "hand 6" is recorded as "hand PeaShooter".
struct TestCmds {
  static void Record(const std::string& call) { Calls().push_back(call); }
  static void SaveClear() { Record("Save Clear"); }
  static void SaveCurrent() { Record("Save Current"); }
  static void LoadNewMap(int index) { Record("LoadNewMap " + std::to_string(index)); }
  // Written as a word, so that "1" and "TRUE" leave the same record.
  static void CameraFixed(bool isFixed) { Record(std::string("camera fixed ") + (isFixed ? "true" : "false")); }
  static void DeckAdd(Game::Cards::CardType type) { Record("deck add " + Quillmoor::EnumToString(type)); }
  static void DeckAddAll() { Record("deck addall"); }
  static void DeckClear() { Record("deck clear"); }
  static void MoneyAdd(int value) { Record("money add " + std::to_string(value)); }
  static void Win() { Record("win"); }
  static void Hand(Game::Cards::CardType type) { Record("hand " + Quillmoor::EnumToString(type)); }
  static void Draw(int count) { Record("draw " + std::to_string(count)); }
  static void OpenEvent(const std::string& id) { Record("events open " + id); }
  // std::to_string prints a float with six decimals, so 1.5 is recorded as "1.500000".
  static void Scale(float value) { Record("scale set " + std::to_string(value)); }
  static void PoolStats(const std::string& mode) { Record("pool stats " + mode); }
  // Throws before anything is recorded, so a failing command leaves no trace in Calls().
  static void Boom() { throw std::runtime_error("kaboom"); }
};

// Into the shared collection, so the console window (over the shared machine)
// sees them; registering again replaces each entry in place.
inline void RegisterTestCommands(Quillmoor::SimpleConsole::CommandCollection& c) {
  // The arguments are the typed words, a type name, a method name, the handler and its parameters.
  // Lookups and hint keys use the two names, not the handler's C++ name: "events open" has the key
  // "BattleCmds.OpenEventById:0".
  c.Add("Save Clear", "SaveManager", "ClearSave", &TestCmds::SaveClear);
  c.Add("Save Current", "RogueManager", "SaveCMd", &TestCmds::SaveCurrent);
  c.Add("LoadNewMap", "RogueManager", "LoadNewMapCommand", &TestCmds::LoadNewMap, {"index"});
  c.Add("camera fixed", "GameSettingCmd", "SetCameraIsFixed", &TestCmds::CameraFixed, {"isFixed"});
  c.Add("deck add", "InventoryCommands", "InventoryAddCard", &TestCmds::DeckAdd, {"cardType"});
  c.Add("deck addall", "InventoryCommands", "DeckAddAll", &TestCmds::DeckAddAll);
  c.Add("deck clear", "InventoryCommands", "InventoryClear", &TestCmds::DeckClear);
  c.Add("money add", "InventoryCommands", "AddMoney", &TestCmds::MoneyAdd, {"value"});
  c.Add("win", "BattleCmds", "Win", &TestCmds::Win);
  c.Add("hand", "BattleCmds", "JoinCard", &TestCmds::Hand, {"type"});
  // The inner braces pair the name with a default, which makes the parameter optional: a bare
  // "draw" passes 1. A name alone, as in "money add", makes it required.
  c.Add("draw", "BattleCmds", "DrawCard", &TestCmds::Draw, {{"count", 1}});
  c.Add("events open", "BattleCmds", "OpenEventById", &TestCmds::OpenEvent, {"eventId"});
  c.Add("scale set", "TestCmds", "Scale", &TestCmds::Scale, {"value"});
  c.Add("pool stats", "PoolStatsCmds", "PoolStats", &TestCmds::PoolStats, {{"mode", "both"}});
  c.Add("boom", "TestCmds", "Boom", &TestCmds::Boom);
}

// Returns a collection of its own, so tests of the executer and the adviser neither read nor
// change the shared one.
inline Quillmoor::SimpleConsole::CommandCollection TestCollection() {
  Quillmoor::SimpleConsole::CommandCollection collection;
  RegisterTestCommands(collection);
  return collection;
}

}  // namespace consoletests
