/*
 * Checks that each ship notice builder composes its progress line and notice text exactly as
 * expected. Every case pairs what a builder returns for fixed inputs with the notice that
 * JournalOnly or Both from notice_expect.h construct, and one loop compares them all. The expected
 * texts show the rules: trailing spaces are trimmed from names, photon launches get an empty
 * progress line, and notices that take a ship class put that class's ShipClassColor code in front
 * of its name.
 */
#include "core/messages/ship_notices.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/messages/notice_expect.h"

namespace zorv::testing {
namespace {

// The one time and date every stamped notice gets, so the expected texts can spell them out
// literally.
const NoticeStamp kStamp{"11:22:33 AM", "01/02/96"};
// The time and date as the notices render them; notices ending "at <time> on <date>" append this
// after their own " at ".
const std::string kTimeOnDate = kY + "11:22:33 AM" + kG + " on " + kY + "01/02/96";
// Used by notices whose text stops right after the date; the radiation notice has no stamp, and
// the attacker's journal text ends before any time.
const std::string kAt = kG + " at " + kTimeOnDate;

// One row of the table: a label for the failure trace, the notice a builder produced, and the
// notice it must equal.
struct Case {
  const char* name;
  Notice got;
  Notice want;
};

// Worked example for the class colours: class 1 yields "~c~i" before "Merchant Cruiser", and
// classes 10 and 13 yield "~F~i" and "~B~i", the same codes the ShipClassColor test expects for
// those classes.
TEST(ShipNoticesTest, TextsAreComposedAsTheGameShowsThem) {
  const Case cases[] = {
      {"self-destruct, name trimmed", SelfDestructNotice(kStamp, "Vek Halkor   "),
       JournalOnly("Writing Self Destruct Message to Daily Journal... ",
                   kLC + "Vek Halkor" + kG + " self-destructed at " + kTimeOnDate)},
      {"port destroyed", PortDestroyedNotice(kStamp, 77, "Vek Halkor"),
       JournalOnly("Writing Port Destroyed Message to Daily Journal... ",
                   kLC + "Vek Halkor" + kBLR + " DESTROYED" + kG + " the Star Port in sector " +
                       kY + "77" + kAt)},
      {"photon launch, no progress line", PhotonLaunchNotice(kStamp, "Vek Halkor"),
       JournalOnly(
           "", kLC + "Vek Halkor" + kG + " launched a Photon Missle somewhere at " + kTimeOnDate)},
      {"ship attack", ShipAttackNotice(kStamp, "Vek Halkor"),
       JournalOnly(
           "Writing Ship Attack Message to Daily Journal... ",
           kLC + "Vek Halkor" + kG + " attacked someone in the Federation at " + kTimeOnDate)},
      {"radiation, target trimmed", RadiationDamageNotice("Vek Halkor", "the planet ZED   "),
       JournalOnly(
           "Writing Radiation Damage Message to Daily Journal... ",
           kLC + "Vek Halkor" + kG + " took radiation damage attacking " + kLC + "the planet ZED")},
      {"enemy ship destroyed, classes trimmed",
       EnemyShipDestroyedNotice(kStamp, "Vek Halkor", "Grimes  ", 1),
       Both(0, "Sending Destroyed Ship Message to Ship Owner... ",
            kLC + "Vek Halkor" + kBLR + " DESTROYED" + kG + " your ~c~iMerchant Cruiser" + kAt,
            "Writing Destroyed Ship Message to Daily Journal... ",
            kLC + "Vek Halkor" + kBLR + " DESTROYED " + kLC + "Grimes" + kG +
                "'s ~c~iMerchant Cruiser" + kAt)},
      {"attacker destroyed", AttackerDestroyedNotice(kStamp, "Vek Halkor", "Grimes", 10, 13),
       Both(0, "Sending Ship Destroyed Message to Ship Owner... ",
            kLC + "Vek Halkor" + kG + "'s ~F~iHavoc GunStar" + kG + " was " + kBLR + "DESTROYED" +
                kG + " while attacking your ~B~iT'Khasi Orion" + kAt,
            "Writing Ship Destroyed Message to Daily Journal... ",
            kLC + "Vek Halkor" + kG + "'s ~F~iHavoc GunStar" + kG + " was " + kBLR + "DESTROYED" +
                kG + " while attacking " + kLC + "Grimes" + kG + "'s ~B~iT'Khasi Orion")},
  };
  for (const Case& c : cases) {
    // Labels any failure with the case name, because the table is checked in a single loop.
    SCOPED_TRACE(c.name);
    ExpectSameNotice(c.got, c.want);
  }
}

}  // namespace
}  // namespace zorv::testing
