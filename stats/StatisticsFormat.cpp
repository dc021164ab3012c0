/*
 * Writes the statistics as the versioned text described in the header and parses it back strictly.
 * encode builds one row per digit count with encodeRow and encodeHistogram. decode splits the text
 * into lines and checks the version line and the line count. decodeRow then splits each row into
 * seven tokens and reads them with countField or histogramField, which rest on field and number.
 * Any deviation makes decode return nothing, and each row must also pass DigitStats::consistent,
 * so only text shaped as encode writes it, with agreeing numbers, is accepted.
 */
#include "stats/StatisticsFormat.h"

#include <charconv>
#include <limits>
#include <vector>

namespace {

std::string encodeHistogram(const DigitStats::Histogram& histogram) {
    std::string out;
    for (const auto& [attempts, games] : histogram) {
        // Commas go only between bars, so an empty histogram writes nothing after its equals sign,
        // as in "hinted=".
        if (!out.empty()) {
            out += ',';
        }
        // The map's order gives rising attempts, as the reader demands: {2:1, 5:3} becomes
        // "2:1,5:3".
        out += std::to_string(attempts) + ':' + std::to_string(games);
    }
    return out;
}

std::string encodeRow(std::uint32_t digitCount, const DigitStats& row) {
    return std::to_string(digitCount) + " played=" + std::to_string(row.played) +
           " won=" + std::to_string(row.won) + " current=" + std::to_string(row.currentStreak) +
           " longest=" + std::to_string(row.longestStreak) + " wins=" + encodeHistogram(row.wins) +
           " hinted=" + encodeHistogram(row.hintedWins) + '\n';
}

// Empty parts are kept, which lets the callers reject malformed text. "a,,b" gives three parts,
// "a," gives "a" and an empty part, and empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

// Plain decimal digits only: no sign, no space, no leading zero but for zero itself.
std::optional<std::uint64_t> number(std::string_view text, std::uint64_t limit) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "007" fails the leading-zero test, "+5" fails in from_chars, "5x" stops before the end, and
    // a value above the limit is refused even when it fits in 64 bits.
    if (text.empty() || error != std::errc() || stop != end || value > limit ||
        (text.size() > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    return value;
}

// "name=value" with this name; the value's text.
std::optional<std::string_view> field(std::string_view token, std::string_view name) {
    // The name must be followed by '=', so "wonder=1" does not match "won". "won=" does match and
    // yields an empty value, which number() later refuses.
    if (token.size() <= name.size() || token.substr(0, name.size()) != name ||
        token[name.size()] != '=') {
        return std::nullopt;
    }
    return token.substr(name.size() + 1);
}

std::optional<std::uint64_t> countField(std::string_view token, std::string_view name) {
    const auto value = field(token, name);
    return value ? number(*value, StatisticsFormat::maxCount) : std::nullopt;
}

std::optional<DigitStats::Histogram> histogramField(std::string_view token, std::string_view name) {
    const auto value = field(token, name);
    if (!value) {
        return std::nullopt;
    }
    DigitStats::Histogram histogram;
    // An empty value is how encode writes a histogram with no bars, so it is accepted here, while
    // counts are not.
    if (value->empty()) {
        return histogram;
    }
    for (const std::string_view bar : split(*value, ',')) {
        // "2:1:3" or "2" gives a part count other than two, and the bar is rejected.
        const std::vector<std::string_view> pair = split(bar, ':');
        const auto attempts = pair.size() == 2
                                  ? number(pair[0], std::numeric_limits<std::uint32_t>::max())
                                  : std::nullopt;
        const auto games =
            pair.size() == 2 ? number(pair[1], StatisticsFormat::maxCount) : std::nullopt;
        // Rising attempts, each once: the order encode writes.
        if (!attempts || !games || (!histogram.empty() && histogram.rbegin()->first >= *attempts)) {
            return std::nullopt;
        }
        // attempts was limited to the 32-bit maximum, so this cast loses nothing.
        histogram.emplace(static_cast<std::uint32_t>(*attempts), *games);
    }
    return histogram;
}

std::optional<DigitStats> decodeRow(std::string_view line, std::uint32_t digitCount) {
    const std::vector<std::string_view> tokens = split(line, ' ');
    // The first token must be the expected digit count itself, so rows out of order fail. A
    // doubled space makes an empty token and changes the count.
    if (tokens.size() != 7 || tokens[0] != std::to_string(digitCount)) {
        return std::nullopt;
    }
    const auto played = countField(tokens[1], "played");
    const auto won = countField(tokens[2], "won");
    const auto current = countField(tokens[3], "current");
    const auto longest = countField(tokens[4], "longest");
    auto wins = histogramField(tokens[5], "wins");
    auto hinted = histogramField(tokens[6], "hinted");
    if (!played || !won || !current || !longest || !wins || !hinted) {
        return std::nullopt;
    }
    // The values follow the member order of DigitStats: played, won, current streak, longest
    // streak, wins, then hinted wins.
    DigitStats row{*played, *won, *current, *longest, std::move(*wins), std::move(*hinted)};
    // A row that parses but disagrees with itself is rejected, for example won=2 with wins=3:1.
    if (!row.consistent()) {
        return std::nullopt;
    }
    return row;
}

} // namespace

std::string StatisticsFormat::encode(const Statistics& statistics) {
    std::string out(versionLine);
    out += '\n';
    for (std::uint32_t d = Statistics::minDigits; d <= Statistics::maxDigits; ++d) {
        out += encodeRow(d, statistics.of(d));
    }
    return out;
}

std::optional<Statistics> StatisticsFormat::decode(std::string_view text) {
    // Every line ends with a newline: a file cut off after a whole line is still found out.
    if (text.empty() || text.back() != '\n') {
        return std::nullopt;
    }
    // The final newline is dropped before splitting, so it makes no empty last line. A blank line
    // anywhere else still adds a line and fails the count check.
    text.remove_suffix(1);
    const std::vector<std::string_view> lines = split(text, '\n');
    constexpr std::size_t rows = Statistics::maxDigits - Statistics::minDigits + 1;
    // Eight lines are needed: the version line and one row for each of the seven digit counts.
    if (lines.size() != rows + 1 || lines[0] != versionLine) {
        return std::nullopt;
    }
    Statistics statistics;
    for (std::uint32_t d = Statistics::minDigits; d <= Statistics::maxDigits; ++d) {
        auto row = decodeRow(lines[d - Statistics::minDigits + 1], d);
        if (!row) {
            return std::nullopt;
        }
        statistics.of(d) = std::move(*row);
    }
    return statistics;
}
