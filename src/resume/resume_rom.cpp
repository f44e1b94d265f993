#include "resume/resume_rom.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bytes/le_bytes.h"
#include "real_time_save_layout.h"
#include "resume/opcodes.h"
#include "resume/restore_routine.h"
#include "resume/sound_routine.h"
#include "rom/rom_mirror.h"

namespace {

constexpr std::size_t LOW_ROM_BANK = 0x8000;    // each 32 KiB a bank at $8000-$FFFF
constexpr std::size_t HIGH_ROM_BANK = 0x10000;  // each 64 KiB a bank $C0+n
constexpr std::uint32_t LOW_ROM_FIRST_BANK = 0x80;
constexpr std::uint32_t HIGH_ROM_FIRST_BANK = 0xC0;
constexpr std::size_t ROUTINE_AT = RTS_SIZE;    // in the upper half, right after the save
constexpr std::uint32_t HEADER_BLOCK_ADDRESS = 0xFFC0;  // where the header block lies in bank $00
// The sound processor's bytes in the upper half: the loader, the DSP
// registers and page 0 after the routine; the bulk, bank-aligned, in groups
// of three that never straddle a bank.
constexpr std::size_t SOUND_LOADER_AT = ROUTINE_AT + RESTORE_ROUTINE_MAX;
constexpr std::size_t SOUND_DSP_AT = SOUND_LOADER_AT + 0x100;
constexpr std::size_t SOUND_PAGE_ZERO_AT = SOUND_DSP_AT + DSP_REGISTER_COUNT;
constexpr std::size_t SOUND_BULK_AT = 0x40000;
static_assert(SOUND_PAGE_ZERO_AT + SPC_PAGE_ZERO_SIZE <= SOUND_BULK_AT);
static_assert(SPC_LOADER_MAX <= SOUND_DSP_AT - SOUND_LOADER_AT);
static_assert(SOUND_BULK_AT + SPC_BULK_GROUPS_MAX * SPC_BULK_GROUP <= RESUME_SOUND_IMAGE_MIN / 2);
static_assert(SPC_BULK_GROUPS_MAX <= SOUND_BULK_PARTS_MAX * (0x8000 / SPC_BULK_GROUP));

// The plan's bytes into the upper half, the bulk a bank's worth of whole
// groups at a time; and where each part lies for the routine.
void place_sound(std::uint8_t* half, const SoundPlan& plan, const SaveInRom& in_rom, SoundInRom& sound)
{
    sound = {};
    std::memcpy(half + SOUND_LOADER_AT, plan.loader, plan.loader_size);
    std::memcpy(half + SOUND_DSP_AT, plan.dsp, DSP_REGISTER_COUNT);
    std::memcpy(half + SOUND_PAGE_ZERO_AT, plan.ram, SPC_PAGE_ZERO_SIZE);
    sound.loader = save_address(in_rom, SOUND_LOADER_AT);
    sound.loader_size = plan.loader_size;
    sound.dsp = save_address(in_rom, SOUND_DSP_AT);
    sound.page_zero = save_address(in_rom, SOUND_PAGE_ZERO_AT);
    sound.page_zero_count = plan.page_zero_count;
    std::memcpy(sound.ports, plan.ports, sizeof sound.ports);
    const std::size_t per_bank = in_rom.bank_bytes / SPC_BULK_GROUP;
    std::size_t sent = 0;
    for (int part = 0; part < SOUND_BULK_PARTS_MAX && sent < plan.bulk_groups; ++part) {
        const std::size_t groups = std::min(per_bank, plan.bulk_groups - sent);
        const std::size_t at = SOUND_BULK_AT + part * in_rom.bank_bytes;
        std::memcpy(half + at, plan.bulk + sent * SPC_BULK_GROUP, groups * SPC_BULK_GROUP);
        sound.bulk[part] = save_address(in_rom, static_cast<std::uint32_t>(at));
        sound.bulk_groups[part] = groups;
        sent += groups;
    }
}

// The header's checksum pair for the new image: the sum of every byte with
// checksum 0x0000 and complement 0xFFFF in place, which sum as the final
// pair does.
void set_checksum(std::uint8_t* image, std::size_t size, std::uint32_t header)
{
    store_u16le(image + header + RH_COMPLEMENT, 0xFFFF);
    store_u16le(image + header + RH_CHECKSUM, 0x0000);
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < size; ++i) {
        sum += image[i];
    }
    const auto checksum = static_cast<std::uint16_t>(sum);
    store_u16le(image + header + RH_CHECKSUM, checksum);
    store_u16le(image + header + RH_COMPLEMENT, static_cast<std::uint16_t>(~checksum));
}

}  // namespace

std::size_t resume_image_size(std::size_t game_size, bool with_sound)
{
    return std::max(2 * static_cast<std::size_t>(mirrored_size(game_size)),
                    with_sound ? RESUME_SOUND_IMAGE_MIN : RESUME_IMAGE_MIN);
}

void build_resume_rom(std::uint8_t* image, std::size_t game_size, RomMapping mapping, std::uint32_t header,
                      const std::uint8_t* save, const SoundPlan* plan)
{
    const std::size_t size = resume_image_size(game_size, plan != nullptr);
    const std::size_t half = size / 2;
    mirror_rom_image(image, game_size, half);
    std::memset(image + half, 0, half);
    std::memcpy(image + half, save, RTS_SIZE);

    const bool low = mapping == ROM_LOW;
    const std::size_t bank_bytes = low ? LOW_ROM_BANK : HIGH_ROM_BANK;
    const SaveInRom in_rom = {static_cast<std::uint32_t>((low ? LOW_ROM_FIRST_BANK : HIGH_ROM_FIRST_BANK) + half / bank_bytes),
                              static_cast<std::uint32_t>(bank_bytes)};
    SoundInRom sound;
    if (plan != nullptr) {
        place_sound(image + half, *plan, in_rom, sound);
    }
    assemble_restore_routine(in_rom, plan != nullptr ? &sound : nullptr, image + half + ROUTINE_AT);

    // $00:FFF0 in the game's first bank: JML to the routine; the reset
    // vector, header byte 0x3C, points there.
    const std::uint32_t entry = header + (RESUME_ENTRY - HEADER_BLOCK_ADDRESS);
    const std::uint32_t routine = save_address(in_rom, ROUTINE_AT);
    image[entry] = OP_JML;
    image[entry + 1] = static_cast<std::uint8_t>(routine);
    image[entry + 2] = static_cast<std::uint8_t>(routine >> 8);
    image[entry + 3] = static_cast<std::uint8_t>(routine >> 16);
    store_u16le(image + header + RH_RESET, RESUME_ENTRY);
    set_checksum(image, size, header);
}
