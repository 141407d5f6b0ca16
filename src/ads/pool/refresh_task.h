#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace nuvora::Plexora::Adaptive {

/// The progress of one refresh of the configuration, for whoever asked for it.
class RefreshTask final {
public:
    static std::shared_ptr<RefreshTask> Completed() {
        auto task = std::make_shared<RefreshTask>();
        task->Complete(std::nullopt);
        return task;
    }

    bool IsCompleted() const { return _completed; }
    /// Of a completed task that failed.
    const std::optional<std::string>& Error() const { return _error; }

    void Complete(std::optional<std::string> error) {
        _error = std::move(error);
        _completed = true;
    }

private:
    std::optional<std::string> _error;
    std::atomic<bool> _completed = false;
};

}  // namespace nuvora::Plexora::Adaptive
