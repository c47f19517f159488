/*
 * Builds a Universe in one fixed sequence from a single Random seeded with the options' seed:
 * counts, sized record vectors, layout, game config, warps, ports, players, planets, sector
 * contents and the message record. Each step draws from rng in turn, so reordering steps changes
 * every later draw. Later steps also read earlier results: planets and contents need the players,
 * and ports need the sector records. GenerateUniverse builds and then writes.
 */
#include "tools/universe/universe.h"

#include <cstddef>

#include "core/runtime/dates.h"
#include "core/runtime/random.h"
#include "tools/universe/game_days.h"
#include "tools/universe/name_maker.h"
#include "tools/universe/populate.h"
#include "tools/universe/warp_graph.h"

namespace zorv {
namespace {

void SizeFiles(Universe& u) {
  const UniverseCounts& c = u.counts;
  // The plus one is for record 0, so the index equals the record number.
  u.sectors.assign(static_cast<std::size_t>(c.sectors) + 1, SectorRecord());
  u.users.assign(static_cast<std::size_t>(c.users) + 1, UserRecord());
  u.ships.assign(static_cast<std::size_t>(c.ships) + 1, ShipRecord());
  u.planets.assign(static_cast<std::size_t>(c.planets) + 1, PlanetRecord());
  u.ports.assign(static_cast<std::size_t>(c.ports) + 1, PortRecord());
  u.corps.assign(static_cast<std::size_t>(kGeneratedCorpRecords) + 1, CorpRecord());
}

void LaySectors(Universe& u, const WarpGraph& graph) {
  for (int s = 1; s <= u.counts.sectors; ++s) {
    SectorRecord& sector = u.sectors[static_cast<std::size_t>(s)];
    const auto& warps = graph.Warps(s);
    // Slots are numbered from 1, while the warps array starts at 0.
    for (int slot = 1; slot <= kWarpSlotCount; ++slot) {
      sector.SetWarp(slot, warps[static_cast<std::size_t>(slot - 1)]);
    }
  }
  // Sectors in no nebula keep their name bytes at 0.
  for (const Nebula& nebula : u.layout.nebulae) {
    for (uint16_t s : nebula.sectors) u.sectors[s].SetNebulaName(nebula.name);
  }
}

// Record 0 of the message file, as the game writes it when it creates the file.
MessageRecord MessagePlaceholder(const GameConfigRecord& config, Random& rng) {
  MessageRecord message;
  message.SetRecipient(1);
  message.SetSender(0);
  message.SetTime(DrawTimeText(rng));
  message.SetDate(GameDateText(DaysOf(config).current));
  return message;
}

}  // namespace

Universe BuildUniverse(const UniverseOptions& options) {
  Universe u;
  u.counts = ResolveCounts(options);
  Random rng(options.seed);
  SizeFiles(u);
  // The layout comes before the config because MakeGameConfig reads it.
  u.layout = ChooseSectorLayout(u.counts.sectors, rng);
  u.config = MakeGameConfig(u.counts, u.layout, DrawGameDays(rng), rng);
  LaySectors(u, BuildWarps(u.layout, u.counts.sectors, rng));
  NameMaker names(rng);
  PlacePorts(u, names, rng);
  // Players are placed before planets and sector contents, which draw their owners from them.
  const std::vector<uint16_t> players = PlacePlayers(u, names, rng);
  PlacePlanets(u, players, names, rng);
  DeploySectorContents(u, players, names, rng);
  u.message_placeholder = MessagePlaceholder(u.config, rng);
  return u;
}

void GenerateUniverse(const UniverseOptions& options, const std::string& dir) {
  WriteUniverse(BuildUniverse(options), dir);
}

}  // namespace zorv
