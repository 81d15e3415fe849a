#pragma once

#include <functional>

namespace frw::io {

/** Runs work with numbers read and written as in the C locale on the calling thread, whatever the
 *  process's locale is or becomes meanwhile: the JSON parser takes the decimal point from it. */
void withClassicNumbers(const std::function<void()>& work);

} // namespace frw::io
