#ifndef ZORV_TESTS_SUPPORT_GAME_FOLDERS_H_
#define ZORV_TESTS_SUPPORT_GAME_FOLDERS_H_

// The two folders a test of a whole program or phase works in, under a temporary folder of its
// own: game/ (the game's data directory) and run/ (the module's folder), and the game's records
// read back from the disk, never from the program's memory.

#include <filesystem>
#include <string>
#include <vector>

#include "core/hostdata/records.h"
#include "tests/support/mini_universe.h"
#include "tests/support/temp_dir.h"

namespace zorv::testing {

class GameFolders {
 public:
  GameFolders() {
    std::filesystem::create_directory(tmp_.path() / "game");
    std::filesystem::create_directory(tmp_.path() / "run");
  }

  std::string GameDir() const { return (tmp_.path() / "game").string() + "/"; }
  std::string RunDir() const { return (tmp_.path() / "run").string(); }
  std::string GameFile(const std::string& name) const { return GameDir() + name; }
  std::string RunFile(const std::string& name) const { return RunDir() + "/" + name; }

  UserRecord User(int n) const { return ReadRecordAt<UserRecord>(GameFile("TWUSER.DAT"), n); }
  ShipRecord Ship(int n) const { return ReadRecordAt<ShipRecord>(GameFile("TWSHIP.DAT"), n); }
  PlanetRecord Planet(int n) const { return ReadRecordAt<PlanetRecord>(GameFile("TWPLAN.DAT"), n); }
  SectorRecord Sector(int n) const { return ReadRecordAt<SectorRecord>(GameFile("TWSECT.DAT"), n); }
  PortRecord Port(int n) const { return ReadRecordAt<PortRecord>(GameFile("TWPORT.DAT"), n); }
  CorpRecord Corp(int n) const { return ReadRecordAt<CorpRecord>(GameFile("TWCORP.DAT"), n); }
  GameConfigRecord Config() const {
    return ReadRecordAt<GameConfigRecord>(GameFile("TWCFIG.DAT"), 0);
  }
  MessageRecord Message(int n) const {
    return ReadRecordAt<MessageRecord>(GameFile("TWSMF.DAT"), n);
  }
  // The daily journal's lines, first to last.
  std::vector<std::string> Journal() const {
    std::vector<std::string> texts;
    const int count = RecordCountOf(GameFile("TWOPENG.DAT"), JournalRecord::kSize);
    for (int n = 0; n < count; ++n) {
      texts.push_back(ReadRecordAt<JournalRecord>(GameFile("TWOPENG.DAT"), n).Text());
    }
    return texts;
  }

 private:
  TempDir tmp_;
};

}  // namespace zorv::testing

#endif  // ZORV_TESTS_SUPPORT_GAME_FOLDERS_H_
