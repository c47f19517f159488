/*
 * Loads the game's record files into memory as RecordBlocks for tools that only read them, and
 * reads the faction's home file. ReadGameSnapshot normalises the directory and reads the
 * configuration first, failing if it holds no whole record; it then reads the other six files
 * whole. Any file that cannot be read throws SnapshotError. ReadFactionHome does no error checking
 * of its own.
 */
#include "tools/twsummary/game_snapshot.h"

#include <fstream>
#include <sstream>

#include "core/hostdata/data_dir.h"
#include "core/runtime/text.h"

namespace zorv {
namespace {

RecordBlock ReadBlock(const std::string& data_dir, std::string_view name, std::size_t size) {
  return RecordBlock(ReadWholeFile(ResolveGameFile(data_dir, name)), size);
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened throws at once.
  if (!in) throw SnapshotError("cannot read " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // bad() catches a read error partway through the file; an empty file is not an error and yields
  // an empty string.
  if (in.bad()) throw SnapshotError("cannot read " + path);
  return bytes.str();
}

GameSnapshot ReadGameSnapshot(const std::string& dir) {
  const std::string data_dir = NormaliseDataDir(dir);
  GameSnapshot game;
  const RecordBlock config = ReadBlock(data_dir, "TWCFIG.DAT", GameConfigRecord::kSize);
  // The configuration is record 0 of its file; a file shorter than one record has a count of 0 and
  // is refused here.
  if (config.Count() < 1) throw SnapshotError("no game configuration in " + data_dir);
  game.config = config.Get<GameConfigRecord>(0);
  game.users = ReadBlock(data_dir, "TWUSER.DAT", UserRecord::kSize);
  game.ships = ReadBlock(data_dir, "TWSHIP.DAT", ShipRecord::kSize);
  game.planets = ReadBlock(data_dir, "TWPLAN.DAT", PlanetRecord::kSize);
  game.ports = ReadBlock(data_dir, "TWPORT.DAT", PortRecord::kSize);
  game.sectors = ReadBlock(data_dir, "TWSECT.DAT", SectorRecord::kSize);
  game.corps = ReadBlock(data_dir, "TWCORP.DAT", CorpRecord::kSize);
  return game;
}

FactionHome ReadFactionHome(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string home, corporation;
  std::getline(in, home);
  std::getline(in, corporation);
  const auto number = [](std::string line) {
    // Drops the carriage return of a line ending in CR LF before the number is read.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return TextToNumber(line);
  };
  return {number(home), number(corporation)};
}

}  // namespace zorv
