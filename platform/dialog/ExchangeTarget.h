#pragma once

#include "platform/dialog/ItemId.h"

#include <string>
#include <string_view>

// What data exchange needs of a running dialog: its controls' texts (Windows-1252), its radio
// groups, input limits, focus, and a message box. Kept this narrow so that the exchange's
// parsing and checks can be tried without a window.
class ExchangeTarget {
public:
    virtual std::string text(ItemId id) const = 0;
    virtual void setText(ItemId id, std::string_view text) = 0;
    // The number of the checked button of the group that starts at first, -1 for none.
    virtual int radioIndex(ItemId first) const = 0;
    // Checks button index of that group and clears the others; -1 clears them all.
    virtual void setRadioIndex(ItemId first, int index) = 0;
    virtual void setInputLimit(ItemId id, int count) = 0;
    virtual void focus(ItemId id) = 0;
    virtual void message(std::string_view text) = 0;

protected:
    ExchangeTarget() = default;
    ~ExchangeTarget() = default;
    ExchangeTarget(const ExchangeTarget&) = default;
    ExchangeTarget& operator=(const ExchangeTarget&) = default;
};
