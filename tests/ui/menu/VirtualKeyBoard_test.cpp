/*
 * Checks the on-screen keyboard, which labels its keys itself and types into a text of limited
 * length, and the sprite button with its glow and lock. The keyboard is put together by hand: keys
 * are added in alphabet order, one step lets it label and connect them, and clicks are then sent
 * straight to the key handlers. The sprite button is judged by its click count and the colours on
 * its material.
 */
#include "ui/menu/VirtualKeyBoard.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "ui/menu/SpriteButton.h"
#include "ui/menu/VirtualKey.h"

namespace {

using Game::UI::VirtualKey;
using Game::UI::VirtualKeyBoard;

class VirtualKeyBoardTest : public testsupport::EngineTest {
 protected:
  // The object name is only a label for the test; the letter on the key comes from the keyboard.
  VirtualKey* Key(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* key = object->AddComponent<VirtualKey>();
    key->tmpText = object->AddComponent<engine::ui::Text>();
    return key;
  }
  static void Click(VirtualKey* key) {
    engine::ui::PointerEventData data;
    key->OnPointerClick(data);
  }
};

TEST_F(VirtualKeyBoardTest, KeysTypeTheirLettersUpToTheLimit) {
  auto* board = engine::GameObject::Create("Keyboard")->AddComponent<VirtualKeyBoard>();
  board->outputText = board->gameObject()->AddComponent<engine::ui::Text>();
  // The position in the list decides the letter: index 2 of the upper keys becomes C and index 25
  // of the lower keys becomes z.
  for (int i = 0; i < 26; ++i) {
    board->virtualKeys_upper.emplace_back(Key("U" + std::to_string(i)));
    board->virtualKeys_lower.emplace_back(Key("L" + std::to_string(i)));
  }
  board->BackKey = Key("Back");
  board->CleanKey = Key("Clean");
  Step();
  EXPECT_EQ(board->virtualKeys_upper[2]->tmpText->text(), "C");
  EXPECT_EQ(board->virtualKeys_lower[25]->tmpText->text(), "z");
  Click(board->BackKey.Get());
  EXPECT_EQ(board->Text(), "") << "Back on an empty text";
  // Fifteen clicks run from a to o, but the text holds fourteen letters, so it stops at n.
  for (int i = 0; i < 15; ++i) Click(board->virtualKeys_lower[static_cast<size_t>(i % 26)].Get());
  EXPECT_EQ(board->Text(), "abcdefghijklmn") << "the fifteenth letter is refused";
  EXPECT_EQ(board->outputText->text(), board->Text());
  Click(board->BackKey.Get());
  // Back leaves thirteen letters, so there is room for one more, and the upper-case A takes the
  // place of the n.
  Click(board->virtualKeys_upper[0].Get());
  EXPECT_EQ(board->Text(), "abcdefghijklmA");
  Click(board->CleanKey.Get());
  EXPECT_EQ(board->Text(), "");
}

TEST_F(VirtualKeyBoardTest, AKeyboardWithoutKeysSaysSo) {
  // The capture has to exist before the keyboard is created, or a message logged on waking would
  // be missed.
  testsupport::LogCapture log;
  engine::GameObject::Create("Keyboard")->AddComponent<VirtualKeyBoard>();
  Step();
  EXPECT_TRUE(log.Contains("找不到virtualKeys的引用"));
}

TEST_F(VirtualKeyBoardTest, ALockedSpriteButtonIgnoresHoverAndClickButLosesItsGlow) {
  engine::GameObject* object = engine::GameObject::Create("Button");
  object->AddComponent<engine::SpriteRenderer>();
  auto* button = object->AddComponent<Game::UI::SpriteButton>();
  int clicks = 0;
  button->OnClick.Add([&clicks] { ++clicks; });
  // Looks the colour up anew on every call, so each check sees the material as it is at that
  // moment.
  auto colour = [&](const char* property) { return object->GetComponent<engine::SpriteRenderer>()->material()->GetColor(property); };
  button->OnPointerEnter();
  EXPECT_EQ(colour("_EmissionColor"), button->HighLightEmissionColor);
  button->OnPointerClick();
  EXPECT_EQ(clicks, 1);
  button->Lock();
  EXPECT_EQ(colour("_BaseColor"), Game::UI::SpriteButton::LockedColor);
  // The lock came while the pointer was over the button. Leaving must still clear the glow, and
  // entering again must not bring it back.
  button->OnPointerExit();
  button->OnPointerEnter();
  EXPECT_EQ(colour("_EmissionColor"), engine::Color(0, 0, 0, 1)) << "no glow while locked";
  button->OnPointerClick();
  EXPECT_EQ(clicks, 1);
  button->UnLock();
  EXPECT_EQ(colour("_BaseColor"), engine::Color(1, 1, 1, 1));
}

}  // namespace
