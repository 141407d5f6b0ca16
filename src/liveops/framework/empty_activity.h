/// A kind without rules, to copy when starting a new one. Nothing opens it.
#pragma once

#include <stdexcept>
#include <string>

#include "liveops/framework/activity_base.h"

namespace nuvora {

class EmptyActivity final : public ActivityBase {
public:
    std::string Name;
    int Score = 0;
    int Stage = 0;

    using ActivityBase::ActivityBase;

    void InitFromLocal() override { Refuse(); }
    void AddGotGoal(int, const std::string&) override { Refuse(); }
    bool CanGetGoal() const override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("not implemented"); }
};

}  // namespace nuvora
