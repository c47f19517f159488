#include "config/curses_terminal.h"

// The wide-character interface of curses, for the box characters of a UTF-8 terminal.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "core/runtime/cp437.h"

namespace zorv::config {
namespace {

// Escape alone must not wait for the rest of a key sequence that never comes.
constexpr int kEscapeDelayMs = 25;

// The PC colour order (blue is 1) against curses' (red is 1).
constexpr short kCursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// One pair per background and foreground of the first eight colours. Pair 0 is the terminal's
// own light grey on black, so the numbering puts that combination there.
short PairOf(uint8_t fg, uint8_t bg) { return static_cast<short>((bg & 7) * 8 + (7 - (fg & 7))); }

void InitPairs() {
  start_color();
  for (uint8_t bg = 0; bg < 8; ++bg) {
    for (uint8_t fg = 0; fg < 8; ++fg) {
      const short pair = PairOf(fg, bg);
      if (pair != 0 && pair < COLOR_PAIRS) init_pair(pair, kCursesColor[fg], kCursesColor[bg]);
    }
  }
}

// A box or shade character on a terminal that cannot show Unicode.
chtype AsciiForm(uint8_t ch) {
  switch (ch) {
    case 201:
      return ACS_ULCORNER;
    case 187:
      return ACS_URCORNER;
    case 200:
      return ACS_LLCORNER;
    case 188:
      return ACS_LRCORNER;
    case 205:
      return ACS_HLINE;
    case 186:
      return ACS_VLINE;
    case 176:
    case 177:
    case 178:
      return ACS_CKBOARD;
    case 251:
      return '*';
    default:
      return ch >= 0x20 && ch < 0x7F ? ch : '?';
  }
}

std::optional<Key> KeyOf(int status, wint_t ch) {
  if (status == ERR) return std::nullopt;
  if (status == KEY_CODE_YES) {
    switch (ch) {
      case KEY_UP:
        return kUpKey;
      case KEY_DOWN:
        return kDownKey;
      case KEY_LEFT:
        return kLeftKey;
      case KEY_RIGHT:
        return kRightKey;
      case KEY_HOME:
        return kHomeKey;
      case KEY_END:
        return kEndKey;
      case KEY_PPAGE:
        return Key{KeyKind::kPageUp};
      case KEY_NPAGE:
        return Key{KeyKind::kPageDown};
      case KEY_ENTER:
        return kEnterKey;
      case KEY_BTAB:
        return kBackTabKey;
      case KEY_BACKSPACE:
        return kBackspaceKey;
      case KEY_DC:
        return kDeleteKey;
      default:
        return ch == static_cast<wint_t>(KEY_F(2)) ? kF2Key : Key{KeyKind::kOther};
    }
  }
  switch (ch) {
    case L'\n':
    case L'\r':
      return kEnterKey;
    case 27:
      return kEscapeKey;
    case L'\t':
      return kTabKey;
    case 8:
    case 127:
      return kBackspaceKey;
    default:
      return ch < 0x20 ? Key{KeyKind::kOther} : Key::Char(static_cast<char32_t>(ch));
  }
}

}  // namespace

std::unique_ptr<CursesTerminal> CursesTerminal::Open(std::string* error) {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    *error = "zorvcfg needs a terminal: run it in a terminal session, not from a pipe or a script.";
    return nullptr;
  }
  std::setlocale(LC_ALL, "");
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  set_escdelay(kEscapeDelayMs);
  // newterm, unlike initscr, returns instead of ending the program on an unknown terminal type.
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    *error = "zorvcfg cannot use this terminal type (TERM); try TERM=xterm.";
    return nullptr;
  }
  if (COLS < kScreenWidth || LINES < kScreenHeight) {
    const std::string size = std::to_string(COLS) + " x " + std::to_string(LINES);
    endwin();
    delscreen(screen);
    *error = "zorvcfg needs a terminal of 80 x 25 or more (this one is " + size + ").";
    return nullptr;
  }
  const bool colors = has_colors() && std::getenv("NO_COLOR") == nullptr;
  if (colors) InitPairs();
  // Ctrl-C ends the editor without writing; curses gives the terminal back first.
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  return std::unique_ptr<CursesTerminal>(new CursesTerminal(screen, colors, utf8));
}

CursesTerminal::CursesTerminal(SCREEN* screen, bool colors, bool utf8)
    : screen_(screen), colors_(colors), utf8_(utf8) {}

CursesTerminal::~CursesTerminal() {
  curs_set(1);
  endwin();
  delscreen(screen_);
}

void CursesTerminal::Show(const CellScreen& screen) {
  shown_ = screen;
  erase();
  const int left = COLS > kScreenWidth ? (COLS - kScreenWidth) / 2 : 0;
  const int top = LINES > kScreenHeight ? (LINES - kScreenHeight) / 2 : 0;
  for (int row = 1; row <= kScreenHeight; ++row) {
    for (int col = 1; col <= kScreenWidth; ++col) {
      const Cell& cell = screen.At(col, row);
      attr_t attrs = A_NORMAL;
      short pair = 0;
      if (colors_) {
        pair = PairOf(cell.colors.fg, cell.colors.bg);
        if (cell.colors.fg >= 8) attrs |= A_BOLD;
      } else if (cell.focus) {
        attrs |= A_REVERSE;  // without colours the selection still shows
      }
      if (utf8_) {
        const wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
        cchar_t out;
        setcchar(&out, text, attrs, pair, nullptr);
        mvadd_wch(top + row - 1, left + col - 1, &out);
      } else {
        mvaddch(top + row - 1, left + col - 1, AsciiForm(cell.ch) | attrs | COLOR_PAIR(pair));
      }
    }
  }
  if (screen.cursor_visible()) {
    curs_set(1);
    move(top + screen.cursor_row() - 1, left + screen.cursor_col() - 1);
  } else {
    curs_set(0);
  }
  refresh();
}

std::optional<Key> CursesTerminal::Read(int timeout_ms) {
  timeout(timeout_ms);
  wint_t ch = 0;
  const int status = get_wch(&ch);
  if (status == KEY_CODE_YES && ch == static_cast<wint_t>(KEY_RESIZE)) {
    Show(shown_);
    return Key{KeyKind::kOther};
  }
  return KeyOf(status, ch);
}

Key CursesTerminal::ReadKey() {
  while (true) {
    if (std::optional<Key> key = Read(-1)) return *key;
  }
}

std::optional<Key> CursesTerminal::ReadKey(std::chrono::milliseconds timeout) {
  return Read(static_cast<int>(timeout.count()));
}

}  // namespace zorv::config
