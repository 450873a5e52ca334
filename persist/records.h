// The records store: a per-user section "Recordes" of the store "tarvo", reset at every start.
// Nothing reads the records yet; the reset keeps the store in the shape later versions expect.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvo {

// A value of the store could not be written; what() names it.
class RecordsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Leaves the section holding exactly "1", "2" and "3", each "-"; the rest of the store is left
// alone. Throws RecordsError when the store cannot be written or its file must be left as it is
// (no regular file, far too large or made so by the reset, or damaged with no room to keep it
// aside), and after a reset that kept a damaged file aside, to say where it is. Reads no more
// than a small store holds, and never writes more.
void ResetRecords();

}  // namespace tarvo
