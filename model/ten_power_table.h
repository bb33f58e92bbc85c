// The rounded powers of ten that scale a value by 10^n: every conversion between a number and its
// text applies them in the same order, so they are defined once.
#pragma once

#include <cstdint>

namespace korvane::ten_powers {

struct TenPower {
  std::uint64_t significand;  // top bit set
  int exponent2;
};

// 10^k = significand x 2^exponent2, rounded to nearest with ties to even; generated with exact
// rational arithmetic and checked against the compiler's own correctly rounded literals.
inline constexpr TenPower kSmall[32] = {
    {0x8000000000000000u, -63},  // 1e0
    {0xA000000000000000u, -60},  // 1e1
    {0xC800000000000000u, -57},  // 1e2
    {0xFA00000000000000u, -54},  // 1e3
    {0x9C40000000000000u, -50},  // 1e4
    {0xC350000000000000u, -47},  // 1e5
    {0xF424000000000000u, -44},  // 1e6
    {0x9896800000000000u, -40},  // 1e7
    {0xBEBC200000000000u, -37},  // 1e8
    {0xEE6B280000000000u, -34},  // 1e9
    {0x9502F90000000000u, -30},  // 1e10
    {0xBA43B74000000000u, -27},  // 1e11
    {0xE8D4A51000000000u, -24},  // 1e12
    {0x9184E72A00000000u, -20},  // 1e13
    {0xB5E620F480000000u, -17},  // 1e14
    {0xE35FA931A0000000u, -14},  // 1e15
    {0x8E1BC9BF04000000u, -10},  // 1e16
    {0xB1A2BC2EC5000000u, -7},   // 1e17
    {0xDE0B6B3A76400000u, -4},   // 1e18
    {0x8AC7230489E80000u, 0},    // 1e19
    {0xAD78EBC5AC620000u, 3},    // 1e20
    {0xD8D726B7177A8000u, 6},    // 1e21
    {0x878678326EAC9000u, 10},   // 1e22
    {0xA968163F0A57B400u, 13},   // 1e23
    {0xD3C21BCECCEDA100u, 16},   // 1e24
    {0x84595161401484A0u, 20},   // 1e25
    {0xA56FA5B99019A5C8u, 23},   // 1e26
    {0xCECB8F27F4200F3Au, 26},   // 1e27
    {0x813F3978F8940984u, 30},   // 1e28
    {0xA18F07D736B90BE5u, 33},   // 1e29
    {0xC9F2C9CD04674EDFu, 36},   // 1e30
    {0xFC6F7C4045812296u, 39},   // 1e31
};

inline constexpr TenPower kTimes32[16] = {
    {0x8000000000000000u, -63},   // 1e0 (unused)
    {0x9DC5ADA82B70B59Eu, 43},    // 1e32
    {0xC2781F49FFCFA6D5u, 149},   // 1e64
    {0xEFB3AB16C59B14A3u, 255},   // 1e96
    {0x93BA47C980E98CE0u, 362},   // 1e128
    {0xB616A12B7FE617AAu, 468},   // 1e160
    {0xE070F78D3927556Bu, 574},   // 1e192
    {0x8A5296FFE33CC930u, 681},   // 1e224
    {0xAA7EEBFB9DF9DE8Eu, 787},   // 1e256
    {0xD226FC195C6A2F8Cu, 893},   // 1e288
    {0x81842F29F2CCE376u, 1000},  // 1e320
    {0x9FA42700DB900AD2u, 1106},  // 1e352
    {0xC4C5E310AEF8AA17u, 1212},  // 1e384
    {0xF28A9C07E9B09C59u, 1318},  // 1e416
    {0x957A4AE1EBF7F3D4u, 1425},  // 1e448
    {0xB83ED8DC0795A262u, 1531},  // 1e480
};

inline constexpr TenPower kTimes512[10] = {
    {0x8000000000000000u, -63},    // 1e0 (unused)
    {0xE319A0AEA60E91C7u, 1637},   // 1e512
    {0xC976758681750C17u, 3338},   // 1e1024
    {0xB2B8353B3993A7E4u, 5039},   // 1e1536
    {0x9E8B3B5DC53D5DE5u, 6740},   // 1e2048
    {0x8CA554C020A1F0A6u, 8441},   // 1e2560
    {0xF9895D25D88B5A8Bu, 10141},  // 1e3072
    {0xDD5DC8A2BF27F3F8u, 11842},  // 1e3584
    {0xC46052028A20979Bu, 13543},  // 1e4096
    {0xAE3511626ED559F0u, 15244},  // 1e4608
};

}  // namespace korvane::ten_powers
