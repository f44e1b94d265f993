/*
 * Computes the real-time save expected for a loaded state and a ROM. Register pages are worked out
 * from the state's fields, and memory is copied from a second state on which a stack frame has
 * been pushed; all of it goes to fixed offsets in a zeroed image. The title and vectors come from
 * the ROM's header block, found by scoring four possible places.
 */
#include "support/model.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace {

void copy_into(Bytes& save, std::size_t at, const Bytes& from, std::size_t offset, std::size_t size)
{
    std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(offset), size,
                save.begin() + static_cast<std::ptrdiff_t>(at));
}

// The register images, from the tables of picture, CPU and DMA registers.
struct Reader {
    // A reference, so the state must outlive the reader. Reads go through at(), so a state that is
    // too short throws.
    const Bytes& s;
    std::uint32_t b(std::size_t o) const { return s.at(o); }
    std::uint32_t w(std::size_t o) const { return b(o) | b(o + 1) << 8; }
    std::uint32_t d(std::size_t o) const { return w(o) | w(o + 2) << 16; }
};

Bytes model_ppu_page(const Reader& r)
{
    Bytes page(256, 0);
    // Sprite sizes counted in 8x8 tiles, indexed by the console's size setting: 4 is 16x16, 8 is
    // 16x32, 64 is 64x64.
    const std::uint8_t small[8] = {1, 1, 1, 4, 4, 16, 8, 8};
    const std::uint8_t large[8] = {4, 16, 64, 16, 64, 64, 32, 16};
    // Eight stands for no match: shifted left by five it is 256, which the cut to a byte turns
    // into setting 0. Sizes 4 and 16 match row 3 and give 0x60.
    std::uint32_t row = 8;
    for (std::uint32_t k = 8; k-- > 0;) {  // searched from the top, so the lowest match is kept
        if (small[k] == r.b(0x59) && large[k] == r.b(0x5A)) row = k;
    }
    const auto byte = [](std::uint32_t x) { return static_cast<std::uint8_t>(x % 256); };
    page[0x00] = byte(r.b(0x4E) | r.b(0x50));
    // The second table's distance wraps at 64 KiB, as the emulator adds it;
    // the OAM address is the one the game wrote (0x63), with the
    // priority-rotation flag (0xA1F) in bit 7 of $2103.
    page[0x01] = byte(byte(((r.d(0x55) - r.d(0x51)) % 0x10000) >> 10) | byte(r.d(0x51) >> 14) | byte(row << 5));
    // The state holds a byte address and the registers take a word address, hence the extra shift
    // by one. 0x0200 becomes word 0x100: 0 here and 1 in the next register.
    page[0x02] = byte(r.w(0x63) >> 1);
    page[0x03] = byte((r.w(0x63) >> 9) | (r.b(0xA1F) ? 0x80 : 0));
    page[0x05] = byte(r.b(0x66) | byte(r.b(0x67) << 3) | byte(r.b(0x68) << 4));
    page[0x06] = byte(r.b(0x69) | byte(r.b(0x6A) << 4));
    for (std::size_t bg = 0; bg < 4; ++bg) {
        // A tilemap at byte address 0x7800 gives 0x3C; the low two bits are left for the map size.
        page[0x07 + bg] = byte((r.w(0x6B + 2 * bg) >> 9) | r.b(0x8B + bg));
    }
    // Two backgrounds share a register, the first in the low half. Tile data at 0x4000 and 0x6000
    // gives 2 and 0x30, together 0x32.
    page[0x0B] = byte((r.w(0x8F) >> 13) | (r.w(0x91) >> 9));
    page[0x0C] = byte((r.w(0x93) >> 13) | (r.w(0x95) >> 9));
    // horizontal scrolls at 0x97 + 2n, vertical at 0xA1 + 2n; registers alternate
    for (std::size_t bg = 0; bg < 4; ++bg) {
        // Scroll registers are written twice, low byte then high. The page has room for one byte
        // each and keeps the high one; the low bytes go to model_latch_bytes, as do those of the
        // six words copied to 0x1B onwards.
        page[0x0D + 2 * bg] = byte(r.b(0x98 + 2 * bg));
        page[0x0E + 2 * bg] = byte(r.b(0xA2 + 2 * bg));
    }
    page[0x15] = byte(r.b(0xA18));
    page[0x16] = byte(r.d(0xAD) >> 1);
    // Again bytes to words: 0x8000 is word 0x4000, so 0x00 goes here and 0x40 in the next
    // register.
    page[0x17] = byte(r.d(0xAD) >> 9);
    page[0x1A] = byte(r.b(0xD5));
    for (std::size_t m = 0; m < 6; ++m) {
        page[0x1B + m] = byte(r.b(0xD7 + 2 * m));
    }
    page[0x21] = byte(r.w(0xB1) >> 1);
    page[0x23] = byte(r.b(0xCB) | byte(r.b(0xCC) << 4));
    page[0x24] = byte(r.b(0xCD) | byte(r.b(0xCE) << 4));
    page[0x25] = byte(r.b(0xCF) | byte(r.b(0xD0) << 4));
    const std::pair<int, std::size_t> copies[] = {
        {0x26, 0xC7}, {0x27, 0xC8}, {0x28, 0xC9}, {0x29, 0xCA}, {0x2A, 0xD1}, {0x2B, 0xD2},
        {0x2C, 0xB4}, {0x2D, 0xB5}, {0x2E, 0xD3}, {0x2F, 0xD4}, {0x30, 0x20E}, {0x31, 0x20F},
    };
    for (const auto& [k, o] : copies) page[k] = byte(r.b(o));
    // The register carries one intensity in its low five bits and a select bit for each colour.
    // Levels 31, 0 and 31 give 0x1F with bits 5 and 7 set, which is 0xBF.
    std::uint32_t colour = r.b(0x20A) | r.b(0x20B) | r.b(0x20C);
    if (r.b(0x20A)) colour |= 1 << 5;
    if (r.b(0x20B)) colour |= 1 << 6;
    if (r.b(0x20C)) colour |= 1 << 7;
    page[0x32] = byte(colour);
    // A picture height of 239 lines means overscan, which is bit 2 of this register.
    page[0x33] = byte(r.b(0xA26) | (r.w(0xB7) == 239 ? 4 : 0));
    return page;
}

Bytes model_latch_bytes(const Reader& r)
{
    Bytes latch(14);
    for (std::size_t bg = 0; bg < 4; ++bg) {
        latch[2 * bg] = static_cast<std::uint8_t>(r.b(0x97 + 2 * bg));
        latch[2 * bg + 1] = static_cast<std::uint8_t>(r.b(0xA1 + 2 * bg));
    }
    for (std::size_t m = 0; m < 6; ++m) latch[8 + m] = static_cast<std::uint8_t>(r.b(0xD6 + 2 * m));
    return latch;
}

Bytes model_cpu_page(const Reader& r)
{
    Bytes page(256, 0);
    // Indexed by register, with zeros holding the places that have no value. The division in the
    // last item leaves just the top bit, as 0 or 1.
    const std::uint32_t head[14] = {r.b(0x4A), 0xFF, r.b(0xB9), 0, r.b(0xBA), r.b(0xBB), 0,
                                    r.b(0xA27), r.b(0xA28), r.b(0x4C), r.b(0x4D), 0, r.b(0x170),
                                    r.b(0x39) / 128};
    for (std::size_t k = 0; k < 14; ++k) page[k] = static_cast<std::uint8_t>(head[k]);
    return page;
}

// The stack frame, pushed into a copy of the state.
Bytes with_frame(const Bytes& state)
{
    Bytes s = state;
    const std::uint8_t p = s[0x35];
    const std::uint8_t frame[7] = {s[0x2C], s[0x38], s[0x37], p, p, s[0x2B],
                                   static_cast<std::uint8_t>((p & 0xFE) | (s[0x36] & 1))};
    // Each byte is stored at the pointer, which then moves down, as the processor pushes. Adding
    // 0xFFFF modulo 0x10000 subtracts one and wraps from 0 to 0xFFFF. Seven bytes take 0x1FFF to
    // 0x1FF8.
    std::uint32_t sp = s[0x2D] | s[0x2E] << 8;
    for (std::uint8_t byte : frame) {
        s[0xC13 + sp] = byte;
        sp = (sp + 0xFFFF) % 0x10000;
    }
    // The lowered pointer goes back into the copy, so that the S saved later lies just below the
    // frame.
    s[0x2D] = static_cast<std::uint8_t>(sp);
    s[0x2E] = static_cast<std::uint8_t>(sp >> 8);
    return s;
}

}  // namespace

// Where the ROM's internal header block lies: its file offset. The four
// places, scored as the converter's documentation says, written apart from
// its code.
std::size_t model_header_block(const Bytes& rom)
{
    // The block is the header's file offset, and the image is where the ROM proper starts, after a
    // 512-byte copier header if there is one.
    struct Place { std::size_t block, image; bool high, both_modes; };
    const Place places[4] = {{0x81C0, 512, false, true}, {0x7FC0, 0, false, false},
                             {0xFFC0, 0, true, false}, {0x101C0, 512, true, false}};
    // The end of the furthest place. A ROM of 33280 bytes has room for the first two places only.
    const std::size_t seen = std::min<std::size_t>(rom.size(), 0x10200);
    const std::string plus8 = "\x78\x18\x38\x9C\x4C\x5C";
    const std::string plus4 = "\xC2\xE2\xAD\xAE\xAC\xAF\xA9\xA2\xA0\x20\x22";
    const std::string minus4 = "\x40\x60\x6B\xCD\xEC\xCC";
    // The length is given because the string starts with a zero byte, which would otherwise end
    // it.
    const std::string minus8 = std::string("\x00\x02\xDB\x42\xFF", 5);
    int best = -1, best_score = 0;
    for (int k = 0; k < 4; ++k) {
        const Place& p = places[k];
        if (p.block + 64 > seen) continue;
        const auto at = [&](std::size_t i) { return static_cast<unsigned>(rom[p.block + i]); };
        const unsigned reset = at(0x3C) + 256 * at(0x3D);
        int score = 0;
        // The checksum and its complement add up to 0xFFFF, as 0x1234 and 0xEDCB do.
        if (at(0x1C) + 256 * at(0x1D) + at(0x1E) + 256 * at(0x1F) == 0xFFFF) score += 4;
        // Drops the speed bit, so a fast ROM's 0x30 counts as 0x20.
        const unsigned mode = at(0x15) & 0xEF;
        if (mode == (p.high ? 0x21u : 0x20u) || (p.both_modes && (mode == 0x20 || mode == 0x21))) score += 2;
        bool printable = true;
        for (std::size_t i = 0; i < 21; ++i) printable = printable && at(i) >= 0x20 && at(i) <= 0x7E;
        if (printable) score += 2;
        bool bad_start = false;
        if (reset >= 0x8000) {
            // A low-mapped image shows its first byte at 0x8000, so that much is taken off. With a
            // copier header, reset 0x8000 leads to file offset 512.
            const std::size_t first = p.image + (p.high ? reset : reset - 0x8000);
            if (first < seen) {
                const char op = static_cast<char>(rom[first]);
                if (plus8.find(op) != std::string::npos) score += 8;
                else if (plus4.find(op) != std::string::npos) score += 4;
                else if (minus4.find(op) != std::string::npos) score -= 4, bad_start = true;
                else if (minus8.find(op) != std::string::npos) score -= 8, bad_start = true;
            }
        }
        // Enough points, or a title, map mode and first instruction that fit.
        const bool homebrew = printable && (at(0x15) & 0xEF) == (p.high ? 0x21u : 0x20u) && !bad_start;
        const bool homebrew_sf7 = printable && p.both_modes && (mode == 0x20 || mode == 0x21) && !bad_start;
        // A reset vector below 0x8000 rules a place out whatever its score, since ROM is not
        // mapped there in bank 0.
        if (reset < 0x8000 || (score < 8 && !homebrew && !homebrew_sf7)) continue;
        if (k == 0) return p.block;
        // The first place has already won outright if it qualified. Among the others the
        // comparison is strict, so a tie keeps the earlier one.
        if (best < 0 || score > best_score) {
            best = k;
            best_score = score;
        }
    }
    return best < 0 ? MODEL_NOT_A_ROM : places[best].block;
}

namespace {

void paste(Bytes& save, std::size_t at, const Bytes& block)
{
    std::copy(block.begin(), block.end(), save.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

Bytes model_real_time_save(const Bytes& loaded, const Bytes& rom)
{
    const Reader r{loaded};
    // The memory and S below must both come from this copy: with the loaded state's, the saved
    // stack would lack the frame.
    const Bytes state = with_frame(loaded);
    Bytes save(SAVE_SIZE, 0);  // every reserved area stays zero
    paste(save, 0x37800, model_ppu_page(r));
    paste(save, 0x37900, model_cpu_page(r));
    copy_into(save, 0x37A00, loaded, 0xED, 256);       // DMA page
    paste(save, 0x37F22, model_latch_bytes(r));
    copy_into(save, 0x00000, state, 0xC13, 0x20000);   // both WRAM banks
    copy_into(save, 0x20000, state, 0x20C13, 0x10000); // VRAM
    copy_into(save, 0x37B00, state, 0x618, 512);       // CGRAM
    copy_into(save, 0x37D00, state, 0x218, 544);       // OAM
    // Needs a ROM whose header block is found, as the result is used directly as an offset.
    const std::size_t block = model_header_block(rom);
    copy_into(save, 0x37FD0, rom, block, 18);          // title
    // Offset 0x2A is address $FFEA, so the six bytes run from the native NMI vector through the
    // native IRQ vector.
    copy_into(save, 0x37FE2, rom, block + 0x2A, 6);    // vectors
    // A, X, Y, S, D
    const std::size_t register_words[] = {0x29, 0x31, 0x33, 0x2D, 0x2F};
    for (std::size_t i = 0; i < 5; ++i) {
        copy_into(save, 0x37FF0 + 2 * i, state, register_words[i], 2);
    }
    return save;
}
