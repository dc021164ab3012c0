/*
 * Builds the ten-digit records of thirty guesses that HardRecords hands to the benchmarks, each a
 * vector of GuessLog::Entry whose attempts are numbered from 1. get keeps every record in a static
 * map from the first time its kind is asked for, and make picks its recipe. A record is made by
 * replaying a fixed search result against its secret, copying entries written with their scores,
 * scoring seeded draws against one secret, or growing a record greedily by asking
 * SecretCounter::count which of twelve candidates leaves the most. Scores that are not written
 * come from GameState::score with the digit count below, and fixed seeds make the same drawn
 * records on each run of one build.
 */
#include "bench/HardRecords.h"

#include "engine/GameState.h"
#include "engine/count/SecretCounter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>

namespace {

// Every record is for ten-digit games: both scored and the greedy count use this value.
constexpr std::uint32_t digits = 10;
// Length of each drawn, repeated, replayed or greedy record; Found's array is sized by it, so each
// search result lists exactly thirty guesses, while written records take the length of their own
// arrays.
constexpr std::uint32_t guessCount = 30;

using Record = std::vector<GuessLog::Entry>;
using Maker = std::function<std::string(std::mt19937&)>;

// Found by a greedy search that picked, guess by guess, the one of many that left the count the
// most work; kept as they are so that the timings can be compared from one change to the next.
struct Found {
    // The secret the guesses are replayed against to get their bulls and cows; the record itself
    // keeps only the guesses and their scores.
    const char* secret;
    std::array<const char*, guessCount> guesses;
};

constexpr Found threeDigits = {
    "1623928574",
    {"5622662565", "3632323366", "4549454554", "5523533523", "5551959559", "2562625556",
     "9549995559", "9696966666", "5445522554", "3933993339", "5555565555", "5522322532",
     "5535555555", "1177171177", "5555555555", "7556575577", "1221211211", "9414994944",
     "5255521525", "1145415144", "5559959559", "1771717171", "4555745544", "5113553515",
     "7775577575", "1155175517", "5333577775", "1522152252", "5777555555", "6666999699"}};

constexpr Found permutations = {
    "3433041966",
    {"3902571468", "9427150836", "4973501628", "1823749650", "3094158726", "7865094123",
     "2348175096", "7528903146", "4293158706", "3079158426", "7023419586", "8903452761",
     "5790142386", "9013278465", "0423578691", "3028715496", "3014768529", "6593471028",
     "9037158462", "6135087492", "7123598064", "3146028579", "3059861427", "3087691542",
     "0927348516", "5043168297", "4310578926", "3914068752", "3497186025", "1052398467"}};

constexpr Found twoDigits = {
    "2118697350",
    {"6667667677", "5115551151", "2121121211", "0011011000", "2522552252", "9119111991",
     "1111111111", "0700007700", "0050000550", "1111111111", "1111111101", "6696696969",
     "1111122221", "2112112121", "1111111111", "7117711777", "1711717171", "5511155151",
     "2666626226", "1313131311", "3993399333", "1119119119", "1171771171", "7117771711",
     "7117771111", "6676677667", "1151551151", "1111111111", "1111111111", "3133313333"}};

// Its secret has ten different digits and is used again for AllDifferentDigits.
constexpr Found allDifferentSecret = {
    "7350918246",
    {"7771818718", "4646446242", "8844488448", "6726722276", "7119717797", "4242488282",
     "7717119779", "7767767766", "4148441148", "1991414949", "2121212221", "1221211212",
     "9649499646", "4444444444", "4446466646", "4874748444", "4444444444", "4414474441",
     "8982988892", "6646444444", "2462442244", "9991919919", "2286668222", "4314433143",
     "4111112142", "4811818184", "6434444446", "2422224244", "9449444944", "7447444447"}};

// Written as they were scored, with no secret to replay them against: a later search for the
// slowest count, by small changes to a record that kept whichever ran longer.
struct Written {
    // Scores are copied into the entry unchecked, with no secret to agree with, so a record may
    // hold scores no secret fits, as scoredThreeWays does.
    const char* guess;
    std::uint32_t bulls;
    std::uint32_t cows;
};

// Thirty guesses, twenty-one of them different, that one secret fits.
constexpr std::array<Written, 30> searchedOneLeft = {{
    {"3902571468", 2, 5}, {"9427150836", 2, 5}, {"6039872154", 3, 4}, {"4293158706", 1, 6},
    {"6666666666", 2, 8}, {"5790142386", 3, 4}, {"4635920781", 1, 6}, {"6593471028", 1, 6},
    {"7415368029", 2, 5}, {"8457213906", 2, 5}, {"30x9158426", 3, 3}, {"7431092586", 4, 3},
    {"3079158426", 3, 4}, {"307915842x", 2, 4}, {"3456870192", 2, 5}, {"2348175096", 2, 5},
    {"3914068752", 1, 6}, {"4310578926", 1, 6}, {"3039158426", 4, 3}, {"3914068752", 1, 6},
    {"1823749650", 2, 5}, {"3094158726", 2, 5}, {"5790142386", 3, 4}, {"4635920781", 1, 6},
    {"6593471028", 1, 6}, {"3902571468", 2, 5}, {"1823749650", 2, 5}, {"3914068752", 1, 6},
    {"30x9158426", 3, 3}, {"3914068752", 1, 6},
}};

// One guess scored three ways among twenty-four: no secret fits, and the count must see it
// before it does any work.
constexpr std::array<Written, 24> scoredThreeWays = {{
    {"5790142386", 2, 4}, {"4293458706", 2, 4}, {"3094158726", 3, 3}, {"3526849071", 2, 4},
    {"1293458706", 2, 4}, {"3094158726", 2, 4}, {"3079158426", 4, 2}, {"3914068752", 2, 4},
    {"3028715196", 4, 2}, {"4358019726", 3, 3}, {"6135087192", 2, 4}, {"2843109765", 2, 4},
    {"9807341652", 2, 4}, {"7416023859", 2, 4}, {"3094158726", 4, 2}, {"2103598764", 2, 4},
    {"7590342816", 2, 4}, {"0761248935", 2, 4}, {"3914068752", 2, 4}, {"3094158726", 2, 4},
    {"6135087192", 2, 4}, {"3091158726", 3, 3}, {"1035978246", 2, 4}, {"3914068752", 2, 4},
}};

// The entry's fields are, in order, attempt, guess, bulls, cows; the caller picks the attempt
// number.
GuessLog::Entry scored(const std::string& secret, const std::string& guess, std::uint32_t attempt) {
    const GameState::Score score = GameState::score(secret, guess, digits);
    return {attempt, guess, score.bulls, score.cows};
}

Record scoredAgainst(const std::string& secret, const std::vector<std::string>& guesses) {
    Record record;
    for (const std::string& guess : guesses) {
        // record.size() + 1 is read before the push, so the first guess is attempt 1 and the
        // thirtieth is attempt 30.
        record.push_back(scored(secret, guess, static_cast<std::uint32_t>(record.size() + 1)));
    }
    return record;
}

// The secret of the game's draw 2, which the drawn records are scored against.
std::string generatedSecret() {
    return GameState::generateSecret(2);
}

// Sized by the array, so the thirty and twenty-four entry records both fit; attempts are numbered
// as in scoredAgainst.
template <std::size_t n> Record written(const std::array<Written, n>& entries) {
    Record record;
    for (const Written& entry : entries) {
        record.push_back(
            {static_cast<std::uint32_t>(record.size() + 1), entry.guess, entry.bulls, entry.cows});
    }
    return record;
}

Record replay(const Found& found) {
    // The fixed array is copied into a vector to share scoredAgainst with the drawn records.
    return scoredAgainst(found.secret,
                         std::vector<std::string>(found.guesses.begin(), found.guesses.end()));
}

// Each guess the one of twelve drawn that leaves the most secrets: long games that still allow
// many digits everywhere.
Record leaveMost(const std::string& secret, const Maker& make, std::uint32_t seed) {
    // Thirty rounds of twelve candidates make 360 calls to SecretCounter::count, each on a copy of
    // the record one entry longer, which is why get keeps what it makes.
    std::mt19937 random(seed);
    Record record;
    while (record.size() < guessCount) {
        Record best;
        std::uint64_t most = 0;
        for (std::uint32_t k = 0; k < 12; ++k) {
            Record tried = record;
            tried.push_back(
                scored(secret, make(random), static_cast<std::uint32_t>(record.size() + 1)));
            const std::uint64_t left = SecretCounter::count(digits, tried);
            // best.empty() makes the first candidate win even when it leaves nothing, so best is
            // never empty and the record grows by one each round; the strict comparison keeps the
            // first of equal counts, so counts 5, 9, 9 keep the second candidate.
            if (best.empty() || left > most) {
                best = std::move(tried);
                most = left;
            }
        }
        record = std::move(best);
    }
    return record;
}

char digit(std::mt19937& random) {
    // The generator's output modulo 10 picks '0' to '9'.
    return static_cast<char>('0' + random() % 10);
}

std::string anyDigits(std::mt19937& random) {
    std::string guess(digits, '0');
    std::generate(guess.begin(), guess.end(), [&] { return digit(random); });
    return guess;
}

std::string fewDigits(std::mt19937& random) {
    const std::string some = {digit(random), digit(random), digit(random)};
    std::string guess(digits, '0');
    // Only the first two or three of the drawn digits are used; equal draws leave fewer kinds, so
    // draws 4, 4, 7 with kinds 2 make a guess of 4 alone.
    const std::uint32_t kinds = 2 + random() % 2;
    std::generate(guess.begin(), guess.end(), [&] { return some[random() % kinds]; });
    return guess;
}

std::string otherChars(std::mt19937& random) {
    // None of these five characters is a digit, and one is a space, so such guesses may hold
    // spaces.
    const std::string others = "ab#? ";
    std::string guess(digits, ' ');
    std::generate(guess.begin(), guess.end(), [&] { return others[random() % others.size()]; });
    return guess;
}

std::string sparse(std::mt19937& random) {
    std::string guess = otherChars(random);
    // One to three digits are written at random places; two writes can land on one place and leave
    // fewer digits.
    for (std::uint32_t k = 1 + random() % 3; k > 0; --k) {
        guess[random() % digits] = digit(random);
    }
    return guess;
}

std::string permutation(std::mt19937& random) {
    std::string guess = "0123456789";
    // Each guess holds every digit exactly once, in an order from the shared generator.
    std::shuffle(guess.begin(), guess.end(), random);
    return guess;
}

// Guesses of letters and marks alone are left out: they would always leave the most.
std::string mixed(std::mt19937& random) {
    const std::array<Maker, 4> makers = {anyDigits, fewDigits, sparse, permutation};
    // A maker is chosen per guess, and it then draws from the same generator.
    return makers[random() % makers.size()](random);
}

Record repeated(const std::string& guess) {
    // Every copy is scored against one secret, so all thirty entries carry the same score.
    return scoredAgainst(generatedSecret(), std::vector<std::string>(guessCount, guess));
}

Record drawn(const Maker& make, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::string> guesses(guessCount);
    // The guesses are all drawn before any is scored, in order from one generator.
    std::generate(guesses.begin(), guesses.end(), [&] { return make(random); });
    return scoredAgainst(generatedSecret(), guesses);
}

} // namespace

const std::vector<GuessLog::Entry>& HardRecords::get(Kind kind) {
    // The greedy records take a moment to find; the benchmark asks for each many times.
    static std::map<Kind, Record> made;
    // Entries of a std::map do not move when others are added, so a reference returned here stays
    // valid after later kinds are made.
    auto found = made.find(kind);
    if (found == made.end()) {
        found = made.emplace(kind, make(kind)).first;
    }
    return found->second;
}

std::vector<GuessLog::Entry> HardRecords::make(Kind kind) {
    switch (kind) {
    // Each drawn or greedy kind has its own seed, so no two of them share a sequence of draws.
    case Kind::OtherCharsOnly:
        return drawn(otherChars, 1);
    case Kind::OneGuessRepeated:
        return repeated("0011223344");
    case Kind::ManyLeftMixed:
        return leaveMost(generatedSecret(), mixed, 2);
    case Kind::ManyLeftFewDigits:
        return leaveMost(generatedSecret(), fewDigits, 3);
    case Kind::ManyLeftSparse:
        return leaveMost(generatedSecret(), sparse, 4);
    case Kind::AllDifferentDigits:
        // The secret with ten different digits, rather than the generated one, paired with
        // permutations that each also use all ten digits.
        return leaveMost("7350918246", permutation, 5);
    case Kind::TypicalGame:
        return drawn(anyDigits, 6);
    case Kind::WorstThreeDigits:
        return replay(threeDigits);
    case Kind::WorstPermutations:
        return replay(permutations);
    case Kind::WorstTwoDigits:
        return replay(twoDigits);
    case Kind::WorstAllDifferentSecret:
        return replay(allDifferentSecret);
    case Kind::SearchedOneLeft:
        return written(searchedOneLeft);
    case Kind::ScoredThreeWays:
        return written(scoredThreeWays);
    }
    // Reached only for a value outside the listed kinds, which gets an empty record.
    return {};
}
