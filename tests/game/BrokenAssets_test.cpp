// Every asset reader fed files a player might break by hand: cut short, not
// UTF-8, of the wrong type, out of range, huge, nested without end, repeated, or
// naming what does not exist. Each must end in a log line naming the file and
// the key, never a crash, and every log line must stay printable and short.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleConfig.h"
#include "battle/BattleEnvironmentSO.h"
#include "battle/grid/GridCoverSO.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/ConfigLoader.h"
#include "cards/config/ItemPoolSO.h"
#include "cards/config/PlayerInitialDataSO.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/render/Texture.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/config/GameSettingSO.h"
#include "framework/config/StrColorSettingSO.h"
#include "items/ItemSO.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using Game::Cards::ConfigLoader;

// What stands at a path of the case's asset folder: text, or something that is no file.
struct Entry {
  // Member order matters: File() and Odd() fill an Entry by position as kind, path, text. The text
  // is written out for Text entries only.
  enum Kind { Text, Directory, Pipe, BrokenLink } kind = Text;
  std::string path;
  std::string text;
};
Entry File(std::string path, std::string text) { return {Entry::Text, std::move(path), std::move(text)}; }
// For the kinds that hold no content of their own. Place() ignores the empty text for them.
Entry Odd(Entry::Kind kind, std::string path) { return {kind, std::move(path), ""}; }

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters and digits. Each expected text is a piece of a line, and the order in which the lines
// are logged does not matter.
struct BrokenCase {
  const char* name;
  std::vector<Entry> entries;
  std::vector<std::string> expected;  // each must appear in some log line
};

// Nested(2) is `[[]]`. The brackets balance, so the depth is the only thing a JSON reader can
// object to; Nested(50000) is 100000 bytes long.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A PNG signature and header claiming a picture of that size, and nothing after.
std::string PngClaiming(uint32_t width, uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  // The explicit length is needed because the literal starts with zero bytes; without it the
  // string would end at the first one and add nothing. The four length bytes say 13, the size of
  // an IHDR body.
  png += std::string("\0\0\0\x0dIHDR", 8);
  // PNG stores its sizes with the highest byte first, so 30000 (0x7530) is written as 00 00 75 30.
  for (uint32_t side : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((side >> shift) & 0xFF);
  // Bit depth 8 and colour type 6 (RGBA), then compression, filter and interlace 0. No checksum or
  // pixel data follows, so the file is 29 bytes in all and the size it claims can be judged only
  // from the header.
  return png + std::string("\x08\x06\0\0\0", 5);
}

// Valid rows are 0 to 2 and valid columns 0 to 3, so the cases use row 3 and column 4 as the first
// ones outside. The battles refer to this asset by its file name, Ground.
const std::string kGround = R"({"RowCount": 3, "ColCount": 4})";
// The body is pasted in as raw JSON members, without a comma at its end: `"turnList": []` gives
// `{"EnvironmentSO": "Ground", "turnList": []}`. The case must also place Ground.json, or the
// missing environment is reported instead.
std::string BattleOn(const std::string& body) { return R"({"EnvironmentSO": "Ground", )" + body + "}"; }

// The numbers sit on the edges. 4294967296 is 2^32, which would wrap to 0 in 32 bits, and
// -2147483649 is one below the smallest 32-bit integer, so both must be refused before narrowing.
// 2147483647 does fit an int, so only the 1..64 check can stop it. In EnemiesOutsideTheGrid the
// first enemy of column 1 is fine; the second one, at index 1, is reported.
std::vector<BrokenCase> Cases() {
  // A row may expect several lines, which shows that one bad value does not hide the next. For
  // repeated names the asset under A is kept and the one under B is reported. The two merge
  // recipes swap their ingredients, so the pair must count as the same in either order. The huge
  // value has 1048576 letters, of which the log may show only the beginning and the total. To add
  // a case, add a row; the placing, loading and checking below are shared.
  return {
      {"Truncated",
       {File("CardConfig/Cut.json", R"({"CardType": "PeaShooter", "sunCost": )")},
       {"[CardConfig] CardConfig/Cut: not valid JSON"}},
      {"InvalidUtf8IsEscapedInTheLog",
       {File("SkillConfig/Garbled.json", "{\"SkillName\": \"\xff\xfe\"}")},
       {"[CardSkillSO] SkillConfig/Garbled: not valid JSON", "\\xFF"}},
      {"WrongType",
       {File("BattleEnvironment/Ground.json", R"({"RowCount": "five"})")},
       {"[BattleEnvironmentSO] BattleEnvironment/Ground: key \"RowCount\": expected an integer, found five"}},
      {"GridLargerThanAnyScreen",
       {File("BattleEnvironment/Ground.json", R"({"RowCount": 2147483647, "ColCount": 0})")},
       {"BattleEnvironment/Ground: key \"RowCount\": 2147483647 is outside 1..64; 5 is used",
        "BattleEnvironment/Ground: key \"ColCount\": 0 is outside 1..64; 5 is used"}},
      {"IntegerListPast32Bits",
       {File("BattleEnvironment/Ground.json", R"({"PlantableRowList": [1, 4294967296, -2147483649]})")},
       {"key \"PlantableRowList[1]\": expected a 32-bit integer, found 4294967296",
        "key \"PlantableRowList[2]\": expected a 32-bit integer, found -2147483649"}},
      {"EnumNumberPast32Bits",
       {File("CardConfig/Wrapped.json", R"({"CardType": 4294967296})")},
       {"[CardConfig] CardConfig/Wrapped: key \"CardType\": expected a 32-bit integer, found 4294967296"}},
      {"FloatPastItsRange",
       {File("AudioAssets/Loud.json", R"({"audios": [], "pitch": 1e300})")},
       {"[AudioClipSO] AudioAssets/Loud: key \"pitch\": expected a number in float range"}},
      {"HugeValueIsCut",
       {File("CardConfig/Long.json", R"({"CardType": "PeaShooter", "sunCost": ")" + std::string(1 << 20, 'x') + "\"}")},
       {"[CardConfig] CardConfig/Long: key \"sunCost\": expected an integer, found xxx", "bytes in all"}},
      {"DeeplyNestedCard",
       {File("CardConfig/Deep.json", R"({"CardType": )" + Nested(50000) + "}")},
       {"[CardConfig] CardConfig/Deep: not valid JSON: nested deeper than 128 levels"}},
      {"DeeplyNestedBattle",
       {File("BattleConfig/Deep.json", "{\"turnList\": " + Nested(50000) + "}")},
       {"[BattleConfig] BattleConfig/Deep: not valid JSON: nested deeper than 128 levels"}},
      {"RepeatedBattleName",
       {File("BattleConfig/A/tutorial.json", R"({"turnList": [{}]})"),
        File("BattleConfig/B/tutorial.json", R"({"turnList": [{}]})")},
       {"[ConfigLoader] BattleConfig/B/tutorial: battle \"tutorial\" repeats the one in BattleConfig/A/tutorial; "
        "the first is kept"}},
      {"RepeatedSoundName",
       {File("AudioAssets/A/hit.json", R"({"audios": []})"), File("AudioAssets/B/hit.json", R"({"audios": []})")},
       {"[Audio3DManager] AudioAssets/B/hit: sound \"hit\" repeats the one in AudioAssets/A/hit"}},
      {"RepeatedMergeRecipe",
       {File("CardConfig/Pea.json", R"({"CardType": "PeaShooter"})"),
        File("CardConfig/Rep.json", R"({"CardType": "Repeater"})"),
        File("MergeConfig/One.json", R"({"cardA": "PeaShooter", "cardB": "Repeater", "cardOutput": "Repeater"})"),
        File("MergeConfig/Two.json", R"({"cardA": "Repeater", "cardB": "PeaShooter", "cardOutput": "PeaShooter"})")},
       {"[ConfigLoader] MergeConfig/Two: the recipe for PeaShooter and Repeater repeats the one in MergeConfig/One"}},
      {"RepeatedSkillAndCard",
       {File("SkillConfig/A/Power.json", R"({"ScriptObject": "Missing"})"),
        File("CardConfig/A/Pea.json", R"({"CardType": "PeaShooter"})"),
        File("CardConfig/B/Pea2.json", R"({"CardType": "PeaShooter"})")},
       {"无法找到skillType:Power (SkillConfig/A/Power)",
        "CardConfigs含重复key,key:PeaShooter (CardConfig/B/Pea2; first in CardConfig/A/Pea)"}},
      {"MissingReferences",
       {File("BattleConfig/Lost.json", R"({"EnvironmentSO": "Nowhere", "turnList": [{}]})"),
        File("CardConfig/Pea.json", R"({"CardType": "PeaShooter", "cardSkills": ["Missing"]})"),
        File("PlayerInitialData.json", R"({"initialCardGroups": ["Repeater"], "initialItemGroups": ["Nothing"]})")},
       {"BattleConfig/Lost: key \"EnvironmentSO\": no environment asset named \"Nowhere\"",
        "CardConfig/Pea: key \"cardSkills[0]\": no skill asset \"Missing\"",
        "PlayerInitialData: key \"initialCardGroups[0]\": card type Repeater has no CardConfig",
        "PlayerInitialData: key \"initialItemGroups[0]\": no item asset \"Nothing\""}},
      {"EnemiesOutsideTheGrid",
       {File("BattleEnvironment/Ground.json", kGround),
        File("BattleConfig/Off.json",
             BattleOn(R"("initialCardConfig": [{"row": 3, "col": 0}],
                         "turnList": [{"CardSetList": [{"col": 1}, {"col": 1}, {"col": 4}]}])"))},
       {"BattleConfig/Off: key \"initialCardConfig[0].row\": cell 3,0 lies outside the 3x4 grid of Ground",
        "BattleConfig/Off: key \"turnList[0].CardSetList[1].col\": column 1 already has an enemy in this wave",
        "BattleConfig/Off: key \"turnList[0].CardSetList[2].col\": column 4 lies outside the 3x4 grid of Ground"}},
      {"ValuesNoGameCanUse",
       {File("BattleEnvironment/Ground.json", kGround), File("BattleConfig/Empty.json", BattleOn(R"("turnList": [])")),
        File("CardConfig/Odd.json", R"({"CardType": "PeaShooter", "sunCost": -1, "StartHealth": 0, "AttackRange": -2})"),
        File("AudioAssets/Mute.json", R"({"pitch": 0})"),
        File("PlayerInitialData.json", R"({"health": 0, "maxHealth": -3, "initialCardGroups": []})")},
       {"BattleConfig/Empty: key \"turnList\": no waves", "CardConfig/Odd: key \"sunCost\": a cost below 0",
        "CardConfig/Odd: key \"StartHealth\": a health of 0 or below", "CardConfig/Odd: key \"AttackRange\": a range below 0",
        "AudioAssets/Mute: key \"audios\": missing", "AudioAssets/Mute: key \"pitch\": must be above 0",
        "PlayerInitialData: key \"health\": a health of 0 or below",
        "PlayerInitialData: key \"maxHealth\": a maximum health of 0 or below",
        "PlayerInitialData: key \"initialCardGroups\": the starting deck is empty"}},
      {"NotAFile",
       {Odd(Entry::Directory, "CardConfig/Folder.json"), Odd(Entry::Pipe, "MergeConfig/Pipe.json"),
        Odd(Entry::BrokenLink, "AudioAssets/Gone.json"), Odd(Entry::Directory, "GridCover.json")},
       {"[Resources] CardConfig/Folder.json is a directory, not a file; skipped",
        "[Resources] MergeConfig/Pipe.json is a pipe, not a file; skipped",
        "[Resources] AudioAssets/Gone.json is a broken link, not a file; skipped",
        "GridCover: GridCover.json is a directory, not a file"}},
      {"PngClaimingAHugePicture",
       {File("Textures/Huge.png", PngClaiming(30000, 30000)), File("Textures/Fake.png", "not a picture")},
       {"Huge.png: 30000x30000 pixels is larger than 4096x4096", "Fake.png: not a PNG image"}},
      {"OtherReadersWrongTypes",
       {File("GameUserConfig.json", R"({"IsCameraFixed": 1})"), File("StrColorSetting.json", "[1, 2]"),
        File("GridCover.json", R"({"gridCovers": 3})"), File("ItemPool/ItemPoolSO.json", R"({"itemPool": [7]})"),
        File("RoguePool/CardPool/Pool.json", R"({"accessType": "Nowhere"})"),
        File("ItemConfig/Cola.json", R"({"ShowInStore": "yes"})"),
        File("UsageConfig/Use.json", R"({"ScriptObject": []})")},
       {"GameUserConfig: key \"IsCameraFixed\": expected true or false", "StrColorSetting: expected a JSON object",
        "GridCover: key \"gridCovers\"", "ItemPool/ItemPoolSO: key \"itemPool[0]\": expected a string",
        "RoguePool/CardPool/Pool: key \"accessType\"", "ItemConfig/Cola: key \"ShowInStore\": expected true or false",
        "UsageConfig/Use: key \"ScriptObject\": expected a string"}},
  };
}

// With SIZE_MAX as the limit nothing is cut, so a difference can come only from escaping. A line
// that was already escaped passes, because `\xFF` spelled out is four ordinary characters.
bool IsPrintable(const std::string& line) { return engine::Log::Printable(line, SIZE_MAX) == line; }

// Gives each case an asset folder and a data folder of its own, so that neither the game's real
// assets nor the player's settings take part. The engine's paths are global to the process, which
// is why they are saved in SetUp() and put back in TearDown().
class BrokenAssets : public testsupport::EngineTest, public ::testing::WithParamInterface<BrokenCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Both paths must be read before they are redirected below; afterwards the old values would be
    // lost.
    previousRoot_ = engine::Paths::AssetRoot();
    previousData_ = engine::Paths::PersistentDataPath();
    // The process id keeps test processes running at the same time out of each other's folders.
    // Within one process the cases use the same folder in turn, so it is cleared before and after
    // each.
    root_ = fs::temp_directory_path() / ("thornvale-broken-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    // Creates root_ along with it. The data folder lies inside root_, so one remove_all() clears
    // both.
    fs::create_directories(root_ / "data");
    engine::Paths::SetAssetRoot(root_);
    engine::Paths::SetPersistentDataPath(root_ / "data");
    // ConfigLoader reads battles and items through readers that are registered with it. Without
    // these two calls the BattleConfig and ItemConfig cases would have no reader to log their
    // lines.
    Game::Scene::Battle::BattleConfig::RegisterLoader();
    Game::ITEM::ItemSO::RegisterLoader();
  }
  // Undoes SetUp(). The readers are taken out so they do not stay registered for later tests.
  void TearDown() override {
    ConfigLoader::SetBattleConfigReader(nullptr);
    ConfigLoader::SetItemConfigReader(nullptr);
    engine::Paths::SetAssetRoot(previousRoot_);
    engine::Paths::SetPersistentDataPath(previousData_);
    // Must follow the restored data path, so that the settings are read from the previous folder
    // and not from the one about to be deleted.
    engine::SettingsStore::Reload();
    fs::remove_all(root_);
    EngineTest::TearDown();
  }
  // Turns one entry into something real on disk below root_. Parent folders are made on demand, so
  // a path may be nested, as in `RoguePool/CardPool/Pool.json`.
  void Place(const Entry& entry) {
    const fs::path path = root_ / entry.path;
    fs::create_directories(path.parent_path());
    switch (entry.kind) {
      // Binary mode keeps the bytes exactly as given, including the invalid UTF-8. The unnamed
      // stream closes at the end of the statement, so the file is complete before a reader opens
      // it.
      case Entry::Text: std::ofstream(path, std::ios::binary) << entry.text; break;
      case Entry::Directory: fs::create_directories(path); break;
      // Opening a pipe for reading normally blocks until a writer comes, and none does here. A
      // loader that opened it without looking at its type would hang, not fail. The ASSERT leaves
      // only Place(); the test goes on, marked as failed.
      case Entry::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
      // The target comes first and the link second. No entry creates `nothing-here`, so the link
      // leads nowhere.
      case Entry::BrokenLink: fs::create_symlink(root_ / "nothing-here", path); break;
    }
  }
  // Every reader over the case's folder, as start-up and the first battle run them,
  // from the fresh start the fixture made (nothing is loaded yet).
  static void LoadEveryAsset() {
    ConfigLoader::LoadResources();
    // Environments are looked up by name, so each file in the folder is asked for here. Otherwise
    // one that no battle refers to, as in WrongType, would never be read.
    for (const auto& path : engine::Resources::ListFolder(Game::Scene::Battle::BattleEnvironmentSO::LoadPath))
      Game::Scene::Battle::BattleEnvironmentSO::Find(engine::Resources::AssetName(path));
    Game::Cards::CardPoolMgr::Init();
    Game::Cards::PlayerInitialDataSO::Load();
    Game::Cards::ItemPoolSO::Load();
    Quillmoor::GameSettingSO::Load();
    Quillmoor::StrColorSettingSO::Load();
    Game::Scene::Battle::GridCoverSO::Load();
    // Sounds have no Load() call in this list; the manager that reads them is a component and
    // needs a GameObject to live on.
    engine::GameObject::Create("Audio")->AddComponent<Quillmoor::Audio::Audio3DManager>();
    // The returned texture is dropped, since only the log lines count. Files other than .png are
    // not listed.
    for (const auto& path : engine::Resources::ListFolder("Textures", {".png"})) engine::Texture::Load(path);
  }

  fs::path root_, previousRoot_, previousData_;
};

TEST_P(BrokenAssets, EachIsNamedWithItsFileAndKeyAndTheLoadGoesOn) {
  // The files must all be in place before the first loader runs, and the capture starts after them
  // so that it holds the lines of the load.
  for (const Entry& entry : GetParam().entries) Place(entry);
  testsupport::LogCapture log;
  LoadEveryAsset();
  for (const std::string& expected : GetParam().expected) EXPECT_TRUE(log.Contains(expected)) << expected;
  // Goes over each captured line, not only the expected ones, so an unforeseen message that is too
  // long or holds raw bytes fails the case too.
  for (const auto& [level, line] : log.Lines()) {
    // A line that was cut gets a note such as `... (12 bytes in all)` after the text, so it can
    // run a little past the limit; 64 bytes leave room for that. The failure message is itself
    // held to 200 bytes.
    EXPECT_LE(line.size(), engine::Log::kMaxLineBytes + 64) << line.substr(0, 200);
    EXPECT_TRUE(IsPrintable(line)) << engine::Log::Printable(line);
  }
}

// Names each test after its case, as in `EachIsNamedWithItsFileAndKeyAndTheLoadGoesOn/Truncated`,
// so one row can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Table, BrokenAssets, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses no fixture, so it saves and restores the data path itself, in the same order as TearDown()
// above: path first, then Reload(), then the folder.
TEST(BrokenSettings, AnUnreadableSettingsFileIsNamedAndTheDefaultsServe) {
  const auto previous = engine::Paths::PersistentDataPath();
  const fs::path data = fs::temp_directory_path() / ("thornvale-settings-" + std::to_string(::getpid()));
  fs::create_directories(data);
  engine::Paths::SetPersistentDataPath(data);
  // Three ways to be unreadable: cut off before the value, nested too deeply, and valid JSON that
  // is an array where an object is needed. The first even names the key Volume, which must still
  // not count as set.
  for (const std::string& text : {std::string("{\"Volume\": "), Nested(50000), std::string("[1]")}) {
    std::ofstream(data / "settings.json", std::ios::binary) << text;
    // Makes the store forget the previous round's file. The capture begins only after this call,
    // so the expected line has to come from the read that GetInt() sets off.
    engine::SettingsStore::Reload();
    testsupport::LogCapture log;
    // 7 is the default passed in, so getting it back shows that nothing was taken from the broken
    // file.
    EXPECT_EQ(engine::SettingsStore::GetInt("Volume", 7), 7);
    EXPECT_TRUE(log.Contains("[SettingsStore] Ignoring unreadable settings file " + (data / "settings.json").string()))
        << text.substr(0, 20);
  }
  engine::Paths::SetPersistentDataPath(previous);
  engine::SettingsStore::Reload();
  fs::remove_all(data);
}

TEST(LogLines, InvalidBytesAreEscapedAndLongTextIsCutAtACharacter) {
  EXPECT_EQ(engine::Log::Printable("ok 豌豆\n\tend"), "ok 豌豆\n\tend");
  // The length 7 carries the text past its zero byte. 0xC3 opens a two-byte character, but `(`
  // cannot continue it, so 0xC3 alone is escaped and the bracket stays.
  EXPECT_EQ(engine::Log::Printable(std::string("a\xff\xc3(\x1b\0z", 7)), "a\\xFF\\xC3(\\x1B\\x00z");
  EXPECT_EQ(engine::Log::Printable("\xed\xa0\x80"), "\\xED\\xA0\\x80");  // a surrogate is no character
  // Each of these characters takes 3 bytes. A limit of 7 falls inside the third one, so the cut
  // moves back to 6 bytes, two whole characters; the note gives the full length, 4 * 3 = 12.
  EXPECT_EQ(engine::Log::Printable("豌豆射手", 7), "豌豆... (12 bytes in all)");
}

}  // namespace
