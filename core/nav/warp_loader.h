#ifndef ZORV_CORE_NAV_WARP_LOADER_H_
#define ZORV_CORE_NAV_WARP_LOADER_H_

namespace zorv {

class HostFiles;
class Reporter;
class WarpArray;

// Fills the table from the sector records 1 to MaxSectors of the open game files, with its three
// progress lines in magenta on the console. A warp to a sector above MaxSectors leads out of the
// universe and is loaded as no warp. A failed read stops the program as every record read does.
void LoadWarpArray(WarpArray& warps, HostFiles& files, Reporter& out);

}  // namespace zorv

#endif  // ZORV_CORE_NAV_WARP_LOADER_H_
