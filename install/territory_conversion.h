#ifndef ZORV_INSTALL_TERRITORY_CONVERSION_H_
#define ZORV_INSTALL_TERRITORY_CONVERSION_H_

// The faction's territory: the chosen nebula and its home sector (found without writing
// anything), then every sector of that nebula renamed to the faction's home nebula, each with
// its old name recorded in ZORVASHI.UI first, the home sector first of all.

#include <cstdint>
#include <optional>
#include <string_view>

#include "install/home_nebula.h"

namespace zorv {
class HostFiles;
class Reporter;
class SpaceLanes;
class UninstallWriter;
}  // namespace zorv

namespace zorv::install {

struct HomeChoice {
  NebulaSize nebula;
  uint16_t home_sector = 0;
};

// Sizes, sort, search and home sector with their reports. Nothing when no nebula qualifies; the
// caller then reports it (ReportNoNebula) and stops.
std::optional<HomeChoice> ChooseHome(HostFiles& files, Reporter& out, const SpaceLanes& lanes);

// Converts the home sector and then the rest of the nebula. Lines go to `record` when it is open
// (the installer goes on without the file when it could not be created); a line that cannot be
// written is reported, and the sector is converted all the same.
void ConvertTerritory(HostFiles& files, Reporter& out, const SpaceLanes& lanes,
                      UninstallWriter& record, const HomeChoice& choice);

}  // namespace zorv::install

#endif  // ZORV_INSTALL_TERRITORY_CONVERSION_H_
