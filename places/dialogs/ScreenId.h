#pragma once
// A screen's id: its controller's class name (screen classes live at global scope), read from
// the compiler's name of this function, so the type may be incomplete. The same text is the
// catalogue key of the screen's template.

#include <string>
#include <string_view>

template <class T>
std::string ScreenId() {
    std::string_view text = __PRETTY_FUNCTION__;
    const std::string_view key = "T = ";
    auto start = text.find(key);
    if (start == std::string_view::npos) return {};
    start += key.size();
    auto end = text.find_first_of(";]", start);
    return std::string(text.substr(start, end - start));
}
