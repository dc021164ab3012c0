#include "tools/driver/UiDriver.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Every window a test opens must be gone when it ends: a dialog left behind would take the
// next test's input.
class NoWindowLeftOpen : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override {
        QStringList left;
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            left << widget->metaObject()->className() + QStringLiteral(" \"") +
                        widget->windowTitle() + u'"';
        }
        EXPECT_TRUE(left.isEmpty())
            << test.name() << " left windows open: " << left.join(", ").toStdString();
    }
};

} // namespace

// One QApplication serves every test; each test runs its own application object on it.
int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new NoWindowLeftOpen);
    UiDriver::setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    return RUN_ALL_TESTS();
}
