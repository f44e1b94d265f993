/*
 * Runs the PPU, CPU and DMA page builders in turn.
 */
#include "input/zsnes/register_pages.h"

#include "input/zsnes/translate_parts.h"

void build_register_pages()
{
    build_ppu_page();
    build_cpu_page();
    build_dma_page();
}
