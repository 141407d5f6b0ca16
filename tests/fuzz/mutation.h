/// Seeded damage to a document. Damage is a list of edits rather than the damaged text, so that a case can be cut down
/// to the edits that matter, and still applies after the document has changed.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"

namespace nuvora {

class RandomGenerator;

struct Edit {
    /// A JSON pointer, such as "/rewards/0/goal". Without one the edit is of the bytes.
    std::string at;
    /// Of the bytes: the place, and how many go. Beyond the end, the place wraps round.
    int offset = 0;
    int length = 0;
    /// JSON text, or nothing to remove the value; of the bytes, one for each character up to U+00FF.
    std::string put;
    NV_RECORD(Edit, at, offset, length, put)
};

using Edits = std::vector<Edit>;

/// Most edits of a JSON text keep a value's type, since a wrong type seldom gets past the parser.
Edits Mutate(const std::string& document, RandomGenerator& dice);

/// Puts an end of a numeric type into every number of the document, the k-th number the (turn + k)-th end, so that
/// as many turns in a row as there are ends give each number every one of them. A table's numbers get whole numbers.
Edits SweepEdges(const std::string& document, size_t turn);

/// The same for the numbers of one field alone, the turn's, with the others left as they are: the fields in turn, and
/// each time round them the next end for each number. Ends then reach what a check of another field would have turned
/// the whole document away for, as a level with a layer of a wrong id is. A table, whose fields are not known, has all
/// its numbers swept.
Edits SweepEdgesOfOneField(const std::string& document, size_t turn);

/// How many turns of the sweep give each number every end.
size_t EdgeTurns();

/// An edit whose place is gone does nothing.
std::string Apply(const Edits& edits, std::string document);

}  // namespace nuvora
