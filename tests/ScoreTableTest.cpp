/*
 * Checks the high-score table against its file, hiscr.dat. The file is 21 records of 20 bytes,
 * with three ranks (Best, Very Good, Good) for each row of digits. Each record is a four-byte
 * little-endian attempt count followed by a 16-byte name field. loadOrCreate reads the file into
 * memory, or writes the default block when the file is missing or under 42 bytes. insertResult,
 * setName and saveTable change the table and write it back, while readForDisplay and resetFile
 * work on the file alone.
 */
#include "scores/ScoreTable.h"
#include "tests/support/ScoreRows.h"
#include "tools/driver/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
namespace fs = std::filesystem;

// One default record: the attempt bytes every default rank shows (999 in the row checks below),
// then "Anonymous" zero-padded to fill the 16-byte name field.
const Bytes defaultRecord = {0xE7, 0x03, 0,   0, 'A', 'n', 'o', 'n', 'y', 'm',
                             'o',  'u',  's', 0, 0,   0,   0,   0,   0,   0};

// The default file is 21 copies of that record, 420 bytes in all, which loadOrCreate must write
// byte for byte.
Bytes defaultFile() {
    Bytes out;
    for (int k = 0; k < 21; ++k) {
        out.insert(out.end(), defaultRecord.begin(), defaultRecord.end());
    }
    return out;
}

using scoreRows::row;

// Members are built in declaration order, so dir exists before table is made and outlives it.
class ScoreTableTest : public ::testing::Test {
protected:
    TempDir dir;
    ScoreTable table;
};

} // namespace

// Before loadOrCreate the table holds only zeros and no file has been made.
TEST_F(ScoreTableTest, NewTableIsZeroUntilLoaded) {
    EXPECT_EQ(table.bytes(), ScoreTable::Bytes{});
    EXPECT_FALSE(fs::exists("hiscr.dat"));
}

TEST_F(ScoreTableTest, LoadWithoutFileCreatesDefaults) {
    table.loadOrCreate();
    const ScoreTable::Bytes block = ScoreTable::defaultBlock();
    EXPECT_EQ(Bytes(block.begin(), block.end()), defaultFile());
    EXPECT_EQ(TempDir::read("hiscr.dat"), defaultFile());
    EXPECT_EQ(table.bytes(), ScoreTable::defaultBlock());
    EXPECT_EQ(table.record(10, ScoreRank::Good).nameText(), "Anonymous");
}

// The file is the player's like any other: readable by whom the umask lets read it.
TEST_F(ScoreTableTest, ANewFileGetsThePermissionsTheUmaskGives) {
    // Each mask clears its bits from 0666: 022 gives 0644, 002 gives 0664 and 077 gives 0600.
    for (const mode_t mask : {022u, 002u, 077u}) {
        fs::remove("hiscr.dat");
        const mode_t before = ::umask(mask);
        ScoreTable fresh;
        // The mask is put back right after the load and before the ASSERT, so a failing case
        // cannot leave it set for later tests.
        fresh.loadOrCreate();
        ::umask(before);
        struct stat info {};
        ASSERT_EQ(::stat("hiscr.dat", &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << "umask " << std::oct << mask;
    }
}

// 41 bytes is one short of the 42 the table keeps, so the file is rewritten with defaults and the
// loaded rows are the default 999s.
TEST_F(ScoreTableTest, ShortFilesBelowFortyTwoBytesAreReplaced) {
    TempDir::write("hiscr.dat", Bytes(41, 0x55));
    table.loadOrCreate();
    EXPECT_EQ(TempDir::read("hiscr.dat"), defaultFile());
    EXPECT_EQ(row(table, 4), (std::vector<std::uint32_t>{999, 999, 999}));
}

TEST_F(ScoreTableTest, FortyTwoByteFileIsKeptAndReplacesOnlyLeadingBytes) {
    Bytes file(42, 0);
    file[0] = 7;  // 4 digits, Best
    file[20] = 8; // 4 digits, Very Good
    file[40] = 9; // first two bytes of the Good record's attempts
    file[41] = 1;
    TempDir::write("hiscr.dat", file);

    table.loadOrCreate();
    // A 42-byte file is long enough to keep, so it is not rewritten.
    EXPECT_EQ(TempDir::read("hiscr.dat"), file);
    // The Good attempts read as 9 + 1 * 256 = 0x109 from its two stored bytes; the two bytes past
    // the file's end keep their earlier value, zero here.
    EXPECT_EQ(row(table, 4), (std::vector<std::uint32_t>{7, 8, 0x109}));
    EXPECT_EQ(row(table, 5), (std::vector<std::uint32_t>{0, 0, 0})) << "earlier contents kept";

    // A later short load keeps what the earlier one loaded past its own length.
    TempDir::write("hiscr.dat", defaultFile());
    // The full default load fills the whole block. The 42-byte load after it overwrites only bytes
    // 0 to 41, so the Good name from byte 44 on and row 5 keep their defaults.
    table.loadOrCreate();
    TempDir::write("hiscr.dat", file);
    table.loadOrCreate();
    EXPECT_EQ(row(table, 4), (std::vector<std::uint32_t>{7, 8, 0x109}));
    EXPECT_EQ(table.record(4, ScoreRank::Good).nameText(), "Anonymous");
    EXPECT_EQ(row(table, 5), (std::vector<std::uint32_t>{999, 999, 999}));
}

TEST_F(ScoreTableTest, LongerFileKeepsItsTail) {
    Bytes file = defaultFile();
    const Bytes tail = {1, 2, 3, 0, 0xFF};
    file.insert(file.end(), tail.begin(), tail.end());
    TempDir::write("hiscr.dat", file);

    table.loadOrCreate();
    // Record 0 is Best at 4 digits, so its first byte becomes 3. Saving writes the 420 table bytes
    // plus the five-byte tail, 425 in all.
    table.insertResult(4, ScoreRank::Best, 3);
    table.saveTable();
    const Bytes saved = TempDir::read("hiscr.dat");
    ASSERT_EQ(saved.size(), 425u);
    EXPECT_EQ(Bytes(saved.end() - 5, saved.end()), tail);
    EXPECT_EQ(saved[0], 3);
}

TEST_F(ScoreTableTest, RankingFollowsStrictComparisons) {
    table.loadOrCreate();
    struct Step {
        std::uint32_t attempts;
        ScoreRank rank;
        std::vector<std::uint32_t> row;
    };
    // Comparisons are strict. A second 17 does not beat the Best 17, so it lands at Very Good and
    // pushes 999 down. Then 12 beats both 17s, which each shift down a rank.
    for (const Step& s :
         {Step{17, ScoreRank::Best, {17, 999, 999}}, Step{17, ScoreRank::VeryGood, {17, 17, 999}},
          Step{12, ScoreRank::Best, {12, 17, 17}}}) {
        const auto rank = table.qualify(6, s.attempts);
        ASSERT_EQ(rank, s.rank) << s.attempts;
        table.insertResult(6, *rank, s.attempts);
        EXPECT_EQ(row(table, 6), s.row);
    }
    // Inserting at row 6 leaves its neighbouring rows alone.
    EXPECT_EQ(row(table, 5), (std::vector<std::uint32_t>{999, 999, 999}));
    EXPECT_EQ(row(table, 7), (std::vector<std::uint32_t>{999, 999, 999}));
}

TEST_F(ScoreTableTest, ResultMovesRecordsDownWithTheirNames) {
    table.loadOrCreate();
    // 9 goes to Best, 5 pushes it to Very Good, and 8 lands between them; each name set after its
    // insert follows its record down.
    for (auto [attempts, name] : {std::pair{9u, "Nine"}, {5u, "Five"}, {8u, "Eight"}}) {
        const auto rank = table.qualify(4, attempts);
        ASSERT_TRUE(rank);
        table.insertResult(4, *rank, attempts);
        table.setName(4, *rank, name);
    }
    EXPECT_EQ(row(table, 4), (std::vector<std::uint32_t>{5, 8, 9}));
    // 9 only ties the Good 9 and does not qualify; 8 is below it and does.
    EXPECT_EQ(table.qualify(4, 9), std::nullopt);
    EXPECT_EQ(table.qualify(4, 8), ScoreRank::Good);

    ASSERT_EQ(table.qualify(4, 6), ScoreRank::VeryGood);
    table.insertResult(4, ScoreRank::VeryGood, 6);
    EXPECT_EQ(row(table, 4), (std::vector<std::uint32_t>{5, 6, 8}));
    // insertResult shifts Eight down to Good but leaves Very Good's old name in place until
    // setName is called.
    EXPECT_EQ(table.record(4, ScoreRank::VeryGood).nameText(), "Eight") << "named later";
    EXPECT_EQ(table.record(4, ScoreRank::Good).nameText(), "Eight");
    ASSERT_EQ(table.qualify(4, 7), ScoreRank::Good);
    table.insertResult(4, ScoreRank::Good, 7);
    EXPECT_EQ(row(table, 4), (std::vector<std::uint32_t>{5, 6, 7}));
}

TEST_F(ScoreTableTest, ShortNameLeavesOldBytesBehindItsTerminator) {
    table.loadOrCreate();
    // Record 0 is Best at 4 digits. "Ann" and its terminator overwrite only the first four name
    // bytes, leaving the rest of "Anonymous" after the zero.
    table.insertResult(4, ScoreRank::Best, 1);
    table.setName(4, ScoreRank::Best, "Ann");
    table.saveTable();
    const Bytes expected = {1,   0,   0,   0, 'A', 'n', 'n', 0, 'y', 'm',
                            'o', 'u', 's', 0, 0,   0,   0,   0, 0,   0};
    EXPECT_EQ(TempDir::record(TempDir::read("hiscr.dat"), 0), expected);
    EXPECT_EQ(TempDir::record(TempDir::read("hiscr.dat"), 1), defaultRecord);
}

TEST_F(ScoreTableTest, LongNamesStayInsideTheirField) {
    table.loadOrCreate();
    // Names are cut to 15 characters so the 16th byte stays a terminator. Row 5's Very Good is
    // record 4, and records 3 and 5 on either side of it stay default.
    table.setName(5, ScoreRank::VeryGood, "ABCDEFGHIJKLMNOPQ"); // 17 characters
    table.saveTable();
    const Bytes file = TempDir::read("hiscr.dat");
    const Bytes expected = {0xE7, 3,   0,   0,   'A', 'B', 'C', 'D', 'E', 'F',
                            'G',  'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 0};
    EXPECT_EQ(TempDir::record(file, 4), expected);
    for (std::size_t k : {3u, 5u}) {
        EXPECT_EQ(TempDir::record(file, k), defaultRecord) << k;
    }
    EXPECT_EQ(table.record(5, ScoreRank::VeryGood).nameText(), "ABCDEFGHIJKLMNO");
}

TEST_F(ScoreTableTest, ReadForDisplayReadsTheFileAndZeroFillsTheRest) {
    table.loadOrCreate();
    EXPECT_EQ(table.readForDisplay(), ScoreTable::defaultBlock());

    // A 25-byte file fills record 0 and the first five bytes of record 1, and everything from byte
    // 25 on reads as zero. Record 0's name field is sixteen x's with no terminator, and it is read
    // back whole.
    TempDir::write("hiscr.dat", Bytes(25, 'x'));
    const ScoreTable::Bytes shown = table.readForDisplay();
    EXPECT_EQ(ScoreRecord::decode(shown.data()).nameText(), std::string(16, 'x'));
    EXPECT_EQ(shown[24], 'x');
    EXPECT_EQ(shown[25], 0);
    EXPECT_EQ(row(table, 4), (std::vector<std::uint32_t>{999, 999, 999})) << "table untouched";

    // With no file, readForDisplay returns zeros and leaves an empty file behind.
    fs::remove("hiscr.dat");
    EXPECT_EQ(table.readForDisplay(), ScoreTable::Bytes{});
    EXPECT_EQ(fs::file_size("hiscr.dat"), 0u) << "a missing file is created empty";
}

TEST_F(ScoreTableTest, ResetDeletesTheFileWhetherOrNotItExists) {
    table.loadOrCreate();
    // resetFile removes only the file. The in-memory row keeps the inserted 1 until the next load,
    // which finds no file and writes defaults.
    table.insertResult(4, ScoreRank::Best, 1);
    table.resetFile();
    EXPECT_FALSE(fs::exists("hiscr.dat"));
    EXPECT_NO_THROW(table.resetFile());
    EXPECT_FALSE(fs::exists("hiscr.dat"));
    EXPECT_EQ(row(table, 4), (std::vector<std::uint32_t>{1, 999, 999})) << "memory untouched";

    table.loadOrCreate();
    EXPECT_EQ(TempDir::read("hiscr.dat"), defaultFile());
    EXPECT_EQ(row(table, 4), (std::vector<std::uint32_t>{999, 999, 999}));
}
