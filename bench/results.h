/// The figures of a run. They are taken in child processes, so they travel through a file.
#pragma once

#include <map>
#include <string>

namespace nuvora {

class Results final {
public:
    /// Before the first child is started.
    static void Open();
    /// Of several values under one name, the largest counts.
    static void Record(const std::string& name, double value);
    static std::map<std::string, double> Read();
};

}  // namespace nuvora
