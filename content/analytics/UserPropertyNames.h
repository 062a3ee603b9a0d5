/*
 * Holds string constants only; the deleted constructor rules out objects, so a name is reached
 * through the class, as in UserPropertyNames::STORE.
 */
#pragma once
// Names of the analytics user properties.

class UserPropertyNames {
public:
    UserPropertyNames() = delete;

    static constexpr const char* Installation_Month = "Installation_Month";
    static constexpr const char* Installation_Year = "Installation_Year";
    static constexpr const char* Debug_User = "Debug_User";
    static constexpr const char* PROGRESSION = "Progression";
    static constexpr const char* SCANNER = "Scanner";
    static constexpr const char* STORE = "Store";
};
