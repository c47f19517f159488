/*
 * Throws the std::out_of_range errors of CheckRecordField and CheckTextField; each message names
 * the field's width and offset and the record size, or the text capacity that a length byte cannot
 * count.
 */
#include "core/hostdata/record_bytes.h"

#include <string>

namespace zorv {

void ThrowFieldOutOfRange(std::size_t record_size, std::size_t offset, std::size_t width) {
  throw std::out_of_range("record field of " + std::to_string(width) + " bytes at offset " +
                          std::to_string(offset) + " passes the end of a record of " +
                          std::to_string(record_size) + " bytes");
}

void ThrowTextCapacityOutOfRange(std::size_t capacity) {
  throw std::out_of_range("text capacity " + std::to_string(capacity) +
                          " is more than a length byte can count");
}

}  // namespace zorv
