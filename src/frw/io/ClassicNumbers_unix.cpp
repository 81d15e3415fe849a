#include "ClassicNumbers.h"

#include <locale.h>

namespace frw::io {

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

} // namespace frw::io
