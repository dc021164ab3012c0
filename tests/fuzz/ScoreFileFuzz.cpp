// Feeds arbitrary bytes of arbitrary length to the score store as hiscr.dat, then loads, ranks,
// names, saves and reads the file for display, checking that the table and the file agree.
#include "scores/ScoreTable.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> readAll() {
    std::ifstream in("hiscr.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void enterTempDir() {
    // The lambda runs only once per process, through the static's initializer, so every input
    // after the first reuses the same fresh folder and hiscr.dat is never written in the starting
    // directory.
    static const bool entered = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zfuzz-XXXXXX").string();
        std::filesystem::current_path(::mkdtemp(pattern.data()));
        return true;
    }();
    (void)entered;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    enterTempDir();
    {
        // The input is written whole before the table loads, so loadOrCreate meets every length
        // and content: empty, short, exact or longer than a table.
        std::ofstream out("hiscr.dat", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ScoreTable table;
    table.loadOrCreate();

    // The first byte chooses 4 plus its value mod 7, so 4 to 10: byte 200 gives 4 + 4 = 8. Empty
    // input gives 4.
    const std::uint32_t digits = 4 + (size > 0 ? data[0] % 7 : 0);
    // The second byte times 7 gives 0 to 1785 attempts; with fewer than two bytes it is 1.
    const std::uint32_t attempts = size > 1 ? data[1] * 7u : 1u;
    const std::string name(reinterpret_cast<const char*>(data), size < 20 ? size : 20);
    if (const auto rank = table.qualify(digits, attempts)) {
        table.insertResult(digits, *rank, attempts);
        table.setName(digits, *rank, name);
    }
    table.saveTable();

    const std::vector<std::uint8_t> file = readAll();
    const ScoreTable::Bytes image = table.bytes();
    // The saved file must start with the table's own image byte for byte.
    if (file.size() < image.size() || !std::equal(image.begin(), image.end(), file.begin())) {
        std::abort();
    }
    // Input bytes past the image's length must come through the save unchanged, in the same place
    // in the file.
    if (size > image.size() && !std::equal(data + image.size(), data + size,
                                           file.begin() + static_cast<long>(image.size()))) {
        std::abort();
    }
    const ScoreTable::Bytes shown = table.readForDisplay();
    for (std::size_t k = 0; k < ScoreTable::recordCount; ++k) {
        // Whatever name bytes the input planted, each displayed record must decode to no more than
        // 16 characters of name.
        if (ScoreRecord::decode(shown.data() + k * ScoreRecord::size).nameText().size() > 16) {
            std::abort();
        }
    }
    table.resetFile();
    return 0;
}
