#pragma once

// Pushes the seven-byte ResumeFrame onto the game's stack inside bank $7E of
// the state's work-RAM image and lowers the stored stack pointer by seven.
// Called once, after the output opened and before its first byte.
void push_resume_frame();
