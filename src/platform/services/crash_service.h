/*
 * A purely abstract interface, so the game can start crash reporting without knowing which
 * implementation stands behind it.
 */
#pragma once

#include <string>

namespace nuvora {

/// Crash reporting (Bugly).
class CrashService {
public:
    virtual ~CrashService() = default;

    virtual void SetDebugMode(bool debug) = 0;
    virtual void Start(const std::string& appId) = 0;
    virtual void EnableExceptionHandler() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

}  // namespace nuvora
