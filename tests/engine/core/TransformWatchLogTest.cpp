// The watch log: which objects' watched transforms changed, per reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformWatchLog.h"

namespace {

using engine::GameObject;
using engine::TransformWatchLog;
using engine::Vector3;

// Makes a read comparable: the log may name an object more than once and in any order. Sorting
// must come first, since std::unique drops only neighbouring repeats.
std::vector<int> Changed(int reader) {
    std::vector<int> ids;
    EXPECT_TRUE(TransformWatchLog::Read(reader, ids));
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

TEST(TransformWatchLog, NamesTheWatchedTransformsAnAncestorsChangeReaches) {
    engine::Engine e;
    GameObject* grand = GameObject::Create("g");
    GameObject* watched = GameObject::Create("w", grand->transform());
    GameObject* sibling = GameObject::Create("s", grand->transform());
    GameObject* other = GameObject::Create("o");
    watched->transform()->WatchChanges();
    other->transform()->WatchChanges();
    // Opened after both transforms are watched, so nothing from the setup belongs to this reader.
    const int reader = TransformWatchLog::Open();
    (void)watched->transform()->position();
    (void)other->transform()->position();
    EXPECT_TRUE(Changed(reader).empty()) << "a reader starts at the present";

    // A sibling shares the ancestor but is not above the watched transform, so its move is not
    // logged.
    sibling->transform()->SetLocalPosition(Vector3(1, 0, 0));
    EXPECT_TRUE(Changed(reader).empty()) << "an unwatched transform";
    grand->transform()->SetLocalPosition(Vector3(0, 1, 0));
    EXPECT_EQ(Changed(reader), std::vector<int>{watched->GetInstanceID()}) << "an ancestor";
    (void)watched->transform()->position();
    other->SetLayer(3);
    EXPECT_EQ(Changed(reader), std::vector<int>{other->GetInstanceID()}) << "a layer";
    (void)other->transform()->position();
    watched->transform()->SetParent(other->transform());
    EXPECT_EQ(Changed(reader), std::vector<int>{watched->GetInstanceID()}) << "a new parent";

    // Two readers each see every change once, whenever they read.
    (void)watched->transform()->position();
    const int second = TransformWatchLog::Open();
    other->transform()->SetLocalPosition(Vector3(2, 0, 0));
    // Watched is now a child of other, so moving other names both. Min and max put the ids in the
    // ascending order that Changed returns.
    const std::vector<int> both{std::min(watched->GetInstanceID(), other->GetInstanceID()),
                                std::max(watched->GetInstanceID(), other->GetInstanceID())};
    EXPECT_EQ(Changed(second), both);
    EXPECT_TRUE(Changed(second).empty());
    // The second reader has already taken these changes, yet this one still gets them: each reader
    // has its own place in the log.
    EXPECT_EQ(Changed(reader), both);
    TransformWatchLog::Close(second);
    TransformWatchLog::Close(reader);
    std::vector<int> ids;
    EXPECT_FALSE(TransformWatchLog::Read(reader, ids)) << "a closed reader";
}

TEST(TransformWatchLog, AReaderThatFellFarBehindIsToldToLookAtEverything) {
    engine::Engine e;
    GameObject* watched = GameObject::Create("w");
    watched->transform()->WatchChanges();
    const int idle = TransformWatchLog::Open();
    const int busy = TransformWatchLog::Open();
    std::vector<int> ids;
    // Reading the pose in each round makes it clean, so the next move counts as a new change. The
    // busy reader catches up every 1000 rounds and keeps succeeding, while the idle one falls
    // 400000 rounds behind.
    for (int i = 0; i < 400000; ++i) {
        watched->transform()->SetLocalPosition(Vector3(static_cast<float>(i), 0, 0));
        (void)watched->transform()->position();
        if (i % 1000 == 0) {
            ids.clear();
            EXPECT_TRUE(TransformWatchLog::Read(busy, ids));
        }
    }
    // False means that the list cannot be relied on to be complete. The failed read also brings
    // the reader up to date, so the next one succeeds.
    EXPECT_FALSE(TransformWatchLog::Read(idle, ids));
    ids.clear();
    EXPECT_TRUE(TransformWatchLog::Read(idle, ids)) << "and starts afresh";
    TransformWatchLog::Close(idle);
    TransformWatchLog::Close(busy);
}

}  // namespace
