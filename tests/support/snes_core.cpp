/*
 * Runs a libretro core in a forked child and carries what it produced back to the caller through a
 * pipe. The core calls back through plain functions, so picture and sound gather in file-level
 * variables, which the child changes in its own copy of memory. After the last frame the child
 * writes one unframed byte stream: work RAM, video RAM, picture size, pixels, loudness, battery
 * RAM with its size, then the state if asked for. The parent cuts that stream up by offsets in the
 * same order, so writer and reader must change together. Picture comparison and a small PNG writer
 * work on the result.
 */
#include "support/snes_core.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <fstream>

#if SAVEMORPH_HAVE_LIBRETRO
#include <libretro.h>

namespace {

constexpr const char* CORE_PATHS[] = {
    "/usr/lib/x86_64-linux-gnu/libretro/bsnes_mercury_accuracy_libretro.so",
    "/usr/lib/libretro/bsnes_mercury_accuracy_libretro.so",
};
// Bounds the whole child run, loading included, not a single frame.
constexpr int RUN_SECONDS = 120;

// The child's front end: what the core hands over.
retro_pixel_format Format = RETRO_PIXEL_FORMAT_0RGB1555;
bool FormatSet = false;
// Holds the latest picture handed over; it stays 0 by 0 if the core never delivers one, and the
// stream then carries no pixels.
Picture Frame;

// False tells the core that a command is not supported, and it goes on with its defaults.
bool environment(unsigned command, void* data)
{
    switch (command) {
    case RETRO_ENVIRONMENT_SET_PIXEL_FORMAT:
        Format = *static_cast<const retro_pixel_format*>(data);
        return true;
    // Saying yes here lets the core pass a null picture for a repeated frame, which video() must
    // then accept.
    case RETRO_ENVIRONMENT_GET_CAN_DUPE:
        *static_cast<bool*>(data) = true;
        return true;
    // The core keeps the pointer it is given, so it has to be a string that outlives the call; a
    // literal does.
    case RETRO_ENVIRONMENT_GET_SYSTEM_DIRECTORY:
    case RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY:
        *static_cast<const char**>(data) = "/tmp";
        return true;
    default:
        return false;
    }
}

// Channels are widened by shifting alone, the low bits left zero: white comes out as 0xF8FCF8 from
// RGB565 and as 0xF8F8F8 from 0RGB1555. Pictures in different formats therefore do not compare
// equal pixel for pixel.
std::uint32_t to_rgb(const std::uint8_t* p)
{
    switch (Format) {
    case RETRO_PIXEL_FORMAT_XRGB8888: {
        std::uint32_t value;
        // Copied rather than read through a cast pointer, since a row need not be aligned for
        // 32-bit access.
        std::memcpy(&value, p, 4);
        // The top byte is undefined in XRGB8888; clearing it keeps it out of picture comparisons.
        return value & 0xFFFFFF;
    }
    case RETRO_PIXEL_FORMAT_RGB565: {
        const unsigned v = p[0] | p[1] << 8;
        return ((v >> 11 & 0x1F) << 19) | ((v >> 5 & 0x3F) << 10) | ((v & 0x1F) << 3);
    }
    default: {
        const unsigned v = p[0] | p[1] << 8;
        return ((v >> 10 & 0x1F) << 19) | ((v >> 5 & 0x1F) << 11) | ((v & 0x1F) << 3);
    }
    }
}

void video(const void* data, unsigned width, unsigned height, std::size_t pitch)
{
    if (data == nullptr) {
        return;  // the same frame again
    }
    // The accurate core hands over XRGB8888 rows without saying so: a
    // pitch of four bytes a pixel tells them from 0RGB1555's.
    if (!FormatSet && pitch >= std::size_t{width} * 4) Format = RETRO_PIXEL_FORMAT_XRGB8888;
    const unsigned bytes = Format == RETRO_PIXEL_FORMAT_XRGB8888 ? 4 : 2;
    Frame.width = width;
    Frame.height = height;
    Frame.pixels.resize(std::size_t{width} * height);
    for (unsigned y = 0; y < height; ++y) {
        // The pitch is the distance in bytes between rows and may exceed the visible width; Frame
        // stores the rows packed, without that gap.
        const auto* row = static_cast<const std::uint8_t*>(data) + y * pitch;
        for (unsigned x = 0; x < width; ++x) {
            Frame.pixels[std::size_t{y} * width + x] = to_rgb(row + x * bytes);
        }
    }
}

// The frame's samples, both channels, as a sum of squares.
double SoundPower = 0;
// Counts single samples, two for each stereo pair, so the mean runs over both channels.
std::size_t SoundSamples = 0;
std::vector<double> Loudness;

// A core may deliver sound by this callback or by the batch one; both add to the same totals.
void audio(std::int16_t left, std::int16_t right)
{
    SoundPower += double(left) * left + double(right) * right;
    SoundSamples += 2;
}
std::size_t audio_batch(const std::int16_t* samples, std::size_t frames)
{
    for (std::size_t i = 0; i < 2 * frames; ++i) SoundPower += double(samples[i]) * samples[i];
    SoundSamples += 2 * frames;
    // Reports the whole batch as taken, so the core has nothing to offer again.
    return frames;
}
void input_poll() {}
std::int16_t input_state(unsigned, unsigned, unsigned, unsigned) { return 0; }

// F must be the exact libretro signature of the named function, as the cast checks nothing.
template <typename F>
F symbol(void* core, const char* name)
{
    return reinterpret_cast<F>(dlsym(core, name));
}

// A pipe may take only part of a write, so the rest is offered again. An error ends the loop
// silently; the parent notices through its length checks.
void write_all(int out, const void* data, std::size_t left)
{
    const char* bytes = static_cast<const char*>(data);
    while (left > 0) {
        const ssize_t wrote = write(out, bytes, left);
        if (wrote <= 0) break;
        bytes += wrote;
        left -= static_cast<std::size_t>(wrote);
    }
}

// In the child: runs the core and writes work RAM, the picture (width,
// height, pixels) and with `serialize` the state's size and bytes to `out`.
[[noreturn]] void run_child(const std::string& path, const Bytes& rom, int frames, bool serialize, const Bytes* state_in, int out)
{
    // RTLD_NOW resolves the functions the core needs at once, so an unmet one fails here with
    // status 2 and not in the middle of a run.
    void* core = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (core == nullptr) {
        _exit(2);
    }
    // libretro wants the environment callback in place before retro_init, and the others before
    // the first retro_run.
    symbol<void (*)(retro_environment_t)>(core, "retro_set_environment")(environment);
    symbol<void (*)(retro_video_refresh_t)>(core, "retro_set_video_refresh")(video);
    symbol<void (*)(retro_audio_sample_t)>(core, "retro_set_audio_sample")(audio);
    symbol<void (*)(retro_audio_sample_batch_t)>(core, "retro_set_audio_sample_batch")(audio_batch);
    symbol<void (*)(retro_input_poll_t)>(core, "retro_set_input_poll")(input_poll);
    symbol<void (*)(retro_input_state_t)>(core, "retro_set_input_state")(input_state);
    symbol<void (*)()>(core, "retro_init")();
    // Debian's Snes9x core looks for a header past a small image's end (at
    // $FFC0 and beyond, a copier header's length on, whatever size it is
    // given): the image lies in room of at least 128 KiB, zeros after it.
    constexpr std::size_t ROOM_MIN = 0x20000;
    Bytes room(rom);
    room.resize(std::max(rom.size(), ROOM_MIN));
    // The core is told the image's own size, not the room's. The buffer lives until the process
    // ends, so the core may keep the pointer.
    retro_game_info game = {"game.sfc", room.data(), rom.size(), nullptr};
    if (!symbol<bool (*)(const retro_game_info*)>(core, "retro_load_game")(&game)) {
        _exit(3);
    }
    // A state to go on from, as a front end loads one.
    if (state_in != nullptr && !symbol<bool (*)(const void*, std::size_t)>(core, "retro_unserialize")(state_in->data(), state_in->size())) {
        _exit(6);
    }
    const auto run = symbol<void (*)()>(core, "retro_run");
    for (int frame = 0; frame < frames; ++frame) {
        // Reset before each frame so that each loudness entry covers one retro_run only.
        SoundPower = 0;
        SoundSamples = 0;
        run();
        // Four samples of 100 or -100 sum to 40000, and the root of 40000 / 4 is 100. A frame
        // without samples still gets an entry, since the parent counts on exactly one for each
        // frame.
        Loudness.push_back(SoundSamples == 0 ? 0.0 : std::sqrt(SoundPower / double(SoundSamples)));
    }
    const auto memory = symbol<void* (*)(unsigned)>(core, "retro_get_memory_data")(RETRO_MEMORY_SYSTEM_RAM);
    const auto memory_size = symbol<std::size_t (*)(unsigned)>(core, "retro_get_memory_size")(RETRO_MEMORY_SYSTEM_RAM);
    // Sent at a fixed 128 KiB, zero padded or cut, because the stream gives no length for it and
    // the parent finds the next part by this size.
    std::vector<std::uint8_t> wram(0x20000, 0);
    if (memory != nullptr) std::memcpy(wram.data(), memory, std::min<std::size_t>(memory_size, wram.size()));
    write_all(out, wram.data(), wram.size());
    const auto video = symbol<void* (*)(unsigned)>(core, "retro_get_memory_data")(RETRO_MEMORY_VIDEO_RAM);
    const auto video_size = symbol<std::size_t (*)(unsigned)>(core, "retro_get_memory_size")(RETRO_MEMORY_VIDEO_RAM);
    std::vector<std::uint8_t> vram(0x10000, 0);
    if (video != nullptr) std::memcpy(vram.data(), video, std::min<std::size_t>(video_size, vram.size()));
    write_all(out, vram.data(), vram.size());
    const std::uint32_t size[2] = {Frame.width, Frame.height};
    write_all(out, size, sizeof size);
    write_all(out, Frame.pixels.data(), Frame.pixels.size() * sizeof(std::uint32_t));
    write_all(out, Loudness.data(), Loudness.size() * sizeof(double));
    const auto sram = symbol<void* (*)(unsigned)>(core, "retro_get_memory_data")(RETRO_MEMORY_SAVE_RAM);
    // Always sent, even when zero, and as 64 bits, the width the parent reads.
    const std::uint64_t sram_size =
        sram == nullptr ? 0 : symbol<std::size_t (*)(unsigned)>(core, "retro_get_memory_size")(RETRO_MEMORY_SAVE_RAM);
    write_all(out, &sram_size, sizeof sram_size);
    if (sram_size > 0) write_all(out, sram, sram_size);
    if (serialize) {
        const std::uint64_t state_size = symbol<std::size_t (*)()>(core, "retro_serialize_size")();
        std::vector<std::uint8_t> state(state_size);
        if (!symbol<bool (*)(void*, std::size_t)>(core, "retro_serialize")(state.data(), state.size())) {
            _exit(5);
        }
        write_all(out, &state_size, sizeof state_size);
        write_all(out, state.data(), state.size());
    }
    // _exit skips exit handlers and the flushing of stdio buffers copied from the parent at the
    // fork, which could otherwise print its pending output twice.
    _exit(0);
}

}  // namespace

#else
namespace {
// Stands in when built without libretro; the parent reports status 4.
[[noreturn]] void run_child(const std::string&, const Bytes&, int, bool, const Bytes*, int) { _exit(4); }
constexpr const char* CORE_PATHS[] = {""};
constexpr int RUN_SECONDS = 1;
}  // namespace
#endif

std::string snes_core_path()
{
#if SAVEMORPH_HAVE_LIBRETRO
    for (const char* path : CORE_PATHS) {
        if (access(path, R_OK) == 0) return path;
    }
#endif
    return "";
}

std::string snes9x_core_path()
{
#if SAVEMORPH_HAVE_LIBRETRO
    if (access(SAVEMORPH_SNES9X_CORE, R_OK) == 0) return SAVEMORPH_SNES9X_CORE;
#endif
    return "";
}

std::size_t differing_pixels(const Picture& a, const Picture& b)
{
    // For 256x224 against 512x224 this gives 57344 + 114688 = 172032.
    if (a.width != b.width || a.height != b.height) return a.pixels.size() + b.pixels.size();
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) count += a.pixels[i] != b.pixels[i];
    return count;
}

CoreRun run_on_snes_core(const Bytes& rom, int frames)
{
    const std::string path = snes_core_path();
    if (path.empty()) {
        CoreRun result;
        result.error = "the SNES core or libretro.h is not installed (Debian: libretro-bsnes-mercury-accuracy, retroarch-dev)";
        return result;
    }
    return run_on_core(path, rom, frames, false);
}

// Only `ran` says that every part arrived; after an error some fields may already be filled.
CoreRun run_on_core(const std::string& path, const Bytes& rom, int frames, bool serialize, const Bytes* state)
{
    CoreRun result;
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) {
        result.error = "pipe failed";
        return result;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_fds[0]);
        run_child(path, rom, frames, serialize, state, pipe_fds[1]);
    }
    // The parent must give up its own write end, or read() would never report the end of the
    // stream and each run would last until the deadline.
    close(pipe_fds[1]);
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(RUN_SECONDS);
    // The pipe is drained before waitpid: it holds far less than a run sends, and a child blocked
    // on a full pipe would never exit.
    for (;;) {
        pollfd ready = {pipe_fds[0], POLLIN, 0};
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            result.error = "the core did not finish within the time allowed";
            break;
        }
        // The short timeout brings the loop back to the deadline check while the child is silent.
        if (poll(&ready, 1, 100) <= 0) continue;
        char buffer[65536];
        const ssize_t got = read(pipe_fds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        received.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipe_fds[0]);
    int status = 0;
    // Also reaps a child just killed, so that no zombie remains.
    waitpid(child, &status, 0);
    // A timeout keeps its own message, ahead of the kill signal's status.
    if (!result.error.empty()) return result;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // Statuses from run_child: 2 the core did not load, 3 it refused the game, 5 it failed to
        // serialize, 6 it refused the state; -1 means a signal ended it.
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.error = code == 6 ? "the core did not take the state (retro_unserialize failed)"
                                 : "the core run ended with status " + std::to_string(code);
        return result;
    }
    constexpr std::size_t WRAM_BYTES = 0x20000;
    constexpr std::size_t VRAM_BYTES = 0x10000;
    std::uint32_t size[2] = {0, 0};
    if (received.size() < WRAM_BYTES + VRAM_BYTES + sizeof size) {
        result.error = "the core gave no picture";
        return result;
    }
    result.wram.assign(received.begin(), received.begin() + WRAM_BYTES);
    result.vram.assign(received.begin() + WRAM_BYTES, received.begin() + WRAM_BYTES + VRAM_BYTES);
    // From here on, offsets count from the picture's width.
    received.erase(0, WRAM_BYTES + VRAM_BYTES);
    std::memcpy(size, received.data(), sizeof size);
    result.last_frame.width = size[0];
    result.last_frame.height = size[1];
    result.last_frame.pixels.resize(std::size_t{size[0]} * size[1]);
    // For 256x224 this is 8 + 57344 * 4 = 229384; 60 frames of loudness then end at 229864.
    const std::size_t picture_end = sizeof size + result.last_frame.pixels.size() * 4;
    if (received.size() < picture_end) {
        result.error = "the core's picture came short";
        return result;
    }
    std::memcpy(result.last_frame.pixels.data(), received.data() + sizeof size, result.last_frame.pixels.size() * 4);
    // Then a loudness a frame, and the battery RAM's size and bytes.
    const std::size_t loudness_end = picture_end + std::size_t(frames) * sizeof(double);
    std::uint64_t sram_size = 0;
    if (received.size() < loudness_end + sizeof sram_size) {
        result.error = "the core's sound came short";
        return result;
    }
    result.loudness.resize(std::size_t(frames));
    std::memcpy(result.loudness.data(), received.data() + picture_end, result.loudness.size() * sizeof(double));
    std::memcpy(&sram_size, received.data() + loudness_end, sizeof sram_size);
    const std::size_t state_at = loudness_end + sizeof sram_size + sram_size;
    if (received.size() < state_at) {
        result.error = "the core's battery RAM came short";
        return result;
    }
    result.save_ram.assign(received.begin() + static_cast<long>(loudness_end + sizeof sram_size),
                           received.begin() + static_cast<long>(state_at));
    if (serialize) {
        std::uint64_t state_size = 0;
        if (received.size() < state_at + sizeof state_size) {
            result.error = "the core gave no state";
            return result;
        }
        std::memcpy(&state_size, received.data() + state_at, sizeof state_size);
        // The state is the last part, so the length must match exactly; extra bytes are refused as
        // well as missing ones.
        if (received.size() != state_at + sizeof state_size + state_size) {
            result.error = "the core's state came short";
            return result;
        }
        const auto begin = received.begin() + static_cast<long>(state_at + sizeof state_size);
        result.state.assign(begin, begin + static_cast<long>(state_size));
    }
    result.ran = true;
    return result;
}

namespace {

// Bitwise CRC-32, low bit first. 0 - (crc & 1) is all ones when the low bit is set and zero
// otherwise, so the polynomial is applied without a branch. Passing an earlier result as `crc`
// continues it.
std::uint32_t crc32(const std::uint8_t* bytes, std::size_t size, std::uint32_t crc = 0)
{
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put32be(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data.
void chunk(Bytes& png, const char* type, const Bytes& data)
{
    put32be(png, static_cast<std::uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put32be(png, crc32(body.data(), body.size()));
}

}  // namespace

void write_png(const std::string& path, const Picture& picture)
{
    // Rows of RGB with filter byte 0, in stored (uncompressed) deflate blocks.
    Bytes raw;
    for (unsigned y = 0; y < picture.height; ++y) {
        raw.push_back(0);
        for (unsigned x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.pixels[std::size_t{y} * picture.width + x];
            raw.insert(raw.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                   static_cast<std::uint8_t>(p)});
        }
    }
    Bytes zlib = {0x78, 0x01};
    // A stored block holds at most 65535 bytes. A 256x224 picture has 224 * 769 = 172256 raw
    // bytes: two full blocks and one of 41186. The test for zero gives an empty picture its one
    // block.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t part = std::min<std::size_t>(65535, raw.size() - at);
        // Bit 0 marks the final block; the zero type bits mean stored.
        zlib.push_back(at + part >= raw.size() ? 1 : 0);
        // The length, low byte first, then its complement: 41186 is 0xA0E2, written E2 A0 1D 5F.
        zlib.insert(zlib.end(), {static_cast<std::uint8_t>(part), static_cast<std::uint8_t>(part >> 8),
                                 static_cast<std::uint8_t>(~part), static_cast<std::uint8_t>(~part >> 8)});
        zlib.insert(zlib.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + part));
        if (raw.empty()) break;
    }
    // Adler-32 of the uncompressed bytes, which closes the zlib stream high byte first, unlike the
    // block lengths.
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32be(zlib, b << 16 | a);
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    put32be(header, picture.width);
    put32be(header, picture.height);
    // Eight bits a channel, colour type 2 (RGB), standard compression and filtering, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zlib);
    chunk(png, "IEND", {});
    write_file(path, png);
}
