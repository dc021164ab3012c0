/*
 * Implements both directions of a data exchange. When showing, each call writes its value into the
 * target's control; when saving, it reads the control back into the value, and the checks may
 * fail. Every exchange call records its id in last_, which maxChars and the failure path use, so a
 * check has to come right after the exchange of the control it concerns.
 */
#include "platform/dialog/DataExchange.h"

#include "platform/dialog/ExchangeTarget.h"

#include <charconv>

namespace {

// A whole number of digits, with blanks around it allowed.
bool parseUnsigned(const std::string& text, std::uint32_t& value) {
    // from_chars accepts no blanks, so the digits are cut out first. For "  42 " first is 2 and
    // last is 3, and "42" is parsed; empty or all-blank text fails.
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string::npos) {
        return false;
    }
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    std::uint32_t parsed = 0;
    const auto [stop, error] = std::from_chars(begin, end, parsed);
    // Signs, stray characters and values beyond the uint32 range all fail; on failure value keeps
    // what it held.
    if (error != std::errc() || stop != end) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace

void DataExchange::text(ItemId id, std::string& value) {
    last_ = id;
    if (saveAndValidate_) {
        value = target_.text(id);
    } else {
        target_.setText(id, value);
    }
}

void DataExchange::text(ItemId id, std::uint32_t& value) {
    last_ = id;
    if (saveAndValidate_) {
        if (!parseUnsigned(target_.text(id), value)) {
            fail("Enter a whole number from 0 to 4294967295.");
        }
    } else {
        target_.setText(id, std::to_string(value));
    }
}

void DataExchange::radio(ItemId id, int& value) {
    last_ = id;
    if (saveAndValidate_) {
        value = target_.radioIndex(id);
    } else {
        target_.setRadioIndex(id, value);
    }
}

void DataExchange::maxChars(const std::string& value, int count) {
    if (!saveAndValidate_) {
        // When showing, count becomes the input limit of the control exchanged last, and value is
        // not looked at.
        target_.setInputLimit(last_, count);
    } else if (value.size() > static_cast<std::size_t>(count)) {
        fail("Enter no more than " + std::to_string(count) + " characters.");
    }
}

void DataExchange::range(std::int64_t value, std::int64_t min, std::int64_t max) {
    if (saveAndValidate_ && (value < min || value > max)) {
        fail("Enter a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
             ".");
    }
}

void DataExchange::fail(const std::string& message) {
    target_.message(message);
    target_.focus(last_);
    // The throw leaves the exchange, and updateData turns it into false.
    throw Failed{};
}
