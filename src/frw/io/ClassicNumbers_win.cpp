#include "ClassicNumbers.h"

#include <clocale>
#include <string>

#include <locale.h>

namespace frw::io {

void withClassicNumbers(const std::function<void()>& work)
{
    // Per thread from here on, so that another thread's setlocale cannot reach this one.
    const int previousMode = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    struct Restore {
        const std::string& locale;
        int mode;
        ~Restore()
        {
            std::setlocale(LC_NUMERIC, locale.c_str());
            _configthreadlocale(mode);
        }
    } restore { previous, previousMode };
    work();
}

} // namespace frw::io
