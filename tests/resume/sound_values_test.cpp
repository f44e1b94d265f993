// The sound processor as the older sound code's cores and Mednafen's snes
// module saved it, read from their own files of the sound game and of
// TIMERTEST (all three timers on, ports both ways, bytes under the shown
// IPL ROM): every value a resume ROM restores, as --info shows it, is the
// one the emulator held at the moment of saving.
#include <cstdint>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/sound_parts.h"
#include "input/load_state_image.h"
#include "stage_result.h"
#include "support/files.h"
#include "support/process.h"

namespace {

const std::string DataDir = SAVEMORPH_SNES9X_CORES_FIXTURES "/..";

struct Truth {
    const char* files[2];  // under tests/data/: each build's file of one moment
    const char* spc700;  // the SPC700: line's value
    const char* io;      // $F1, $F2, the timer targets, the voices keyed on
    const char* ports;   // $F4-$F7 as the SPC700 reads them, then $2140-$2143 as the 65816 does
};

// The sound game without echo, with echo, and TIMERTEST: both builds of
// each core give the same values.
const Truth Truths[] = {
    {{"snes9x-cores/SOUNDGAME_LOROM_s9x2005.state", "snes9x-cores/SOUNDGAME_LOROM_s9x2005-armhf.state"}, "PC 021D  A 00  X 22  Y 01  SP CF  PSW 02", "$F1 01  $F2 4C  $FA-$FC 50 FF FF  voices on 01",
     "$F4-$F7 read 56 00 00 02, $2140-$2143 read 56 BB 00 00"},
    {{"snes9x-cores/SOUNDGAME_LOROM_s9x2002.state", "snes9x-cores/SOUNDGAME_LOROM_s9x2002-armhf.state"}, "PC 0221  A 56  X 22  Y 01  SP CF  PSW 00", "$F1 01  $F2 4C  $FA-$FC 50 FF FF  voices on 01",
     "$F4-$F7 read 56 00 00 02, $2140-$2143 read 56 BB 00 00"},
    {{"snes9x-cores/SOUNDGAME_ECHO_s9x2005.state", "snes9x-cores/SOUNDGAME_ECHO_s9x2005-armhf.state"}, "PC 021D  A 00  X 38  Y 01  SP CF  PSW 02", "$F1 01  $F2 4C  $FA-$FC 50 FF FF  voices on 01",
     "$F4-$F7 read 56 00 00 02, $2140-$2143 read 56 BB 00 00"},
    {{"snes9x-cores/SOUNDGAME_ECHO_s9x2002.state", "snes9x-cores/SOUNDGAME_ECHO_s9x2002-armhf.state"}, "PC 021D  A 00  X 38  Y 01  SP CF  PSW 02", "$F1 01  $F2 4C  $FA-$FC 50 FF FF  voices on 01",
     "$F4-$F7 read 56 00 00 02, $2140-$2143 read 56 BB 00 00"},
    {{"snes9x-cores/TIMERTEST_LOOP_s9x2005.state", "snes9x-cores/TIMERTEST_LOOP_s9x2005-armhf.state"}, "PC 0233  A 80  X 77  Y 99  SP EF  PSW 85", "$F1 87  $F2 2C  $FA-$FC 40 C8 0F  voices on 00",
     "$F4-$F7 read 11 22 33 44, $2140-$2143 read C4 C5 C6 C7"},
    {{"snes9x-cores/TIMERTEST_LOOP_s9x2002.state", "snes9x-cores/TIMERTEST_LOOP_s9x2002-armhf.state"}, "PC 0233  A 80  X 77  Y 99  SP EF  PSW 85", "$F1 87  $F2 2C  $FA-$FC 40 C8 0F  voices on 00",
     "$F4-$F7 read 11 22 33 44, $2140-$2143 read C4 C5 C6 C7"},
    // The snes module: voice 0 of the sound game rests (KOFF $01, its envelope 0).
    {{"mednafen/SOUNDGAME_LOROM_mednafen-snes.mc0", nullptr}, "PC 0223  A 00  X 22  Y 02  SP CF  PSW 02", "$F1 01  $F2 4C  $FA-$FC 50 00 00  voices on 00",
     "$F4-$F7 read 56 00 00 02, $2140-$2143 read 56 BB 00 00"},
    {{"mednafen/SOUNDGAME_ECHO_mednafen-snes.mc0", nullptr}, "PC 021F  A 56  X 38  Y 02  SP CF  PSW 00", "$F1 01  $F2 4C  $FA-$FC 50 00 00  voices on 00",
     "$F4-$F7 read 56 00 00 02, $2140-$2143 read 56 BB 00 00"},
    {{"mednafen/TIMERTEST_LOOP_mednafen-snes.mc0", nullptr}, "PC 0233  A 80  X 77  Y 99  SP EF  PSW 85", "$F1 87  $F2 2C  $FA-$FC 40 C8 0F  voices on 00",
     "$F4-$F7 read 11 22 33 44, $2140-$2143 read C4 C5 C6 C7"},
};

std::string line_of(const std::string& info, const std::string& name)
{
    const std::size_t at = info.find("\n" + name);
    if (at == std::string::npos) return "";
    const std::size_t from = info.find_first_not_of(' ', at + 1 + name.size());
    return info.substr(from, info.find('\n', from) - from);
}

}  // namespace

TEST(SoundValues, EveryBuildsFileOfTheSoundProgramsGivesTheValuesTheEmulatorHeld)
{
    for (const Truth& t : Truths) {
        for (const char* file : t.files) {
            if (file == nullptr) continue;
            const std::string path = DataDir + "/" + file;
            ASSERT_TRUE(file_exists(path)) << path;
            const std::string info = run_program({"--info", path}).output;
            EXPECT_EQ(line_of(info, "Sound RAM:"), "64 KiB with the SPC700's and the DSP's registers: a resume ROM plays on with them")
                << path;
            EXPECT_EQ(line_of(info, "SPC700:"), t.spc700) << path;
            EXPECT_EQ(line_of(info, "Sound I/O:"), t.io) << path;
            EXPECT_EQ(line_of(info, "Sound ports:"), t.ports) << path;
        }
    }
}

TEST(SoundValues, TheOldSoundCodesRamIsTheConsolesUnderTheIplRomAndInTheEchoArea)
{
    // TIMERTEST wrote 12 34 to $FFC0 under the shown IPL ROM: the old code
    // keeps them in ExtraRAM, its sound RAM reading the ROM (CD EF). The
    // sound game with echo (ESA $80, EDL 2, echo writes on) never had its
    // area $8000-$8FFF written by the old code: the console's DSP would
    // have, and the area is given silent. Without echo it is left as it is.
    for (const char* core : {"s9x2005", "s9x2005-armhf", "s9x2002", "s9x2002-armhf"}) {
        const std::string name = core;
        ASSERT_EQ(load_state_image((DataDir + "/snes9x-cores/TIMERTEST_LOOP_" + name + ".state").c_str()), STAGE_OK) << core;
        ASSERT_TRUE(Sound.kept) << core;
        EXPECT_EQ(Sound.ram[0xFFC0], 0x12) << core;
        EXPECT_EQ(Sound.ram[0xFFC1], 0x34) << core;
        ASSERT_EQ(load_state_image((DataDir + "/snes9x-cores/SOUNDGAME_ECHO_" + name + ".state").c_str()), STAGE_OK) << core;
        ASSERT_TRUE(Sound.kept) << core;
        EXPECT_TRUE(std::all_of(Sound.ram + 0x8000, Sound.ram + 0x9000, [](std::uint8_t b) { return b == 0; })) << core;
        ASSERT_EQ(load_state_image((DataDir + "/snes9x-cores/SOUNDGAME_LOROM_" + name + ".state").c_str()), STAGE_OK) << core;
        EXPECT_FALSE(std::all_of(Sound.ram + 0x8000, Sound.ram + 0x9000, [](std::uint8_t b) { return b == 0; })) << core;
    }
}
