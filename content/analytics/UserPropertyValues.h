#pragma once
// Values of the analytics user properties.

#include <string>

class UserPropertyValues {
public:
    UserPropertyValues() = delete;

    // "Progression", by the number of unlocked pets.
    static constexpr const char* NEW = "New";
    static constexpr const char* ONBOARDED = "Onboarded";
    static constexpr const char* JUNIOR = "Junior";
    static constexpr const char* ESTABLISHED = "Established";
    static constexpr const char* POWER = "Power";
    // "Scanner".
    static constexpr const char* SCANNER = "Scanner";
    static constexpr const char* NON_SCANNER = "Non_Scanner";
    // "Store".
    static constexpr const char* APPLE = "Apple";
    static constexpr const char* GOOGLE = "Google";
    static constexpr const char* AMAZON = "Amazon";

    static inline std::string Install_Date_Unknown = "Unknown";

    // The English name of the current local month, "January" to "December".
    static std::string Install_Month();
    // The current local year in decimal digits.
    static std::string Install_Year();
    static constexpr const char* Debug_User = "No";
};
