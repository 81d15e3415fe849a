#include "ClassicNumbers.h"

#include <QtGlobal>

#include <clocale>
#include <string>

#include <locale.h>

namespace frw::io {

#ifdef Q_OS_WIN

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

#else

void withClassicNumbers(const std::function<void()>& work)
{
    // A locale object of the thread's own: a setlocale elsewhere, such as the application
    // object's, leaves it alone.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t {});
    const locale_t previous = uselocale(classic);
    struct Restore {
        locale_t locale;
        ~Restore() { uselocale(locale); }
    } restore { previous };
    work();
}

#endif

} // namespace frw::io
