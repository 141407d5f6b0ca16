/// A set of the nodes of one dependency graph, by their place in it: one bit each, so that joining and counting sets is
/// a handful of word operations however many screws they hold.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nuvora {

class NodeSet final {
public:
    using Word = uint64_t;
    static constexpr int kWordBits = 64;

    static size_t WordsFor(size_t nodes) { return (nodes + kWordBits - 1) / kWordBits; }
    /// The bits set in a word. The library's count is a call unless the build may assume the processor's instruction.
    static int CountBits(Word word) {
        word -= (word >> 1) & 0x5555555555555555;
        word = (word & 0x3333333333333333) + ((word >> 2) & 0x3333333333333333);
        word = (word + (word >> 4)) & 0x0f0f0f0f0f0f0f0f;
        return static_cast<int>((word * 0x0101010101010101) >> 56);
    }

    /// Empties the set, keeping its storage.
    void Clear() { _words.clear(); }

    void Insert(int index) {
        const size_t word = static_cast<size_t>(index) / kWordBits;
        if (word >= _words.size()) _words.resize(word + 1);
        _words[word] |= Word{1} << (index % kWordBits);
    }

    bool Contains(int index) const {
        const size_t word = static_cast<size_t>(index) / kWordBits;
        return word < _words.size() && (_words[word] >> (index % kWordBits) & 1) != 0;
    }

    NodeSet& operator|=(const NodeSet& other) {
        if (other._words.size() > _words.size()) _words.resize(other._words.size());
        for (size_t i = 0; i < other._words.size(); ++i) _words[i] |= other._words[i];
        return *this;
    }

    int Count() const {
        int count = 0;
        for (Word word : _words) count += CountBits(word);
        return count;
    }

    /// The places in the graph, in order.
    template <class F>
    void ForEach(F visit) const {
        for (size_t i = 0; i < _words.size(); ++i)
            for (Word word = _words[i]; word != 0; word &= word - 1)
                visit(static_cast<int>(i * kWordBits) + std::countr_zero(word));
    }

    /// The set as `count` words, padded with empty ones; it must fit in them.
    void CopyTo(Word* words, size_t count) const {
        std::fill(std::copy(_words.begin(), _words.end(), words), words + count, Word{0});
    }

private:
    std::vector<Word> _words;
};

}  // namespace nuvora
