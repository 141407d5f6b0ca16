#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "ads/pool/telemetry.h"

namespace nuvora::Plexora::Adaptive {

/// Keeps every event, and hands them back as short lines to compare with a script.
class RecordingTelemetry final : public IAdaptiveTelemetry {
public:
    void Track(const std::string& eventName, const TelemetryFields& fields) override {
        const std::lock_guard lock(_mutex);
        _events.emplace_back(eventName, fields);
    }

    /// For each event of that name, the values of the given fields with blanks between them.
    std::vector<std::string> Values(const std::string& eventName, const std::vector<std::string>& keys) {
        const std::lock_guard lock(_mutex);
        std::vector<std::string> lines;
        for (const auto& [name, fields] : _events) {
            if (name != eventName) continue;
            std::string& line = lines.emplace_back();
            for (const std::string& key : keys) line += (line.empty() ? "" : " ") + ToText(fields.at(key));
        }
        return lines;
    }

    std::vector<std::string> Names() {
        const std::lock_guard lock(_mutex);
        std::vector<std::string> names;
        for (const auto& event : _events) names.push_back(event.first);
        return names;
    }

    void Clear() {
        const std::lock_guard lock(_mutex);
        _events.clear();
    }

private:
    std::mutex _mutex;
    std::vector<std::pair<std::string, TelemetryFields>> _events;
};

}  // namespace nuvora::Plexora::Adaptive
