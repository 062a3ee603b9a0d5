// The device's memory as a runner option: the megabytes SystemInfo::SystemMemorySize reports.

#include <string>

#include "engine/console/OptionTable.h"
#include "engine/platform/SystemInfo.h"

namespace {

std::string CheckMegabytes(const std::string& value) {
    // Digits only and at most seven of them: the largest value, 9999999, fits an int, so the
    // std::stoi calls after this test cannot throw. A sign, a space or "4e3" is refused here.
    if (value.empty() || value.size() > 7 || value.find_first_not_of("0123456789") != std::string::npos)
        return "needs the memory in whole megabytes (1 to 9999999), not '" + value + "'";
    // Only zeros such as "0" or "000" still fail here.
    if (std::stoi(value) < 1) return "needs at least 1 megabyte";
    return "";
}

const bool kMemoryOption = engine::OptionTable::Add({
    "--memory", "MB",
    "the system memory the device reports, in megabytes (4096 by default)",
    CheckMegabytes,
    [](const std::string& value) {
        std::string why = CheckMegabytes(value);
        if (why.empty()) engine::SystemInfo::SetSystemMemorySize(std::stoi(value));
        return why;
    },
    false, engine::HelpGroup::Devices});

}  // namespace
