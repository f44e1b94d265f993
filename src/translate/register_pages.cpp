/*
 * Defines the shared register pages and latch bytes, and runs the PPU, CPU and DMA page builders
 * in turn.
 */
#include "translate/register_pages.h"

std::uint8_t PpuRegisterPage[REGISTER_PAGE_SIZE];
std::uint8_t LatchBytes[LATCH_BYTES_SIZE];
std::uint8_t CpuRegisterPage[REGISTER_PAGE_SIZE];
std::uint8_t DmaRegisterPage[REGISTER_PAGE_SIZE];

#include "translate/translate_parts.h"

void build_register_pages()
{
    build_ppu_page();
    build_cpu_page();
    build_dma_page();
}
