#include "core/managers/ManagerInitSequence.h"

#include "core/managers/ManagerBase.h"

float ManagerInitSequence::GetPercentComplete(InitState passThreshold) const {
    int total = 0;
    int passed = 0;
    for (const auto& group : Groups) {
        for (const auto& manager : group.Managers) {
            if (!manager) continue;
            ++total;
            if (static_cast<int>(manager->InitState()) >= static_cast<int>(passThreshold)) ++passed;
        }
    }
    if (total == 0) return 0.0f;
    return static_cast<float>(passed) / static_cast<float>(total);
}

std::string ManagerInitSequence::GetInitLog(InitPhase phase) const {
    std::string report = EnumUtils::ToString(phase) + " Results:\n";
    for (const auto& group : Groups) {
        report += "    " + group.GroupName + ":\n";
        if (phase == InitPhase::Shutdown) continue;
        for (const auto& manager : group.Managers) {
            report += "        ";
            if (manager) report += phase == InitPhase::Initialize ? manager->InitLog() : manager->ActivateLog();
            report += "\n";
        }
    }
    report += "\n";
    return report;
}
