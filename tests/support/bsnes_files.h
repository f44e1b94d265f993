// The standalone bsnes's files, written here from their description: a
// .bst of a state, and a .bsz archive of .bst entries.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/files.h"

// The 12-byte header, the state packed with the run-length code (runs of
// four or more equal bytes as repeat packets), and an empty preview.
Bytes bst_of(const Bytes& state);

// A ZIP whose entries are all stored, as the standalone program writes it;
// or with its .bst entries deflated, as a ZIP tool may repack it.
Bytes bsz_of(const std::vector<std::pair<std::string, Bytes>>& entries, bool deflate_states = false);
