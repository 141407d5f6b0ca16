#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace nuvora {

/// A stream of random numbers. A seed gives the same stream with every compiler and library.
class RandomGenerator final {
public:
    /// Takes its seed from the source that `Random::Seed` sets.
    RandomGenerator();
    explicit RandomGenerator(int64_t seed) : _state(static_cast<uint64_t>(seed)) {}

    /// From 0 up to, but not including, the largest int.
    int Next();
    /// From 0 up to, but not including, `max`; 0 if `max` is not positive.
    int Next(int max) { return Next(0, max); }
    /// From `min` up to, but not including, `max`; `min` if the range is empty.
    int Next(int min, int max);
    /// From 0 up to, but not including, 1.
    double NextDouble();
    uint64_t NextBits();

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
            std::swap(list[i], list[Next(i + 1)]);
        }
    }

private:
    uint64_t _state;
};

/// The game's shared random stream. Main thread only, except where noted.
class Random final {
public:
    /// From `min` up to, but not including, `max`; `min` if they are equal.
    static int Range(int min, int max);
    /// Between `min` and `max`, both included.
    static float Range(float min, float max);
    /// Between 0 and 1, both included.
    static float Value();

    template <class List>
    static void Shuffle(List& list) {
        Shared().Shuffle(list);
    }

    /// A random (version 4) UUID in lower case, with dashes. It does not disturb the shared stream.
    /// Callable from any thread.
    static std::string Uuid();

    /// Makes every later draw repeatable: the shared stream, unseeded generators and UUIDs.
    static void Seed(int64_t seed);

private:
    static RandomGenerator& Shared();
};

}  // namespace nuvora
