// CpuRegisterPage ($4200-$42FF) and DmaRegisterPage ($4300-$43FF). State bytes
// go in unchanged; a state word feeding a low/high pair is split low byte first.
#include <algorithm>
#include <cstdint>

#include "input/zsnes/state_image.h"
#include "input/zsnes/register_pages.h"
#include "input/zsnes/translate_parts.h"

namespace {

constexpr std::uint8_t IO_PORT_OUTPUT = 0xFF;  // $4201 as the console leaves it

}  // namespace

void build_cpu_page()
{
    std::uint8_t* page = CpuRegisterPage;
    // Multiplier, divisor, general DMA enables and $420E-$42FF stay zero.
    std::fill(page, page + REGISTER_PAGE_SIZE, 0);

    page[0x00] = b(ST_INTERRUPT_ENABLES);    // $4200
    page[0x01] = IO_PORT_OUTPUT;             // $4201
    page[0x02] = b(ST_MULTIPLICAND);         // $4202
    page[0x04] = b(ST_DIVIDEND);             // $4204
    page[0x05] = b(ST_DIVIDEND + 1);         // $4205
    page[0x07] = b(ST_HTIMER);               // $4207
    page[0x08] = b(ST_HTIMER + 1);           // $4208
    page[0x09] = b(ST_VTIMER);               // $4209
    page[0x0A] = b(ST_VTIMER + 1);           // $420A
    page[0x0C] = b(ST_HDMA_ENABLES);         // $420C
    page[0x0D] = b(ST_ROM_SPEED) >> 7;       // $420D: fast ROM from bit 7
}

void build_dma_page()
{
    std::copy(StateImage + ST_DMA_BLOCK, StateImage + ST_DMA_BLOCK + DMA_BLOCK_SIZE, DmaRegisterPage);
}
