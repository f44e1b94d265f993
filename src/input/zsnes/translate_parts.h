// The pieces of build_register_pages, one per register image.
#pragma once

void build_ppu_page();  // PpuRegisterPage and LatchBytes
void build_cpu_page();  // CpuRegisterPage
void build_dma_page();  // DmaRegisterPage
