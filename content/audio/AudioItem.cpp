#include "content/audio/AudioItem.h"

std::shared_ptr<AudioItem> AudioItem::Parse(const std::string& name, const std::string&, const std::string&,
                                            std::string& error) {
    error = "audio items are not read yet: " + name;
    return nullptr;
}
