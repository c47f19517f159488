/*
 * Builds names for a generated universe from fixed word lists and syllables, all drawn from the
 * one Random that NameMaker holds by reference. Trader, login and corporation names pass through
 * Unique, which keeps one set per kind and appends a number to repeats. Ship, planet and port
 * names are not checked for repeats. Every method takes draws from the shared generator, so
 * adding, removing or reordering a call changes every name and value drawn after it from the same
 * seed.
 */
#include "tools/universe/name_maker.h"

#include <array>
#include <string_view>

#include "tools/universe/draws.h"

namespace zorv {
namespace {

// N is taken from the array's type, so the index is always below the array's size.
template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& words, Random& rng) {
  return words[rng.Next(static_cast<uint32_t>(N))];
}

constexpr std::array<std::string_view, 32> kFirstNames = {
    "Kira",  "Jaxon", "Mara",  "Orrin", "Tess", "Dax",     "Lena",  "Corwin",
    "Rhea",  "Silas", "Nadia", "Bram",  "Ilsa", "Tobin",   "Vera",  "Garrick",
    "Juno",  "Emrys", "Sasha", "Dorn",  "Wren", "Caspian", "Lyra",  "Hale",
    "Petra", "Quinn", "Odell", "Fenna", "Rook", "Ysolde",  "Marek", "Talia"};
constexpr std::array<std::string_view, 32> kLastNames = {
    "Vance",    "Kestrel", "Morrow",  "Drake",  "Halloway",  "Stroud", "Voss",     "Larkin",
    "Quill",    "Marsh",   "Ashdown", "Crane",  "Okafor",    "Reyes",  "Tanaka",   "Blackwood",
    "Sorensen", "Farrow",  "Ibarra",  "Kovacs", "Lindqvist", "Moreau", "Nakamura", "Osei",
    "Petrov",   "Rourke",  "Santos",  "Thorne", "Underhill", "Valdez", "Whitlock", "Yardley"};
constexpr std::array<std::string_view, 24> kHandleFirst = {
    "Silver", "Dark",  "Star",    "Iron",  "Night", "Red",   "Cosmic", "Void",
    "Solar",  "Ghost", "Quantum", "Rogue", "Lunar", "Storm", "Steel",  "Nova",
    "Blue",   "Wild",  "Crimson", "Frost", "Astro", "Neon",  "Shadow", "Turbo"};
constexpr std::array<std::string_view, 24> kHandleSecond = {
    "Fox",    "Raven",  "Hawk",   "Wolf",  "Rider", "Blade",   "Viper", "Ranger",
    "Pilot",  "Dancer", "Hunter", "Monk",  "Lynx",  "Comet",   "Cat",   "Jackal",
    "Falcon", "Knight", "Walker", "Ghost", "Byte",  "Drifter", "Spark", "Nomad"};
constexpr std::array<std::string_view, 20> kCorpAdjectives = {
    "Crimson",  "Stellar",  "Iron",      "Golden",  "Black",   "Free",     "United",
    "Outer",    "Galactic", "Silent",    "Eternal", "Rising",  "Obsidian", "Azure",
    "Northern", "Radiant",  "Shattered", "Hidden",  "Burning", "Twin"};
constexpr std::array<std::string_view, 16> kCorpNouns = {
    "Syndicate", "Traders",    "Alliance",    "Cartel",  "Consortium", "Fleet",
    "Guild",     "Legion",     "Brotherhood", "Armada",  "Collective", "Combine",
    "Company",   "Federation", "Union",       "Dominion"};
constexpr std::array<std::string_view, 24> kShipWords = {
    "Runner",  "Wanderer", "Fortune", "Spirit",   "Destiny",  "Venture", "Nomad",     "Falcon",
    "Serpent", "Tempest",  "Horizon", "Maverick", "Vagabond", "Phoenix", "Harbinger", "Ranger",
    "Osprey",  "Revenant", "Drifter", "Lance",    "Comet",    "Gambit",  "Warden",    "Mirage"};
constexpr std::array<std::string_view, 16> kShipAdjectives = {
    "Night", "Star", "Lucky", "Swift", "Iron", "Silent", "Golden", "Red",
    "Last",  "Dark", "Bold",  "Wild",  "Lone", "Grey",   "Bright", "Void"};
// Planet and port names are 2 or 3 of these syllables joined and then capitalized, so "ka", "ve"
// and "lo" give "Kavelo".
constexpr std::array<std::string_view, 30> kSyllables = {
    "ka",  "ve",  "lo",  "ran", "tes", "sa",  "ly",  "mor", "dan", "qui",
    "rel", "tor", "ae",  "zin", "bel", "cor", "dra", "fen", "gal", "hal",
    "is",  "jor", "kel", "mi",  "nor", "pa",  "ro",  "syl", "tha", "ur"};
constexpr std::array<std::string_view, 10> kNumerals = {"I",  "II",  "III", "IV", "V",
                                                        "VI", "VII", "IX",  "X",  "XII"};
constexpr std::array<std::string_view, 8> kPortSuffixes = {
    "Prime", "Station", "Minor", "Major", "Outpost", "Depot", "Exchange", "Hub"};
constexpr std::array<std::string_view, 8> kBeacons = {
    "Keep out! - ",       "Trade here - ",   "Private space - ",  "Turn back - ",
    "Welcome, friend - ", "Mined sector - ", "No trespassing - ", "Claimed by "};

// Only an ASCII lowercase first letter is changed: subtracting 32 turns 'k' into 'K'. Any other
// first character is left alone.
std::string Capitalized(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

}  // namespace

std::string NameMaker::Syllables(int count) {
  std::string name;
  for (int i = 0; i < count; ++i) name += Pick(kSyllables, rng_);
  return Capitalized(name);
}

// Keeps the base name so suffixes never stack. If "Kira Vance" and "Kira Vance 2" are taken, the
// result is "Kira Vance 3", not "Kira Vance 2 2". The returned name is recorded in used, so a
// later call with the same base moves on to the next number.
std::string NameMaker::Unique(std::string name, std::set<std::string>& used) {
  const std::string base = name;
  for (int n = 2; used.count(name) > 0; ++n) name = base + " " + std::to_string(n);
  used.insert(name);
  return name;
}

// Uniqueness is checked only within traders_, so a trader name may still equal a login or a
// corporation name.
std::string NameMaker::TraderName() {
  return Unique(std::string(Pick(kFirstNames, rng_)) + " " + std::string(Pick(kLastNames, rng_)),
                traders_);
}

std::string NameMaker::LoginName() {
  std::string name = std::string(Pick(kHandleFirst, rng_)) + std::string(Pick(kHandleSecond, rng_));
  return Unique(std::move(name), logins_);
}

std::string NameMaker::CorporationName() {
  std::string name =
      "The " + std::string(Pick(kCorpAdjectives, rng_)) + " " + std::string(Pick(kCorpNouns, rng_));
  return Unique(std::move(name), corporations_);
}

// Ship names are not made unique, so two ships may share one.
std::string NameMaker::ShipName() {
  return std::string(Pick(kShipAdjectives, rng_)) + " " + std::string(Pick(kShipWords, rng_));
}

std::string NameMaker::PlanetName() {
  std::string name = Syllables(Between(rng_, 2, 3));
  // About 60 in 100 planet names get a numeral, such as "Vorana IV".
  if (rng_.Chance(60)) name += " " + std::string(Pick(kNumerals, rng_));
  return name;
}

std::string NameMaker::PortName() {
  std::string name = Syllables(Between(rng_, 2, 3));
  // About 40 in 100 port names get a suffix, such as "Tessaly Prime".
  if (rng_.Chance(40)) name += " " + std::string(Pick(kPortSuffixes, rng_));
  return name;
}

std::string NameMaker::Password() {
  std::string password;
  for (int i = Between(rng_, 4, 8); i > 0; --i) {
    // Next(26) gives 0 to 25, so each character is a capital from 'A' to 'Z'.
    password += static_cast<char>('A' + rng_.Next(26));
  }
  return password;
}

std::string NameMaker::Beacon(const std::string& owner) {
  // The prefix carries its own separator, so "Claimed by " plus "Kira Vance" reads "Claimed by
  // Kira Vance".
  return std::string(Pick(kBeacons, rng_)) + owner;
}

}  // namespace zorv
