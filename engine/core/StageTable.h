#pragma once
// Internal: the callbacks registered into each frame stage, kept sorted by (order, name, id).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameStage.h"

namespace engine {

class StageTable {
public:
    using Callback = std::function<void()>;

    int Add(FrameStage stage, std::string name, int order, Callback callback);
    bool Remove(int id);
    // Runs the stage's callbacks whose order is negative (before) or not (after).
    void Run(FrameStage stage, bool before);
    std::string Describe(FrameStage stage) const;
    void Clear();

private:
    struct Entry {
        int id = 0;
        std::string name;
        int order = 0;
        Callback callback;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> _stages[kFrameStageCount];
    int _nextId = 0;
};

}  // namespace engine
