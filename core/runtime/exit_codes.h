#ifndef ZORV_CORE_RUNTIME_EXIT_CODES_H_
#define ZORV_CORE_RUNTIME_EXIT_CODES_H_

// Every exit code of the five programs. Sysops script on these numbers, so they never change.
namespace zorv::exit_code {

inline constexpr int kOk = 0;
// The game configuration could not be read, ZORVASHI.DAT could not be opened, a negative record
// number was passed to a record operation, a journal line could not be appended, a universe is
// too large, or an installation cannot proceed.
inline constexpr int kFailure = 1;
inline constexpr int kCorpFile = 2;      // TWCORP.DAT
inline constexpr int kMessageFile = 4;   // TWSMF.DAT
inline constexpr int kPlanetFile = 5;    // TWPLAN.DAT
inline constexpr int kPortFile = 6;      // TWPORT.DAT
inline constexpr int kSectorFile = 7;    // TWSECT.DAT
inline constexpr int kShipFile = 8;      // TWSHIP.DAT
inline constexpr int kUserFile = 9;      // TWUSER.DAT
inline constexpr int kJournalFile = 11;  // TWOPENG.DAT, opening and closing
// Guards beyond the game's own rules, checked before any game file is changed.
inline constexpr int kBackupFailed = 96;   // the copy of the game's files could not be made
inline constexpr int kBusy = 97;           // another of the programs works in the module's folder
inline constexpr int kGameRunning = 98;    // a process holds a game file open (or none can be seen)
inline constexpr int kNavigation = 99;     // space lanes or the special-port file not prepared
inline constexpr int kCannotInstall = 99;  // too few free records, or ZORVASHI.DAT not created
inline constexpr int kInterrupted = 130;   // Ctrl-C, SIGTERM or SIGHUP: stopped between two records

}  // namespace zorv::exit_code

#endif  // ZORV_CORE_RUNTIME_EXIT_CODES_H_
