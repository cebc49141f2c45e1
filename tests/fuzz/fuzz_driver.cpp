// Runs a harness without libFuzzer: the corpus files as they are, then seeded mutations of them
// (bit flips, cut and repeated pieces, inserted tokens of the formats, deep nesting). Prints the
// cases tried; a crash aborts with the sanitizer's report, a case running over 10 s is a hang.
// Both write the input to "<harness>.last-input" in the working directory.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"

namespace {
// The input of the running case is global because signal handlers take no argument through which
// it could be passed.
std::string g_current;
std::string g_name = "fuzz";

void SaveInput() {
    const std::string file = g_name + ".last-input";
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        ssize_t ignored = ::write(fd, g_current.data(), g_current.size());
        (void)ignored;
        ::close(fd);
    }
}
// The alarm's handler. It leaves with status 3, which tells a hang from a crash, and uses _exit so
// that no destructors or exit handlers run in a process that is stuck.
void OnHang(int) {
    const char msg[] = "fuzz: hang: one case ran for more than 10 s\n";
    ssize_t ignored = ::write(2, msg, sizeof msg - 1);
    (void)ignored;
    SaveInput();
    ::_exit(3);
}
// Once the input is saved, the default action is restored and the signal raised again, so the
// process still ends by the original signal and its caller can see which.
void OnCrash(int sig) {
    SaveInput();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

// Besides pieces of JSON syntax, these include a lone surrogate escape, bytes that are not valid
// UTF-8, the integers just outside the 32-bit range, and 1e999, which is too large for a double.
const char* kTokens[] = {"{", "}", "[", "]", "\"", ",", ":", ";", "\\u00ff", "\\ud800", "\xff", "\xc3\x28", "0",
                         "-1", "2147483648", "-2147483649", "1e999", "nan", "\"nan\"", "null", "true",
                         "\"int\"", "\"float\"", "\"string\"", "\"key\"", "\"kind\"", "\"value\"", "\"valueHex\"",
                         "\"keyHex\"", "crafted", "\"format\"", "\"skirmora-profile\"", "\"version\"", "/*", "//"};

// Applies one to four random edits to its own copy, so the seed stays intact. The text may outgrow
// maxLen between edits; the final cut brings it back.
std::string Mutate(std::string s, std::mt19937_64& rng, size_t maxLen) {
    // Gives 0 to n - 1, and 0 for n = 0, where the remainder would be undefined. Inserts pass size
    // + 1, so they can also append and work on an empty string.
    auto pick = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(rng() % n); };
    const int steps = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < steps; ++i) {
        switch (rng() % 8) {
            case 0:
                if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << (rng() % 8));
                break;
            case 1:
                if (!s.empty()) s[pick(s.size())] = static_cast<char>(rng());
                break;
            case 2: s.insert(pick(s.size() + 1), kTokens[pick(std::size(kTokens))]); break;
            case 3:
                if (!s.empty()) {
                    // The length stays within what is left after the start: at position 90 of 100
                    // it is 1 to 10, and it is never more than 64.
                    size_t at = pick(s.size()), n = 1 + pick(std::min<size_t>(s.size() - at, 64));
                    s.erase(at, n);
                }
                break;
            case 4:
                if (!s.empty()) {  // a piece repeated, which makes long runs and deep nesting
                    size_t at = pick(s.size()), n = 1 + pick(std::min<size_t>(s.size() - at, 16));
                    std::string piece = s.substr(at, n);
                    // One time in sixteen the limit is 5000 copies instead of 8. Sixteen bytes
                    // repeated that often would make 80000, so the loop stops once the run has
                    // reached maxLen.
                    size_t times = 1 + pick(rng() % 16 == 0 ? 5000 : 8);
                    std::string rep;
                    for (size_t t = 0; t < times && rep.size() < maxLen; ++t) rep += piece;
                    s.insert(at, rep);
                }
                break;
            case 5: s.resize(pick(s.size() + 1)); break;
            case 6: s.insert(pick(s.size() + 1), std::string(1 + pick(8), static_cast<char>(rng()))); break;
            default: {
                // Shifting by 0 to 63 bits spreads the numbers over all magnitudes, from full
                // 64-bit values down to 0 or -1, instead of nearly always giving huge ones.
                std::string digits = std::to_string(static_cast<int64_t>(rng()) >> (rng() % 64));
                s.insert(pick(s.size() + 1), digits);
            }
        }
    }
    if (s.size() > maxLen) s.resize(maxLen);
    return s;
}
}  // namespace

int main(int argc, char** argv) {
    long runs = 10000;
    uint64_t seed = 1;
    size_t maxLen = 1 << 16;
    std::vector<std::string> corpus;
    g_name = std::filesystem::path(argv[0]).filename().string();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option counts only when a value follows it. As the last argument, "--runs" would be
        // taken for a corpus path.
        if (a == "--runs" && i + 1 < argc) runs = std::atol(argv[++i]);
        else if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--max-len" && i + 1 < argc) maxLen = std::strtoul(argv[++i], nullptr, 10);
        else {
            std::error_code ec;
            // With the error code, a path that does not exist gives false here instead of
            // throwing. Folders are read one level deep.
            if (std::filesystem::is_directory(a, ec)) {
                for (const auto& e : std::filesystem::directory_iterator(a)) corpus.push_back(e.path().string());
            } else {
                corpus.push_back(a);
            }
        }
    }
    std::vector<std::string> seeds;
    for (const std::string& f : corpus) {
        std::ifstream in(f, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // An empty seed stands in when there is no corpus, since the choice of a seed below divides by
    // their number.
    if (seeds.empty()) seeds.emplace_back();
    ::signal(SIGALRM, OnHang);
    ::signal(SIGSEGV, OnCrash);
    ::signal(SIGABRT, OnCrash);

    std::mt19937_64 rng(seed);
    const auto t0 = std::chrono::steady_clock::now();
    long cases = 0;
    auto run = [&](std::string input) {
        // The input is stored before the harness runs so that the handlers can save it. The alarm
        // is armed for this case alone and cancelled afterwards.
        g_current = std::move(input);
        ::alarm(10);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(g_current.data()), g_current.size());
        ::alarm(0);
        ++cases;
    };
    // The seeds run unchanged first and count as cases too: three files with the default 10000
    // runs give 10003.
    for (const std::string& s : seeds) run(s);
    for (long i = 0; i < runs; ++i) run(Mutate(seeds[static_cast<size_t>(rng() % seeds.size())], rng, maxLen));
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // The zeros can be fixed text, because a crash or a hang ends the process before this line.
    std::printf("%s: %ld cases (seed %llu) in %.1f s: 0 crashes, 0 hangs\n", g_name.c_str(), cases,
                static_cast<unsigned long long>(seed), secs);
    return 0;
}
