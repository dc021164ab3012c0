/*
 * Holds the 21 score records in memory and moves them to and from the score file as one 420-byte
 * image. bytes() and assign() convert between records and image, and loadOrCreate and saveTable
 * read or write that image at the file's start through the shared file object. qualify finds the
 * rank a new result earns, and insertResult shifts the lower records down to make room for it. The
 * file object is closed when each operation ends, whether it returns normally or throws a
 * FileError.
 */
#include "scores/ScoreTable.h"

#include <cassert>

namespace {

constexpr File::OpenMode readWriteCreate{File::Access::ReadWrite, true, false};
constexpr File::OpenMode readCreate{File::Access::Read, true, false};
constexpr File::OpenMode writeCreate{File::Access::Write, true, false};

// Closes the shared file object however an operation ends, so that a failure inside it does not
// leave the descriptor open until the next operation.
class ClosedAtEnd {
public:
    explicit ClosedAtEnd(File& file) : file_(file) {}
    // This runs on a normal return and on a FileError alike.
    ~ClosedAtEnd() { file_.closeQuietly(); }
    ClosedAtEnd(const ClosedAtEnd&) = delete;
    ClosedAtEnd& operator=(const ClosedAtEnd&) = delete;

private:
    File& file_;
};

} // namespace

ScoreTable::ScoreTable(std::string fileName) : fileName_(std::move(fileName)) {
}

std::size_t ScoreTable::indexOf(std::uint32_t digitCount, ScoreRank rank) {
    assert(digitCount >= minDigits && digitCount <= maxDigits);
    // Each digit count owns three consecutive records, so digit count 6 begins at (6 - 4) * 3 = 6
    // and the rank's value is the offset within that group.
    return (digitCount - minDigits) * rankCount + static_cast<std::size_t>(rank);
}

const ScoreRecord& ScoreTable::record(std::uint32_t digitCount, ScoreRank rank) const {
    return records_[indexOf(digitCount, rank)];
}

ScoreRecord& ScoreTable::at(std::uint32_t digitCount, ScoreRank rank) {
    return records_[indexOf(digitCount, rank)];
}

ScoreTable::Bytes ScoreTable::bytes() const {
    Bytes out{};
    for (std::size_t k = 0; k < recordCount; ++k) {
        records_[k].encode(out.data() + k * ScoreRecord::size);
    }
    return out;
}

void ScoreTable::assign(const Bytes& bytes) {
    for (std::size_t k = 0; k < recordCount; ++k) {
        records_[k] = ScoreRecord::decode(bytes.data() + k * ScoreRecord::size);
    }
}

ScoreTable::Bytes ScoreTable::defaultBlock() {
    Bytes out{};
    const ScoreRecord record = ScoreRecord::defaultRecord();
    for (std::size_t k = 0; k < recordCount; ++k) {
        record.encode(out.data() + k * ScoreRecord::size);
    }
    return out;
}

void ScoreTable::loadOrCreate() {
    const ClosedAtEnd closed(file_);
    file_.open(fileName_, readWriteCreate);
    // A file under minimumFileLength bytes, a new empty one included, gets the whole default block
    // written. The seek then goes back to the start so that the read below sees those bytes.
    if (file_.length() < minimumFileLength) {
        const Bytes defaults = defaultBlock();
        file_.write(defaults.data(), defaults.size());
        file_.seekToBegin();
    }
    // A short file replaces only the leading bytes; the rest of the table keeps what it held.
    Bytes image = bytes();
    file_.read(image.data(), image.size());
    assign(image);
    file_.close();
}

std::optional<ScoreRank> ScoreTable::qualify(std::uint32_t digitCount,
                                             std::uint32_t attempts) const {
    // Ranks are tried from best down, so a result takes the highest place it strictly beats, and a
    // tie never qualifies. With records of 10, 12 and 15 attempts, 12 attempts fails 10 and 12 and
    // takes Good.
    for (ScoreRank rank : {ScoreRank::Best, ScoreRank::VeryGood, ScoreRank::Good}) {
        if (attempts < record(digitCount, rank).attempts) {
            return rank;
        }
    }
    return std::nullopt;
}

void ScoreTable::insertResult(std::uint32_t digitCount, ScoreRank rank, std::uint32_t attempts) {
    // The records move down before the new one is written, and Good is overwritten first. In the
    // other order, Best would be copied into both lower places.
    if (rank == ScoreRank::Best || rank == ScoreRank::VeryGood) {
        at(digitCount, ScoreRank::Good) = at(digitCount, ScoreRank::VeryGood);
    }
    if (rank == ScoreRank::Best) {
        at(digitCount, ScoreRank::VeryGood) = at(digitCount, ScoreRank::Best);
    }
    // Only the attempts change, so the place keeps the name of the record it was copied from until
    // setName replaces it.
    at(digitCount, rank).attempts = attempts;
}

void ScoreTable::setName(std::uint32_t digitCount, ScoreRank rank, std::string_view name) {
    at(digitCount, rank).setName(name);
}

void ScoreTable::saveTable() {
    const ClosedAtEnd closed(file_);
    file_.open(fileName_, readWriteCreate);
    const Bytes image = bytes();
    // The image goes over the file's first 420 bytes without truncating it, so any bytes after
    // them stay.
    file_.write(image.data(), image.size());
    file_.close();
}

ScoreTable::Bytes ScoreTable::readForDisplay() const {
    // A local File is used, so this const read leaves the shared file object alone.
    File file;
    file.open(fileName_, readCreate);
    Bytes image{};
    file.read(image.data(), image.size());
    file.close();
    return image;
}

void ScoreTable::resetFile() const {
    File file;
    file.open(fileName_, writeCreate);
    file.close();
    File::remove(fileName_);
}
