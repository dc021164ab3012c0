#include "tools/driver/UiDriver.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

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

// One QApplication serves every test; each test runs its own application object on it. The
// games they play count in statistics of their own, never in those of whoever runs the tests.
int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string pattern = (std::filesystem::temp_directory_path() / "zareduz-data-XXXXXX").string();
    const std::filesystem::path data = ::mkdtemp(pattern.data());
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new NoWindowLeftOpen);
    UiDriver::setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    const int status = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return status;
}
