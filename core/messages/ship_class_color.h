#ifndef ZORV_CORE_MESSAGES_SHIP_CLASS_COLOR_H_
#define ZORV_CORE_MESSAGES_SHIP_CLASS_COLOR_H_

#include <string>

namespace zorv {

// The game's colour codes in which a ship class's name is shown in messages and the journal, the
// colours the game itself uses for each class. A number that is no class (20 and up) has no
// colour: the text is empty.
std::string ShipClassColor(int ship_class);

}  // namespace zorv

#endif  // ZORV_CORE_MESSAGES_SHIP_CLASS_COLOR_H_
