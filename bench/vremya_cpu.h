/** @file vremya_cpu.h The benchmarks' clock: the CPU time this process has used. */
#pragma once

#include <ctime>

/** CPU time of this process in seconds. */
inline double Vremya_CPU()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
