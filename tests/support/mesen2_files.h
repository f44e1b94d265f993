// Mesen2 state files taken apart and put together again, written here from
// the format's description: the header as it is, the body as its records.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/files.h"

struct MssFile {
    Bytes header;  // everything before the body flag
    std::vector<std::pair<std::string, Bytes>> records;
};

// A file's header and records; empty records when it is not one.
MssFile read_mss(const Bytes& file);

// The file again: the header, the flag, the sizes and the zlib body.
Bytes write_mss(const MssFile& mss);

// The record of that key, or nullptr.
Bytes* mss_record(MssFile& mss, const std::string& key);
