/*
 * Leaves any TZ as it is; otherwise sets it, then tzset rereads it.
 */
#include "plumbing/localtimezone.h"

#include <cstdlib>
#include <ctime>

void pinLocalTimeZone()
{
    if (std::getenv("TZ") != nullptr)
        return;
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
}
