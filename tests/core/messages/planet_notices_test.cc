/*
 * Checks the planet notice builders without touching any file. Each call takes a fixed stamp and
 * names, and returns a Notice that ExpectSameNotice compares with one built by the helpers. A
 * notice may carry a message for the owner, a journal line, or both, each with its own progress
 * line. Stamped messages end with the time and date in yellow, and most journal lines leave them
 * out, but the captured notice repeats the whole message, stamp included. Planet names are
 * trimmed, and the ship class name stays padded for a quasar kill but is trimmed for a fighter
 * kill.
 */
#include "core/messages/planet_notices.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/messages/notice_expect.h"

namespace zorv::testing {
namespace {

const NoticeStamp kStamp{"11:22:33 AM", "01/02/96"};
// How kStamp appears in a composed text: yellow time, green " on ", yellow date.
const std::string kTimeOnDate = kY + "11:22:33 AM" + kG + " on " + kY + "01/02/96";
const std::string kAt = kG + " at " + kTimeOnDate;
// Both ship-destroyed cases share these progress texts.
const std::string kShipToOwner = "Sending Ship Destroyed Message to Planet Owner... ";
const std::string kShipToJournal = "Writing Ship Destroyed Message to Daily Journal... ";

// A label for SCOPED_TRACE, the notice built, and the notice expected.
struct Case {
  const char* name;
  Notice got;
  Notice want;
};

// The sector and atmosphere blasts differ only in the word in brackets; both send from 0 and write
// the same journal line.
Notice QuasarHitWanted(const std::string& where) {
  return Both(0, "Sending Quasar Message to Planet Owner... ",
              kG + "Quasar Cannon on planet " + kM + "ZORVASHIA" + kLR + " blasted " + kLC +
                  "Grimes" + kG + " for " + kLR + "2,500" + kG + " points(" + where + ") at " +
                  kTimeOnDate,
              "Writing Quasar Message to Daily Journal... ",
              kLC + "Grimes" + kG + " was blasted by a Quasar Cannon!");
}

TEST(PlanetNoticesTest, TextsAreComposedAsTheGameShowsThem) {
  const std::string captured =
      kLC + "Vek Halkor" + kBLR + " CAPTURED " + kG + " the planet " + kM + "NEW HOPE" + kAt;
  // The journal line for an invasion stops here, and the message adds the stamp.
  const std::string invaded = kLC + "Vek Halkor" + kBLR + " invaded " + kM + "NEW HOPE";
  // "NEW HOPE  " goes in padded and shows trimmed. Shield and fighter counts are grouped with
  // commas. The retreat takes no stamp and writes only to the journal.
  const Case cases[] = {
      {"planet destroyed", PlanetDestroyedNotice(kStamp, "NEW HOPE  ", "Vek Halkor"),
       Both(0, "Sending Message to PREVIOUS Planet Owner... ",
            kLC + "Vek Halkor" + kBLR + " DESTROYED " + kG + " the planet " + kM + "NEW HOPE" + kG +
                " with an " + kLR + "atomic detonator " + kG + "at " + kTimeOnDate,
            "Writing Planet Destroyed Message to Daily Journal... ",
            kLC + "Vek Halkor" + kBLR + " DESTROYED " + kG + " the planet " + kM + "NEW HOPE")},
      {"planet captured, journal repeats the message",
       PlanetCapturedNotice(kStamp, "NEW HOPE", "Vek Halkor"),
       Both(0, "Sending Message to PREVIOUS Planet Owner... ", captured,
            "Writing Message to Daily Journal... ", captured)},
      {"quasar sector blast", QuasarHitNotice(kStamp, "ZORVASHIA", "Grimes", 2500, true),
       QuasarHitWanted("sect")},
      {"quasar atmosphere blast", QuasarHitNotice(kStamp, "ZORVASHIA", "Grimes", 2500, false),
       QuasarHitWanted("atmos")},
      {"quasar kill, class padded", QuasarKillNotice(kStamp, "ZORVASHIA", "Grimes", 1),
       Both(0, kShipToOwner,
            kG + "Quasar Cannon on planet " + kM + "ZORVASHIA" + kBLR + " DESTROYED " + kLC +
                "Grimes" + kG + "'s ~c~iMerchant Cruiser   " + kAt,
            kShipToJournal,
            kLC + "Grimes" + kG + "'s ~c~iMerchant Cruiser   " + kG + " was " + kBLR + "DESTROYED" +
                kG + " by a Quasar Cannon!")},
      {"planet invaded", PlanetInvadedNotice(kStamp, "Vek Halkor", "NEW HOPE"),
       Both(0, "Sending Planet Attack Message to Planet Owner... ", invaded + kAt,
            "Writing Planet Attack Message to Daily Journal... ", invaded)},
      {"retreat", RetreatNotice("Vek Halkor", "NEW HOPE"),
       JournalOnly("Writing Retreat Message to Daily Journal... ",
                   kLC + "Vek Halkor" + kG + " was defeated invading " + kM + "NEW HOPE")},
      {"shields destroyed, grouped",
       ShieldsDestroyedNotice(kStamp, "Vek Halkor", "NEW HOPE", 12000),
       MessageOnly(0, "Sending Planetary Shields Destroyed Message to Planet Owner... ",
                   kLC + "Vek Halkor" + kBLR + " DESTROYED " + kY + "12,000" + kG + " shields on " +
                       kM + "NEW HOPE" + kAt)},
      {"planet fighters destroyed, grouped",
       PlanetFightersDestroyedNotice(kStamp, "Vek Halkor", "NEW HOPE", 1000000),
       MessageOnly(0, "Sending Fighters Destroyed Message to Planet Owner... ",
                   kLC + "Vek Halkor" + kBLR + " DESTROYED " + kY + "1,000,000" + kG +
                       " of your fighters on planet " + kM + "NEW HOPE" + kAt)},
      {"planet fighter kill, class trimmed",
       PlanetFighterKillNotice(kStamp, "Grimes", "NEW HOPE", 1),
       Both(0, kShipToOwner,
            kG + "Your fighters on " + kM + "NEW HOPE" + kBLR + " DESTROYED " + kLC + "Grimes" +
                kG + "'s ~c~iMerchant Cruiser" + kAt,
            kShipToJournal,
            kLC + "Grimes" + kG + "'s ~c~iMerchant Cruiser" + kG + " was " + kBLR + "DESTROYED" +
                kG + " by some fighters!")},
  };
  // ExpectSameNotice stops a case at the first difference in which parts are present; SCOPED_TRACE
  // names that case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSameNotice(c.got, c.want);
  }
}

}  // namespace
}  // namespace zorv::testing
