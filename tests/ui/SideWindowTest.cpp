#include "platform/dialog/side/SideText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QRect>
#include <QTest>

#include <vector>

// What is said about a side window's content as it opens is heard after the window: it waits
// until the window has the keyboard, and goes at once when the window has it or is closed.
TEST(SideWindowTest, WhatFollowsAnOpeningWaitsForTheKeyboard) {
    QDialog owner;
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&owner] { return owner.isActiveWindow(); }));
    SideText rules({"Rules", "Rules", "Find the secret.", 40});
    std::vector<bool> inFront; // whether a control of the window had the keyboard, at each run
    const auto record = [&rules, &inFront] {
        const QWidget* focus = QApplication::focusWidget();
        inFront.push_back(rules.isInFront() && focus != nullptr &&
                          focus->window() == QApplication::activeWindow());
    };

    rules.openBeside(owner, QRect());
    rules.whenInFront(record);
    EXPECT_TRUE(inFront.empty()) << "run before the window took the keyboard";
    ASSERT_TRUE(QTest::qWaitFor([&inFront] { return !inFront.empty(); }));
    EXPECT_EQ(inFront, std::vector<bool>{true});

    rules.whenInFront(record);
    EXPECT_EQ(inFront, (std::vector<bool>{true, true})) << "in front: at once";
    rules.close();
    rules.whenInFront(record);
    EXPECT_EQ(inFront, (std::vector<bool>{true, true, false})) << "closed: at once";
}
