// Base64 (standard alphabet, "=" padding) for stored counters and encoded song files.
#pragma once

#include <cstdint>
#include <string>

std::string zarnSaveData(const unsigned char* bytes, uint32_t count);
// Decodes up to the first "=" or character outside the alphabet; the rest of the text is ignored.
std::string zarnParseData(const std::string& text);
