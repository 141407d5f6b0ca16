/*
 * Renders a set-up report as text: the verdict, then errors and warnings as dashed lists.
 */
#include "ads/pool/integration_report.h"

#include "base/strings.h"

namespace nuvora::Plexora::Adaptive {
namespace {

std::string Section(const std::string& heading, const std::vector<std::string>& items) {
    return items.empty() ? "" : "\n" + heading + "\n - " + Join(items, "\n - ");
}

}  // namespace

// Warnings alone leave the verdict VALID but are still listed. The line about no issues needs both
// lists empty.
std::string IntegrationReport::ToString() const {
    const std::string verdict = IsValid() ? "IntegrationReport: VALID" : "IntegrationReport: INVALID";
    const std::string findings = Section("Errors:", Errors) + Section("Warnings:", Warnings);
    return std::string(Trim(verdict + (findings.empty() ? "\nNo issues detected." : findings)));
}

}  // namespace nuvora::Plexora::Adaptive
