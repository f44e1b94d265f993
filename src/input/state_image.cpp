/*
 * Defines the image, zero at start, that b(), w() and d() read.
 */
#include "input/state_image.h"

std::uint8_t StateImage[STATE_IMAGE_SIZE];
