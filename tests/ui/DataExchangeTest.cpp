/*
 * Tests DataExchange in both directions against FakeControls, which keeps each control's text,
 * input limit and radio index as plain values and records every message and focus change. The
 * second constructor argument picks the direction: true reads the controls into variables with
 * checks, false writes the variables into the controls. A failed check throws DataExchange::Failed
 * after one message has been sent and the focus has moved to the failing field.
 */
#include "platform/dialog/DataExchange.h"
#include "platform/dialog/ExchangeTarget.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The ids match the keys of FakeControls' maps: texts[1] is the Number field, and key 2 is Name.
enum class FieldId { Number = 1, Name = 2, Choice = 3 };

} // namespace

// FieldId values are passed to DataExchange below, and this specialisation marks the enum as one
// of item ids.
template <> inline constexpr bool isItemIdEnum<FieldId> = true;

namespace {

// Controls as plain values, and what the exchange asked of them.
class FakeControls : public ExchangeTarget {
public:
    std::map<int, std::string> texts;
    std::map<int, int> limits;
    int radio = -1;
    std::vector<std::string> messages;
    int focused = 0;

    std::string text(ItemId id) const override {
        const auto found = texts.find(id.value);
        // A field that was never set reads as empty, and the read case rejects empty text as not a
        // number.
        return found == texts.end() ? std::string() : found->second;
    }
    void setText(ItemId id, std::string_view text) override { texts[id.value] = text; }
    // One radio index serves every id, which is enough because there is only one group here.
    int radioIndex(ItemId) const override { return radio; }
    void setRadioIndex(ItemId, int index) override { radio = index; }
    void setInputLimit(ItemId id, int count) override { limits[id.value] = count; }
    void focus(ItemId id) override { focused = id.value; }
    void message(std::string_view text) override { messages.emplace_back(text); }
};

// Reads the number field back with the checks a dialog would give it; false when a check failed.
bool readNumber(FakeControls& controls, std::uint32_t& value) {
    DataExchange exchange(controls, true);
    try {
        exchange.text(FieldId::Number, value);
        // The range check runs after text() has stored the number, so a rejected "3" still leaves
        // 3 in value.
        exchange.range(value, 4, 10);
        return true;
    } catch (const DataExchange::Failed&) {
        return false;
    }
}

} // namespace

TEST(DataExchangeTest, ReadsNumbersAndReportsWhatIsWrongAtTheField) {
    const std::string notANumber = "Enter a whole number from 0 to 4294967295.";
    const std::string outOfRange = "Enter a whole number from 4 to 10.";
    struct Case {
        std::string typed;
        bool accepted;
        std::uint32_t value;
        std::string message;
    };
    // A parse failure leaves value at its starting 5, while a range failure keeps the parsed
    // number. 4294967296 is one above the largest 32-bit unsigned value, so it is rejected as not
    // a number, while 4294967295 parses but is out of range.
    const Case cases[] = {
        {"7", true, 7, ""},
        {" \t10 ", true, 10, ""},
        {"", false, 5, notANumber},
        {"   ", false, 5, notANumber},
        {"12a", false, 5, notANumber},
        {"-4", false, 5, notANumber},
        {"4294967296", false, 5, notANumber},
        {"3", false, 3, outOfRange},
        {"4294967295", false, 4294967295u, outOfRange},
    };
    for (const Case& c : cases) {
        FakeControls controls;
        controls.texts[1] = c.typed;
        std::uint32_t value = 5;
        EXPECT_EQ(readNumber(controls, value), c.accepted) << c.typed;
        EXPECT_EQ(value, c.value) << c.typed;
        if (c.accepted) {
            EXPECT_TRUE(controls.messages.empty()) << c.typed;
        } else {
            EXPECT_EQ(controls.messages, std::vector<std::string>{c.message}) << c.typed;
            EXPECT_EQ(controls.focused, 1) << "the focus goes to the field that failed";
        }
    }
}

TEST(DataExchangeTest, ShowingWritesTextsAndLimitsAndReadingChecksTheLength) {
    FakeControls controls;
    std::string name = "Ann";
    std::uint32_t number = 42;
    int choice = 2;
    {
        DataExchange show(controls, false);
        show.text(FieldId::Number, number);
        show.text(FieldId::Name, name);
        // maxChars names no field: it applies to the one exchanged last, Name, as the limits map
        // keyed 2 shows.
        show.maxChars(name, 5);
        show.radio(FieldId::Choice, choice);
    }
    EXPECT_EQ(controls.texts[1], "42");
    EXPECT_EQ(controls.texts[2], "Ann");
    EXPECT_EQ(controls.limits, (std::map<int, int>{{2, 5}})) << "the limit is the name field's";
    EXPECT_EQ(controls.radio, 2);

    // "Annabel" has seven characters, over the limit of 5, so reading it must fail.
    controls.texts[2] = "Annabel";
    controls.radio = -1;
    DataExchange read(controls, true);
    read.radio(FieldId::Choice, choice);
    EXPECT_EQ(choice, -1) << "no button checked reads as -1";
    read.text(FieldId::Name, name);
    EXPECT_EQ(name, "Annabel");
    // The length check throws only after text() has stored "Annabel" in name. It sends the message
    // and moves the focus to the Name field, key 2.
    EXPECT_THROW(read.maxChars(name, 5), DataExchange::Failed);
    EXPECT_EQ(controls.messages, std::vector<std::string>{"Enter no more than 5 characters."});
    EXPECT_EQ(controls.focused, 2);
}
