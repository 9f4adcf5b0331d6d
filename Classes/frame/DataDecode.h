// The resource decode hook: pictures stored scrambled carry the plain trailer "dataencrypto" and their
// bytes XORed with the low 8 bits of the key.
#pragma once

#include <cstdint>
#include <string>

// Unscrambles buffer in place when its last 12 bytes are "dataencrypto" and drops the trailer from
// length; any other buffer is left as it is.
void qor_DataDecodeFun(const std::string& fileName, unsigned char* buffer, std::uint64_t& length, int key);
// As qor_DataDecodeFun, and a NUL is written where the trailer began so a decoded text ends there.
void qor_DataDecodeFun_plist(const std::string& fileName, unsigned char* buffer, std::int64_t& length,
                             int key);
// Installs the decode hook and the scrambled extensions ("png", "jpg") on the file access, with the
// build's key: what start-up does, and what tests that read the shipped pictures need.
void qor_InstallDataDecode();
