/*
 * Turns the clock's current date into text, reading it anew at each call and storing nothing.
 */
#include "content/analytics/UserPropertyValues.h"

#include "engine/platform/Clock.h"

std::string UserPropertyValues::Install_Month() {
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    int month = engine::Clock::Now().Month();
    // Month 3 reads index 2, "March"; a number outside 1 to 12 falls back to "January" rather than
    // reading past the array.
    return months[(month >= 1 && month <= 12) ? month - 1 : 0];
}

std::string UserPropertyValues::Install_Year() { return std::to_string(engine::Clock::Now().Year()); }
