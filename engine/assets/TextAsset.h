#pragma once
// A text file of the content catalogue (a data table, a language table).

#include <memory>
#include <string>
#include <utility>

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, std::string text) : _name(std::move(name)), _text(std::move(text)) {}

    // The asset's name: its file name without folder and extension.
    const std::string& Name() const { return _name; }
    const std::string& Text() const { return _text; }

private:
    std::string _name;
    std::string _text;
};

}  // namespace engine
