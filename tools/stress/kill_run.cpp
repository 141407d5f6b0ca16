#include "stress/kill_run.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <thread>

#include "drive/roamer.h"
#include "drive/script.h"
#include "drive/sight.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/time.h"
#include "standins/ads/mediation_stand_in.h"
#include "stress/store_witness.h"

namespace nuvora {
namespace {

constexpr int kLongestLife = 4000;
constexpr int kLoadingFrames = 150;
/// Longer than a life can last, so that the clock never runs backwards.
constexpr int kMinutesBetweenLaunches = 50;

MediationStandIn& StandIn() { return dynamic_cast<MediationStandIn&>(Host::Get<Mediation>()); }

void KillNow() {
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
}

/// From another thread, so that it strikes in the middle of whatever the game is doing.
void KillWithin(std::chrono::microseconds delay) {
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        KillNow();
    }).detach();
}

/// One launch of the game, in a process of its own.
class Life final {
public:
    Life(const std::filesystem::path& folder, int64_t seed, int number)
        : _session({.dataDir = folder}), _seed(seed * 1000 + number), _number(number), _dice(_seed) {}

    /// Ends only by a kill, unless this is the last life, which has to reach a level.
    bool Live(bool isLast) try {
        RunCommand(_session,
                   fmt::format("start wait=false seed={} minutes={} {}", _seed, _number * kMinutesBetweenLaunches,
                               _number == 0 ? "level=18 coins=3000 events=on" : ""));
        StoreWitness witness(_session.Options().dataDir / "stores.txt");
        if (!isLast) PlanDeath(witness);
        _session.FinishLoading();
        Roamer roamer(_session, _seed);
        if (isLast) return Survive(roamer, witness);
        // No two mails are worth the same, which is how the witness tells them apart.
        if (_dice.Next(4) == 0) {
            RunCommand(_session, fmt::format("mail title=Hi rewards=[{{rewardItem=1 count={}}}]", 100 + _number));
        }
        for (;;) {
            roamer.Play();
            // Taps alone would nearly always close a video before its end, and so never earn its reward.
            if (StandIn().CurrentAd() && _dice.Next(2) == 0) RunCommand(_session, "ad finish");
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED {}\n", error.what());
        return false;
    }

private:
    // Chance alone would hardly ever hit a store, let alone one that pays a reward, so most kills are aimed.
    void PlanDeath(StoreWitness& witness) {
        const int lastFrame = _dice.Next(1, _dice.Next(8) == 0 ? kLoadingFrames : kLongestLife);
        const bool waitsForStore = _dice.Next(2) == 0;
        const std::chrono::microseconds delay(_dice.Next(waitsForStore ? 150 : 2000));
        witness.onStore = [=, this, &witness](bool paysReward) {
            if (!witness.Fault().empty()) return;
            if (paysReward && _dice.Next(5) == 0) KillNow();
            if (waitsForStore && Time::Frame() >= lastFrame) KillWithin(delay);
        };
        _session.runFrame = [=, &witness] {
            if (!witness.Fault().empty()) throw std::runtime_error(witness.Fault());
            if (!waitsForStore && Time::Frame() == lastFrame) KillWithin(delay);
            Engine::Frame();
        };
    }

    bool Survive(Roamer& roamer, const StoreWitness& witness) {
        if (!roamer.FindLevel()) throw std::runtime_error("no taps lead to a level from\n" + Sight::Describe());
        if (!witness.Fault().empty()) throw std::runtime_error(witness.Fault());
        fmt::print("{}\n", witness.Summary());
        return true;
    }

    Session _session;
    int64_t _seed;
    int _number;
    RandomGenerator _dice;
};

}  // namespace

bool RunKills(int64_t seed, int kills) {
    const std::filesystem::path folder = MakeTemporaryFolder();
    for (int number = 0; number <= kills; ++number) {
        const bool isLast = number == kills;
        const int status = ChildProcessStatus([&] { return Life(folder, seed, number).Live(isLast); });
        if (isLast ? status == 0 : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) continue;
        fmt::print(stderr, "FAILED after {} kills with seed {}; the data is in {}\n", number, seed, folder.string());
        return false;
    }
    std::filesystem::remove_all(folder);
    fmt::print("{} kills survived\n", kills);
    return true;
}

}  // namespace nuvora
