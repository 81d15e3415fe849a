#pragma once

#include <functional>

namespace frw::io {

/** Runs work with numbers read and written as in the C locale on the calling thread, whatever the
 *  process's locale is or becomes meanwhile: the JSON parser takes the decimal point from it. */
void withClassicNumbers(const std::function<void()>& work);

/** Puts the process's numbers into the C locale and leaves the rest of its locale as it is; called
 *  once the application object has set the locale from the environment, before other threads
 *  read numbers. The C library answers every thread's localeconv() from one shared buffer, which
 *  libraries such as fontconfig refill under the process's locale, so a decimal comma there could
 *  reach a parse running under withClassicNumbers on another thread. */
void useClassicNumbersInTheProcess();

} // namespace frw::io
