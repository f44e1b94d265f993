// Mednafen's state files taken apart and put back together, from the
// format's own description: the standalone's header, preview and named
// sections, and the unnamed sections' heads that Supafaust writes.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "support/files.h"

struct Mc0Section {
    std::string name;
    std::vector<std::pair<std::string, Bytes>> entries;
};

struct Mc0File {
    Bytes header;    // the 32 bytes and the preview picture
    std::vector<Mc0Section> sections;
};

// The bytes of one gzip member inflated.
Bytes ungzip(const Bytes& stream);

// A .mc0 (gzip or not) as its sections; and back, plain or in gzip, with
// every length made to fit.
Mc0File read_mc0(const Bytes& file);
Bytes write_mc0(const Mc0File& mc0, bool gzip = true);

// The value of an entry, nullptr when there is none.
Bytes* mc0_entry(Mc0File& mc0, const std::string& section, const std::string& entry);

// Where an unnamed section's head (its 32-byte name and the marker)
// begins; the state's size when it is not there.
std::size_t unnamed_section(const Bytes& state, const std::string& name);
