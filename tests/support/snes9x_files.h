// Snes9x state files as each emulator wraps the core's freeze data,
// written here from the containers' own descriptions.
#pragma once

#include <cstddef>
#include <string>

#include "support/files.h"

Bytes gzip_of(const Bytes& data);     // the standalone program's freeze file
// A bare deflate stream, as a ZIP entry holds it.
Bytes raw_deflate_of(const Bytes& data);
// A gzip file of `first`, then `size` zero bytes, written a block at a
// time, never held whole.
void write_gzip_of_zeros(const std::string& path, std::size_t size, const Bytes& first = {});
Bytes rastate_of(const Bytes& data);  // RetroArch's container: MEM, then END
Bytes rzip_of(const Bytes& data, std::size_t chunk_size = 0x20000);  // RetroArch's compression

// Where the bytes of the freeze data's block named `name` (three letters)
// begin; 0 when there is no such block.
std::size_t freeze_block(const Bytes& data, const char* name);

// One zlib stream of the bytes, and the bytes of one back.
Bytes zlib_of(const Bytes& data);
Bytes unzlib(const Bytes& stream, std::size_t size);
// One zlib stream of `size` zero bytes, made a block at a time, never held whole.
Bytes zlib_of_zeros(std::size_t size);
