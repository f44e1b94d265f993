// What a register program wrote, from regtest.json (nlohmann-json).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "support/register_expectations.h"

// "0x6A", "$2101", "$7E0010": a number in hexadecimal after its prefix.
inline unsigned hex(const std::string& text) { return static_cast<unsigned>(std::stoul(text.substr(text[0] == '$' ? 1 : 2), nullptr, 16)); }

// Keys and values both go through hex(), so the entry "$7E0010": "0x6A" becomes memory[0x7E0010] =
// 0x6A. An empty object gives an empty map.
inline std::map<std::uint32_t, std::uint8_t> memory_bytes(const nlohmann::json& bytes)
{
    std::map<std::uint32_t, std::uint8_t> memory;
    for (const auto& [address, value] : bytes.items()) memory[hex(address)] = static_cast<std::uint8_t>(hex(value));
    return memory;
}

// The sections read here must be present in `program`: operator[] on a const json cannot add an
// absent key, and hex() needs its numbers as prefixed strings.
inline WrittenState written_state(const nlohmann::json& program)
{
    WrittenState w = {};
    for (const auto& [reg, value] : program["registers"].items()) {
        w.registers[static_cast<std::uint16_t>(hex(reg))] = static_cast<std::uint8_t>(hex(value));
    }
    for (const auto& [reg, value] : program["write_twice"].items()) {
        // The pair stays one word here; its low byte is the one the program writes first.
        w.write_twice[static_cast<std::uint16_t>(hex(reg))] = static_cast<std::uint16_t>(hex(value["word"]));
    }
    // A list, since these values all go to one register: a map keyed by address would keep just
    // the last of them and lose their order.
    for (const auto& value : program["fixed_colour_writes_2132"]) w.fixed_colour_writes.push_back(static_cast<std::uint8_t>(hex(value)));
    const nlohmann::json& cpu = program["cpu"];
    w.a = static_cast<std::uint16_t>(hex(cpu["A"]));
    w.x = static_cast<std::uint16_t>(hex(cpu["X"]));
    w.y = static_cast<std::uint16_t>(hex(cpu["Y"]));
    w.d = static_cast<std::uint16_t>(hex(cpu["D"]));
    w.s = static_cast<std::uint16_t>(hex(cpu["S"]));
    w.pc = static_cast<std::uint16_t>(hex(cpu["PC"]));
    w.db = static_cast<std::uint8_t>(hex(cpu["DB"]));
    w.p = static_cast<std::uint8_t>(hex(cpu["P"]));
    w.pb = static_cast<std::uint8_t>(hex(cpu["PB"]));
    // E is a JSON number, unlike the hexadecimal strings around it.
    w.emulation = cpu["E"].get<int>() != 0;
    w.vram = memory_bytes(program["vram_bytes"]);
    w.cgram = memory_bytes(program["cgram_bytes"]);
    w.oam = memory_bytes(program["oam_bytes"]);
    w.wram = memory_bytes(program["wram_bytes"]);
    return w;
}
