/*
 * Checks the sector notice builders the same way: a fixed stamp goes in, a Notice comes out, and
 * ExpectSameNotice compares it with the expected one. Senders differ by notice: 0 for the mine
 * notices, -2 for fighter damage and fighters destroyed, and -3 for the fighter kill and the
 * limpet. Some counts are grouped with commas and some are plain digits. The fighter kill, mines
 * disrupted and hazard kill carry no time. A class number outside the table leaves the class
 * colour and name empty.
 */
#include "core/messages/sector_notices.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/messages/notice_expect.h"

namespace zorv::testing {
namespace {

const NoticeStamp kStamp{"11:22:33 AM", "01/02/96"};
// How kStamp appears in a composed text: yellow time, green " on ", yellow date.
const std::string kTimeOnDate = kY + "11:22:33 AM" + kG + " on " + kY + "01/02/96";
const std::string kAt = kG + " at " + kTimeOnDate;

struct Case {
  const char* name;
  Notice got;
  Notice want;
};

// The limpet notice is a message alone, from sender -3, with its progress line indented by eight
// rather than six.
Notice LimpetWanted() {
  Notice notice;
  notice.message = NoticeMessage{-3, ProgressLine("Sending Message to Limpet Owner... ", 8),
                                 kG + "Limpet mine activated in " + kY + "1234" + kAt};
  return notice;
}

TEST(SectorNoticesTest, TextsAreComposedAsTheGameShowsThem) {
  // Mine damage takes "Grimes  " padded and shows it trimmed while the class name keeps its
  // padding. The mine kill's journal line keeps the stamp. Class 0 in the hazard case shows the
  // escape pod name with its trailing space.
  const Case cases[] = {
      {"limpet, indented by eight", LimpetAttachedNotice(kStamp, 1234), LimpetWanted()},
      {"mines disrupted, plain numbers", MinesDisruptedNotice(25, 640, "Vek Brennic"),
       MessageOnly(0, "Sending Mines Disrupted Message to Mine Owner... ",
                   kLC + "Vek Brennic" + kLR + " disrupted " + kY + "25" + kG +
                       " of your mines in sector " + kY + "640")},
      {"mine damage, grouped, class padded", MineDamageNotice(kStamp, 12, 1234567, "Grimes  ", 1),
       MessageOnly(0, "Sending Damage Message to Mine Owner... ",
                   kG + "Your mines in sector " + kY + "12" + kG + " did " + kLR + "1,234,567" +
                       kG + " points damage to " + kLC + "Grimes" + kG +
                       "'s ~c~iMerchant Cruiser   " + kAt)},
      {"mine kill", MineKillNotice(kStamp, 12, "Grimes", 4),
       Both(0, "Sending Ship Destroyed Message to Mine Owner... ",
            kG + "Your mines in sector " + kY + "12" + kBLR + " DESTROYED " + kLC + "Grimes" + kG +
                "'s ~D~iBattleShip         " + kAt,
            "Writing Ship Destroyed Message to Daily Journal... ",
            kLC + "Grimes" + kG + "'s ~D~iBattleShip         " + kG + " was " + kBLR + "DESTROYED" +
                kG + " by some mines at " + kTimeOnDate)},
      {"fighter damage", FighterDamageNotice(kStamp, 12, 999, "Grimes", 9),
       MessageOnly(-2, "Sending Fighter Attack Message to Fighter Owner... ",
                   kG + "Your fighters in sector " + kY + "12" + kG + " did " + kLR + "999" + kG +
                       " points damage to " + kLC + "Grimes" + kG + "'s ~G~mImperial StarShip  " +
                       kAt)},
      {"fighter kill, no time", FighterKillNotice(12, "Grimes", 16),
       MessageOnly(-3, "Sending Ship Destroyed Message to Fighter Owner... ",
                   kG + "Your fighters in sector " + kY + "12" + kBLR + " DESTROYED " + kLC +
                       "Grimes" + kG + "'s ~a~jInterdictor Cruisor")},
      {"fighters destroyed, plain number", FightersDestroyedNotice(kStamp, "Vek Tarsik", 1500000),
       MessageOnly(-2, "Sending Fighters Destroyed Message to Fighter Owner... ",
                   kLC + "Vek Tarsik" + kBLR + " DESTROYED " + kY + "1500000" + kG +
                       " of your fighters at " + kTimeOnDate)},
      {"hazard kill of an escape pod", HazardKillNotice("Vek Tarsik", 0),
       JournalOnly("Writing Ship Destroyed Message to Daily Journal... ",
                   kLC + "Vek Tarsik" + kG + "'s ~E~8*** Escape Pod *** " + kG + " was " + kBLR +
                       "destroyed" + kG + " by collision with a Navigational Hazzard!")},
      {"a number that is no class shows nothing", HazardKillNotice("Vek Tarsik", 20),
       JournalOnly("Writing Ship Destroyed Message to Daily Journal... ",
                   kLC + "Vek Tarsik" + kG + "'s " + kG + " was " + kBLR + "destroyed" + kG +
                       " by collision with a Navigational Hazzard!")},
  };
  // Each case runs under its own label, so a failure names the notice it came from.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSameNotice(c.got, c.want);
  }
}

}  // namespace
}  // namespace zorv::testing
