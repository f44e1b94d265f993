#include "translate/resume_frame.h"

#include "input/state_image.h"

void push_resume_frame()
{
    // In push order. Every source lies outside the work-RAM image, so no push
    // changes a byte still to be pushed.
    const std::uint8_t ResumeFrame[RESUME_FRAME_SIZE] = {
        b(ST_REG_PB),                                                        // program bank
        b(ST_REG_PC + 1),                                                    // program counter, high
        b(ST_REG_PC),                                                        // program counter, low
        b(ST_REG_P),                                                         // status
        b(ST_REG_P),                                                         // status again
        b(ST_REG_DB),                                                        // data bank
        low8((b(ST_REG_P) & ~FRAME_E_BIT) | (b(ST_REG_E) & FRAME_E_BIT)),   // status, E in bit 0
    };
    // As the processor pushes: store at S, then lower S, modulo 0x10000, so
    // the frame never leaves bank $7E's image.
    std::uint16_t s = w(ST_REG_S);
    for (const std::uint8_t byte : ResumeFrame) {
        StateImage[ST_WRAM_7E + s] = byte;
        s = static_cast<std::uint16_t>(s - 1);
    }
    store_u16le(StateImage + ST_REG_S, s);
}
