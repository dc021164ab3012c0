/*
 * Keeps the pairs in an open-addressed table that probes linearly over a power-of-two slot array,
 * starting at the top bits of the hint times an odd constant. Numbers follow arrival order and are
 * stored plus one, so zero marks a free slot. Kept rows lie back to back in rows_, with row n at n
 * times the width. Slots are never freed one at a time, so every probe may stop at the first free
 * slot.
 */
#include "engine/count/NumberedRows.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace {

constexpr std::size_t fewestSlots = 64;

} // namespace

NumberedRows::NumberedRows(std::uint32_t width, bool exactHints)
    : width_(width), exactHints_(exactHints) {
    clear(0);
}

void NumberedRows::clear(std::size_t expected) {
    // Room for half again the expected count, rounded up: 100 expected gives 151, so 256 slots,
    // which 100 pairs never fill past three quarters (192).
    const std::size_t capacity = std::bit_ceil(std::max(fewestSlots, expected + expected / 2 + 1));
    slots_.assign(capacity, Slot{});
    shift_ = 64 - static_cast<std::uint32_t>(std::countr_zero(capacity));
    size_ = 0;
    rows_.clear();
}

std::uint32_t NumberedRows::add(std::uint64_t hint, std::uint32_t tag, const std::uint8_t* row) {
    const std::size_t last = slots_.size() - 1;
    // A free slot is always reached, since growth keeps more than a quarter of the slots free.
    for (std::size_t slot = firstSlot(hint);; slot = (slot + 1) & last) {
        Slot& held = slots_[slot];
        if (held.idPlusOne == 0) {
            held = {hint, tag, ++size_};
            if (!exactHints_) {
                rows_.insert(rows_.end(), row, row + width_);
            }
            // At most three quarters full, so that probes stay short.
            if (4 * std::size_t{size_} > 3 * slots_.size()) {
                grow();
            }
            return size_ - 1;
        }
        // With exact hints, the hint and the tag alone identify the pair.
        if (held.hint == hint && held.tag == tag &&
            (exactHints_ || std::equal(row, row + width_, this->row(held.idPlusOne - 1)))) {
            return held.idPlusOne - 1;
        }
    }
}

bool NumberedRows::hasUntaggedHint(std::uint64_t hint) const {
    const std::size_t last = slots_.size() - 1;
    for (std::size_t slot = firstSlot(hint); slots_[slot].idPlusOne != 0;
         slot = (slot + 1) & last) {
        // Only hints are compared, so without exact hints a yes still needs findUntaggedComplement
        // to check the bytes.
        if (slots_[slot].hint == hint && slots_[slot].tag == untagged) {
            return true;
        }
    }
    return false;
}

std::uint32_t NumberedRows::findUntaggedComplement(std::uint64_t hint, const std::uint8_t* part,
                                                   const std::uint8_t* whole) const {
    const std::size_t last = slots_.size() - 1;
    for (std::size_t slot = firstSlot(hint);; slot = (slot + 1) & last) {
        const Slot& held = slots_[slot];
        if (held.idPlusOne == 0) {
            return none;
        }
        if (held.hint == hint && held.tag == untagged &&
            isComplement(held.idPlusOne - 1, part, whole)) {
            return held.idPlusOne - 1;
        }
    }
}

std::size_t NumberedRows::firstSlot(std::uint64_t hint) const {
    // Fibonacci hashing: the top bits of the product depend on every bit of the hint.
    return static_cast<std::size_t>((hint * 0x9e3779b97f4a7c15ull) >> shift_);
}

const std::uint8_t* NumberedRows::row(std::uint32_t id) const {
    return rows_.data() + std::size_t{id} * width_;
}

bool NumberedRows::isComplement(std::uint32_t id, const std::uint8_t* part,
                                const std::uint8_t* whole) const {
    if (exactHints_) {
        // No rows are kept here; the hint already stands for whole minus part, so only the
        // precondition part <= whole is checked.
        return std::equal(part, part + width_, whole, std::less_equal<>());
    }
    const std::uint8_t* held = row(id);
    bool same = true;
    for (std::uint32_t j = 0; j < width_; ++j) {
        // The sum is taken in int, so a sum above 255 cannot wrap into a match.
        same &= held[j] + part[j] == whole[j];
    }
    return same;
}

void NumberedRows::grow() {
    CountVector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    // After the swap, slots_ is the doubled, empty array; one less shift doubles the range of
    // indices.
    --shift_;
    const std::size_t last = slots_.size() - 1;
    for (const Slot& held : old) {
        if (held.idPlusOne != 0) {
            std::size_t slot = firstSlot(held.hint);
            // Reinserts without comparing, since the held pairs are distinct; numbers and rows_
            // are left untouched.
            while (slots_[slot].idPlusOne != 0) {
                slot = (slot + 1) & last;
            }
            slots_[slot] = held;
        }
    }
}
