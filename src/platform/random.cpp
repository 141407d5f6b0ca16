/*
 * Draws numbers from small seeded generators. The shared stream, the seeds for default-made
 * generators and the UUIDs each have a generator of their own; a mutex guards the last two, while
 * the shared one has no lock. They start from the host's entropy until `Seed` replaces all three
 * with branches of one root.
 */
#include "platform/random.h"

#include <fmt/core.h>

#include <limits>
#include <mutex>
#include <random>

namespace nuvora {
namespace {

int64_t HostEntropy() {
    std::random_device device;
    return static_cast<int64_t>(uint64_t{device()} << 32 | device());
}

/// Seeds and identifiers have a stream each, so that reporting cannot change a level's layout.
struct Sources {
    std::mutex mutex;
    // These need the constructor that takes a seed: the default one would draw from these very
    // sources.
    RandomGenerator seeds{HostEntropy()};
    RandomGenerator identifiers{HostEntropy()};
};

Sources& TheSources() {
    static Sources sources;
    return sources;
}

}  // namespace

RandomGenerator::RandomGenerator() {
    const std::lock_guard lock(TheSources().mutex);
    _state = TheSources().seeds.NextBits();
}

// SplitMix64. The standard distributions are avoided because their results differ among libraries.
uint64_t RandomGenerator::NextBits() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Next() { return Next(std::numeric_limits<int>::max()); }

int RandomGenerator::Next(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the distance from the lowest int to the highest is 4294967295, too much
    // for an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

double RandomGenerator::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

// Swapped bounds still include the first and leave out the second: (5, 2) draws 2 to 4 and adds 1,
// giving 3 to 5.
int Random::Range(int min, int max) { return min <= max ? Shared().Next(min, max) : Shared().Next(max, min) + 1; }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() { return static_cast<float>(Shared().NextDouble()); }

std::string Random::Uuid() {
    const std::lock_guard lock(TheSources().mutex);
    const uint64_t high = TheSources().identifiers.NextBits();
    const uint64_t low = TheSources().identifiers.NextBits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       ((low >> 48) & 0x3fff) | 0x8000, low & 0xffffffffffff);
}

void Random::Seed(int64_t seed) {
    RandomGenerator root(seed);
    const auto branch = [&root] { return RandomGenerator(static_cast<int64_t>(root.NextBits())); };
    // The order of the three branches matters: changing it gives every stream other numbers for
    // the same seed.
    Shared() = branch();
    const std::lock_guard lock(TheSources().mutex);
    TheSources().seeds = branch();
    TheSources().identifiers = branch();
}

RandomGenerator& Random::Shared() {
    static RandomGenerator shared(HostEntropy());
    return shared;
}

}  // namespace nuvora
