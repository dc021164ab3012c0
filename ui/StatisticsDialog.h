#pragma once

#include "platform/dialog/Dialog.h"
#include "platform/dialog/MessageTable.h"
#include "stats/Statistics.h"
#include "ui/GameTally.h"

#include <cstdint>

// The player's statistics: a row per digit count, the chart of the won games of the row that
// has the keyboard, and the way to reset them. It opens on the row of digitCount.
class StatisticsDialog : public Dialog {
public:
    StatisticsDialog(GameTally& tally, std::uint32_t digitCount, Dialog* parent = nullptr);

protected:
    bool OnInitDialog() override;
    bool handleMessage(Message& message) override;

private:
    void onRowChanged();
    void onResetStatistics();
    void read();
    void showRows();
    std::uint32_t shownDigits() const;

    static const MessageEntry<StatisticsDialog> messageTable[];

    GameTally& tally_;
    std::uint32_t digitCount_;
    Statistics statistics_;
};
