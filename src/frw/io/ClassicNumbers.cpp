/*
 * Switches the numeric category alone, for the process as a whole.
 */
#include "ClassicNumbers.h"

#include <clocale>

namespace frw::io {

void useClassicNumbersInTheProcess() { std::setlocale(LC_NUMERIC, "C"); }

} // namespace frw::io
