// SPDX-License-Identifier: GPL-3.0-or-later
// A long session: a great many navigation steps with the interpretation
// window and the legend open, then every dialog opened and closed many times.
// Nothing may crash, the windows must still show the right things, and the
// memory in use may not grow beyond a small bound.
//
// WAVELON_LONG_RUN_STEPS (default 100000) and WAVELON_LONG_RUN_DIALOGS
// (default 1000 openings of each dialog) scale the run down where it is
// slower, as in the sanitizer build.

// Under AddressSanitizer malloc is its own: ask it what is in use. Its
// quarantine holds freed memory back, so the resident set says nothing there.
#if defined(__SANITIZE_ADDRESS__)
#define WAVELON_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WAVELON_ADDRESS_SANITIZER 1
#endif
#endif

#include "app/chart_window.h"
#include "chart/toolbar.h"
#include "interp/interpretation_window.h"
#include "support/app_fixture.h"
#include "support/combination_messages.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <iostream>
#include <malloc.h>
#include <random>
#include <unistd.h>

namespace wavelon {
namespace {

using test::AppFixture;

#ifdef WAVELON_ADDRESS_SANITIZER
// From the sanitizer runtime; GCC installs no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
constexpr bool ResidentSetCounts = false;
size_t HeapInUse() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
constexpr bool ResidentSetCounts = true;
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
#endif

constexpr DayNumber Birth = 727364;
constexpr size_t Megabyte = 1024 * 1024;
// Generous: what a leak of a few hundred bytes per step or per dialog would
// far exceed, and what caches filling up stay well within.
constexpr size_t GrowthBound = 20 * Megabyte;

int Setting(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

struct MemoryUse {
    size_t heap = 0;     // bytes malloc has handed out and not had back
    size_t resident = 0; // the process's resident set
};

MemoryUse MeasureMemory() {
    MemoryUse use;
    use.heap = HeapInUse();
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = statm.readAll().split(' ');
        if (fields.size() > 1) {
            use.resident = fields[1].toULongLong() * static_cast<size_t>(sysconf(_SC_PAGESIZE));
        }
    }
    return use;
}

std::string Figures(const std::string& phase, const MemoryUse& before, const MemoryUse& after) {
    auto mb = [](size_t bytes) {
        return QString::number(static_cast<double>(bytes) / Megabyte, 'f', 1).toStdString();
    };
    return "[ figures  ] " + phase + ": heap in use " + mb(before.heap) + " -> " + mb(after.heap) +
           " MB, resident " + mb(before.resident) + " -> " + mb(after.resident) + " MB";
}

// Closes every dialog that runs modally, as soon as it is up, and counts them.
class ModalCloser {
public:
    ModalCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++closed;
                dialog->reject();
            }
        });
        timer_.start(0);
    }
    int closed = 0;

private:
    QTimer timer_;
};

class LongRunTest : public testing::Test {
protected:
    void SetUp() override {
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(fixture.folder.path()); // the message file is read from here
        fixture.folder.write("Wavelon.dat", test::MessageFileNamingEachCombination());
        fixture.writeSettings("[Wavelon]\nPerson0=Beta Gamma:" + std::to_string(Birth) +
                              "\nPerson1=Alpha:700000\nDisplayLegend=1\n");
        fixture.printers.setDefault(test::FakePrinter::OfficeLaser());
        fixture.start();
        window().resize(800, 500);
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        window().chartArea()->repaint();
        QTest::mouseClick(window().button(InterpretButton), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void TearDown() override { QDir::setCurrent(previousFolder_); }

    ChartWindow& window() const { return fixture.window(); }
    const ChartViewState& view() const { return fixture.window().viewState(); }
    InterpretationWindow* interpretation() const {
        return dynamic_cast<InterpretationWindow*>(fixture.app->currentInterpretation.data());
    }

    // The window shows the interpretation of the selected day.
    void expectInterpretationOfSelectedDay() const {
        ASSERT_NE(interpretation(), nullptr);
        const DayNumber day = view().SelectedDay;
        const std::string expected =
            InterpretationHeading(day) +
            test::CombinationMessage(AttributeIndexOf(CycleStates(day, Birth)));
        EXPECT_EQ(interpretation()->edit()->toPlainText().replace("\n", "\r\n").toStdString(),
                  expected);
    }

    // One step as a user makes it: a key, the scroll bar, a click, a double
    // click or the wheel.
    void step(std::mt19937& random) {
        static constexpr Qt::Key Keys[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                           Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                           Qt::Key_Home, Qt::Key_End};
        static constexpr QAbstractSlider::SliderAction Actions[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
        QWidget* area = window().chartArea();
        const auto pick = [&](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        const QPoint inChart(pick(area->width()),
                             ButtonHeight + pick(area->height() - ButtonHeight));
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
        case 3:
            QTest::keyClick(&window(), Keys[pick(std::size(Keys))]);
            break;
        case 4:
            window().scrollBar()->triggerAction(Actions[pick(std::size(Actions))]);
            break;
        case 5:
            window().scrollBar()->setSliderPosition(pick(window().scrollBar()->maximum() + 1));
            break;
        case 6:
        case 7:
            QTest::mouseClick(area, Qt::LeftButton, {}, inChart);
            break;
        case 8:
            QTest::mouseDClick(area, Qt::LeftButton, {}, inChart);
            break;
        default: {
            const int notches = pick(5) - 2;
            QWheelEvent wheel(inChart, area->mapToGlobal(inChart), {}, {0, notches * 120},
                              Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(area, &wheel);
            break;
        }
        }
    }

    AppFixture fixture;

private:
    QString previousFolder_;
};

TEST_F(LongRunTest, NavigationAndDialogsRunLongWithoutGrowing) {
    const int steps = Setting("WAVELON_LONG_RUN_STEPS", 100000);
    const int openings = Setting("WAVELON_LONG_RUN_DIALOGS", 1000);
    using Command = void (ChartWindow::*)();
    const Command dialogs[] = {&ChartWindow::peopleCommand, &ChartWindow::viewCommand,
                               &ChartWindow::printCommand, &ChartWindow::aboutCommand};
    const auto settle = [] {
        QCoreApplication::processEvents(); // paints, and the legend after them
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    std::mt19937 random(20261220);
    ModalCloser closer;

    // Fonts, glyphs and pixmaps are cached on first use: warm up first.
    for (int i = 0; i < 500; ++i) {
        step(random);
    }
    for (const Command command : dialogs) {
        (window().*command)();
    }
    settle();
    const MemoryUse start = MeasureMemory();

    for (int i = 1; i <= steps; ++i) {
        step(random);
        if (i % 16 == 0) {
            settle();
        }
        if (i % 1000 == 0) {
            expectInterpretationOfSelectedDay();
            ASSERT_FALSE(testing::Test::HasFailure()) << "after step " << i;
        }
    }
    settle();
    const MemoryUse afterSteps = MeasureMemory();
    expectInterpretationOfSelectedDay();
    ASSERT_NE(fixture.app->currentLegend.data(), nullptr);
    EXPECT_TRUE(fixture.app->currentLegend->isVisible());

    const int closedBefore = closer.closed;
    for (int i = 0; i < openings; ++i) {
        for (const Command command : dialogs) {
            (window().*command)();
        }
        settle();
    }
    EXPECT_EQ(closer.closed - closedBefore, openings * static_cast<int>(std::size(dialogs)))
        << "every command opened its dialog";
    const MemoryUse end = MeasureMemory();

    EXPECT_TRUE(fixture.alerts.boxes().empty()) << "no error was shown";
    expectInterpretationOfSelectedDay();
    std::cout << Figures(std::to_string(steps) + " steps", start, afterSteps) << "\n"
              << Figures(std::to_string(openings) + " openings of each dialog", afterSteps, end)
              << "\n";
    EXPECT_LE(afterSteps.heap, start.heap + GrowthBound);
    EXPECT_LE(end.heap, afterSteps.heap + GrowthBound);
    if (ResidentSetCounts) {
        EXPECT_LE(end.resident, start.resident + 2 * GrowthBound);
    }
}

} // namespace
} // namespace wavelon
