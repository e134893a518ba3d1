// The last step of every merge of a played card into a card on the board:
// the merged card takes the board card's place, the merge message names both
// sources, and the played card leaves the hand and the table.
#pragma once
#include <memory>

namespace Game::Cards {
class Card;
class CardDriver;
}  // namespace Game::Cards

namespace Game::Cards::Usage {

void MergeOntoBoard(CardDriver& onBoard, CardDriver& played, std::shared_ptr<Card> merged);

}  // namespace Game::Cards::Usage
