#pragma once

#include "platform/dialog/Dialog.h"

#include <string>

// Tells the player the result made the best scores, at which rank, and asks for a name.
class HallOfFameDialog : public Dialog {
public:
    explicit HallOfFameDialog(Dialog* parent = nullptr);

    // The most characters each field takes.
    static constexpr int attemptsLimit = 3;
    static constexpr int nameLimit = 17;
    static constexpr int digitsLimit = 2;
    static constexpr int rankLimit = 11;

    std::string attemptsText;
    std::string nameText;
    std::string digitsText;
    std::string rankText;

protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;
    bool onSessionEnd() override;
};
