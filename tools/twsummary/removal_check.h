#ifndef ZORV_TOOLS_TWSUMMARY_REMOVAL_CHECK_H_
#define ZORV_TOOLS_TWSUMMARY_REMOVAL_CHECK_H_

// After the uninstaller: whether the sectors that ZORVASHI.UI recorded carry their old names
// again, and whether any record of the faction is left. The uninstaller deletes ZORVASHI.UI and
// ZORVASHI.DAT, so the check reads copies of them taken before it ran.

#include <string>
#include <vector>

#include "tools/twsummary/game_snapshot.h"

namespace zorv {

struct RemovalCheck {
  int converted = 0;                        // lines of ZORVASHI.UI naming a sector of the universe
  int restored = 0;                         // of those, sectors holding their old name again
  std::vector<std::string> restored_names;  // "19 Titus" for each restored sector
  std::vector<std::string> not_restored;    // one line per sector with another name
  std::vector<std::string> left;            // one line per faction record still there
  bool clean() const { return restored == converted && left.empty(); }
};

RemovalCheck CheckRemoval(const GameSnapshot& game, const std::string& uninstall_record,
                          const FactionHome& faction);

std::vector<std::string> RemovalLines(const RemovalCheck& check);

}  // namespace zorv

#endif  // ZORV_TOOLS_TWSUMMARY_REMOVAL_CHECK_H_
