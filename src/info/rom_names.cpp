#include "info/rom_names.h"

#include <cstdint>

namespace {

// Header byte 0x19, the destination country, and the video standard of the
// consoles sold there.
constexpr Region Regions[] = {
    {"Japan", "NTSC"},          // 0x00
    {"North America", "NTSC"},  // 0x01
    {"Europe", "PAL"},          // 0x02
    {"Sweden", "PAL"},          // 0x03
    {"Finland", "PAL"},         // 0x04
    {"Denmark", "PAL"},         // 0x05
    {"France", "PAL"},          // 0x06
    {"Netherlands", "PAL"},     // 0x07
    {"Spain", "PAL"},           // 0x08
    {"Germany", "PAL"},         // 0x09
    {"Italy", "PAL"},           // 0x0A
    {"China", "PAL"},           // 0x0B
    {"Indonesia", "PAL"},       // 0x0C
    {"South Korea", "NTSC"},    // 0x0D
    {"International", "NTSC"},  // 0x0E
    {"Canada", "NTSC"},         // 0x0F
    {"Brazil", "NTSC"},         // 0x10: PAL-M, 60 Hz like NTSC
    {"Australia", "PAL"},       // 0x11
};

struct Maker {
    std::uint8_t code;
    const char* name;
};

// Licensee codes whose maker is certain; the extended header's two-character
// maker codes are the same numbers written in hexadecimal.
constexpr Maker Makers[] = {
    {0x01, "Nintendo"},      {0x08, "Capcom"},         {0x18, "Hudson Soft"},
    {0x34, "Konami"},        {0x41, "Ubi Soft"},       {0x51, "Acclaim"},
    {0x52, "Activision"},    {0x67, "Ocean"},          {0x69, "Electronic Arts"},
    {0x78, "THQ"},           {0x8B, "Bullet-Proof Software"}, {0xA4, "Konami"},
    {0xAF, "Namco"},         {0xB4, "Enix"},           {0xB6, "HAL Laboratory"},
    {0xBB, "Sunsoft"},       {0xC0, "Taito"},          {0xC3, "Squaresoft"},
    {0xC5, "Data East"},     {0xC8, "Koei"},           {0xE9, "Natsume"},
    {0xEB, "Atlus"},
};

}  // namespace

Region region_of(std::uint8_t country)
{
    if (country < sizeof Regions / sizeof Regions[0]) {
        return Regions[country];
    }
    return {nullptr, nullptr};
}

const char* maker_name(std::uint8_t code)
{
    for (const Maker& maker : Makers) {
        if (maker.code == code) {
            return maker.name;
        }
    }
    return nullptr;
}
