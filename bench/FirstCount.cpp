#include "engine/ScoredGuess.h"
#include "engine/count/SecretCounter.h"

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

// The first count of a new process, as a game's first count after a guess pays it: no table of
// an earlier count left in the allocator, every page touched for the first time. Reads a record
// from standard input, one entry a line: bulls, cows, one space, then the guess as typed (it may
// hold spaces). Prints the secrets left, the count's CPU time in nanoseconds and its page faults.
// The one argument is the digit count, 10 when left out.
namespace {

std::vector<ScoredGuess> readRecord() {
    std::vector<ScoredGuess> record;
    ScoredGuess entry;
    while (std::cin >> entry.bulls >> entry.cows && std::cin.get() == ' ' &&
           std::getline(std::cin, entry.guess)) {
        entry.attempt = static_cast<std::uint32_t>(record.size() + 1);
        record.push_back(entry);
    }
    return record;
}

std::int64_t cpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

} // namespace

int main(int argc, char** argv) {
    const std::uint32_t digits = argc > 1 ? static_cast<std::uint32_t>(std::stoul(argv[1])) : 10;
    const std::vector<ScoredGuess> record = readRecord();
    const long faults = pageFaults();
    const std::int64_t start = cpuNanoseconds();
    const std::uint64_t left = SecretCounter::count(digits, record);
    const std::int64_t spent = cpuNanoseconds() - start;
    std::printf("%llu %lld %ld\n", static_cast<unsigned long long>(left),
                static_cast<long long>(spent), pageFaults() - faults);
    return 0;
}
