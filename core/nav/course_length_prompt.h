#ifndef ZORV_CORE_NAV_COURSE_LENGTH_PROMPT_H_
#define ZORV_CORE_NAV_COURSE_LENGTH_PROMPT_H_

#include <cstdint>

namespace zorv {

class Keyboard;
class Reporter;

// Asks the operator for the maximum course length the universe was generated with, the one
// question the programs ever ask outside the editor: the explanation on the console, then the
// prompt at column 1 of row 17. An empty line (which is what end of input reads as when no one
// is at the keyboard), text that is not a number, 0, a negative number and anything above 255
// all give 255.
int32_t AskMaxCourseLength(Reporter& out, Keyboard& keyboard);

}  // namespace zorv

#endif  // ZORV_CORE_NAV_COURSE_LENGTH_PROMPT_H_
