/*
 * Chooses, at install, the nebula that becomes the faction's home and the home sector within it.
 * CalculateNebulaSizes counts the sectors carrying each known nebula name, and SortNebulae orders
 * the counts ascending. SearchNebulae walks that order from the largest and returns the first
 * nebula with no planet in use, no FedSpace sector and no space lane. ReportNoNebula prints the
 * refusal when none passes. ChooseHomeSector then takes the first sector of the chosen nebula with
 * one warp, then two, up to six, and finally none.
 */
#include "install/home_nebula.h"

#include <algorithm>
#include <string>

#include "core/faction/faction_data.h"
#include "core/faction/nebula_names.h"
#include "core/hostdata/host_files.h"
#include "core/hostdata/records.h"
#include "core/nav/space_lanes.h"
#include "core/runtime/ansi.h"
#include "core/runtime/reporter.h"
#include "core/runtime/text.h"

namespace zorv::install {
namespace {

constexpr int kMostWarps = 6;

std::string Green(std::string_view text) { return AnsiGreen() + std::string(text); }
std::string LightGreen(std::string_view text) { return AnsiLightGreen() + std::string(text); }
std::string Red(std::string_view text) { return AnsiRed() + std::string(text); }
std::string LightRed(std::string_view text) { return AnsiLightRed() + std::string(text); }

// The sectors 1 to MaxSectors with a planet in use, from one pass over the planet file.
std::vector<bool> PlanetSectors(HostFiles& files) {
  // The vector is indexed by sector number, so it has one slot more than max_sectors and slot 0 is
  // unused. A planet placed beyond max_sectors is left out so it cannot index past the end.
  std::vector<bool> marked(files.max_sectors() + 1u, false);
  PlanetRecord planet;
  for (int32_t number = 1; number <= files.max_planets(); ++number) {
    files.ReadPlanet(number, planet);
    if (planet.InUse() == 1 && planet.Sector() <= files.max_sectors()) {
      marked[planet.Sector()] = true;
    }
  }
  return marked;
}

bool NebulaQualifies(HostFiles& files, const SpaceLanes& lanes,
                     const std::vector<bool>& planet_sectors, std::string_view name) {
  SectorRecord sector;
  for (int32_t number = 1; number <= files.max_sectors(); ++number) {
    files.ReadSector(number, sector);
    if (sector.NebulaName() != name) continue;
    // A single sector of the nebula with a planet, in FedSpace or on a space lane fails the whole
    // nebula.
    if (planet_sectors[number] || IsFedSpace(number, files.config()) || lanes.IsSpaceLane(number)) {
      return false;
    }
  }
  return true;
}

// The first sector of the nebula with exactly `warps` warps, or 0.
uint16_t FirstWithWarps(HostFiles& files, std::string_view nebula, int warps) {
  SectorRecord sector;
  for (int32_t number = 1; number <= files.max_sectors(); ++number) {
    files.ReadSector(number, sector);
    if (sector.NebulaName() == nebula && CountWarps(sector, files.max_sectors()) == warps) {
      return static_cast<uint16_t>(number);
    }
  }
  return 0;
}

uint16_t ScanForWarps(HostFiles& files, Reporter& out, std::string_view nebula, int warps) {
  out.ReportLine(Green(" " + std::string(kMarker) + " Scanning for a home sector with only ") +
                     LightGreen(IntToText(warps)) + Green(" warp(s)...  "),
                 false);
  const uint16_t found = FirstWithWarps(files, nebula, warps);
  out.Line(found != 0 ? LightGreen("Found One!") : LightRed("Not Found..."));
  return found;
}

}  // namespace

std::vector<NebulaSize> CalculateNebulaSizes(HostFiles& files, Reporter& out) {
  out.Line(Green(Mark() + "Calculating Nebulae Sizes..."));
  std::vector<NebulaSize> sizes;
  for (std::string_view name : kNebulaNames) sizes.push_back({name, 0});
  SectorRecord sector;
  for (int32_t number = 1; number <= files.max_sectors(); ++number) {
    files.ReadSector(number, sector);
    const std::string name = sector.NebulaName();
    // A sector whose name matches no entry counts toward no nebula.
    for (NebulaSize& nebula : sizes) {
      if (nebula.name == name) ++nebula.sectors;
    }
  }
  for (const NebulaSize& nebula : sizes) {
    out.Line(Green(Mark(1)) + LightGreen(nebula.name) + Green(" is comprised of ") +
             LightGreen(IntToText(nebula.sectors)) + Green(" sectors..."));
  }
  out.Line("");
  return sizes;
}

void SortNebulae(std::vector<NebulaSize>& nebulae) {
  // The sort is stable, so ties keep the list's order. Because the search runs from the end, of
  // two 12-sector nebulae with A listed before B, B is tried first.
  std::stable_sort(nebulae.begin(), nebulae.end(),
                   [](const NebulaSize& a, const NebulaSize& b) { return a.sectors < b.sectors; });
}

std::optional<NebulaSize> SearchNebulae(HostFiles& files, Reporter& out, const SpaceLanes& lanes,
                                        const std::vector<NebulaSize>& sorted) {
  out.Line(Green(Mark() + "Searching for a Nebulae..."));
  const std::vector<bool> planet_sectors = PlanetSectors(files);
  // The search runs largest first. The first 0-sector nebula ends it, since every one after it in
  // this direction is empty too.
  for (auto it = sorted.rbegin(); it != sorted.rend() && it->sectors > 0; ++it) {
    out.Line(Green(Mark(1) + "Scanning ") + LightGreen(it->name) +
             Green(" for existing planets..."));
    if (NebulaQualifies(files, lanes, planet_sectors, it->name)) {
      out.Line(Green(Mark(2)) + LightGreen(it->name) + Green(" passed!"));
      return *it;
    }
    const auto next = std::next(it);
    // The failure lines are printed only when another nebula is left to try; the last one's
    // failure falls through silently to nullopt.
    if (next == sorted.rend() || next->sectors == 0) break;
    out.Line(Red(Mark(2)) + LightRed(it->name) +
             Red(" failed because it either contains existing planets,"));
    out.Line(Red("is located in FedSpace or in a Major Space Lane..."));
  }
  return std::nullopt;
}

void ReportNoNebula(Reporter& out) {
  out.Line(LightRed("CANNOT INSTALL!"));
  out.Line("");
  out.Line(Red("There are no nebulaes available to convert to the " + std::string(kHomeNebulaName) +
               ", because"));
  out.Line(Red("they all either contain existing planets, or the ones that do not are in"));
  out.Line(Red("FedSpace or a Major Space Lane.  Either move a players existing home sector"));
  out.Line(Red("elsewhere or do a BIGBANG..."));
  out.Line("");
}

uint16_t ChooseHomeSector(HostFiles& files, Reporter& out, std::string_view nebula) {
  // Fewest warps are tried first: a nebula whose sectors all have 2 or more warps prints "Not
  // Found..." for 1 and "Found One!" at the first count that matches.
  for (int warps = 1; warps <= kMostWarps; ++warps) {
    if (const uint16_t found = ScanForWarps(files, out, nebula, warps)) return found;
  }
  // Only sectors that no warp leaves: the search for more would never end.
  return ScanForWarps(files, out, nebula, 0);
}

}  // namespace zorv::install
