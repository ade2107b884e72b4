// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the critical days and exporting the chart from their windows: a
// save that fails leaves the file that was there as it was, leaves nothing
// half-written behind, and says why in one box.
#include "app/chart_window.h"
#include "extras/critical_days_window.h"
#include "extras/export_chart.h"
#include "model/messages.h"
#include "platform/alerts.h"
#include "support/app_fixture.h"
#include "support/small_disk.h"

#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iostream>
#include <mutex>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace wavelon {
namespace {

using test::AppFixture;
using test::SmallDisk;
using testing::HasSubstr;

const std::string People = "[Wavelon]\nPerson0=Beta Gamma:727364\nSelectedPerson=0\n";
const std::string OldBytes = "the file as it was before\n";

enum class Save { Csv, Calendar, Chart };

struct SaveCase {
    const char* name;
    Save save;
    const char* extension;
};

// If a save blocks on a pipe beyond the limit, opens the pipe's other end
// and reads it empty, so that the save comes back and the test fails
// instead of hanging.
class PipeRescue {
public:
    PipeRescue(const QString& path, std::chrono::seconds limit)
        : path_(QFile::encodeName(path)), thread_([this, limit] { watch(limit); }) {}
    ~PipeRescue() { finish(); }

    // Call once the save is back: whether it had to be rescued.
    bool finish() {
        {
            const std::lock_guard lock(mutex_);
            back_ = true;
        }
        woken_.notify_all();
        if (thread_.joinable()) {
            thread_.join();
        }
        return rescued_;
    }

private:
    void watch(std::chrono::seconds limit) {
        std::unique_lock lock(mutex_);
        if (woken_.wait_for(lock, limit, [this] { return back_; })) {
            return;
        }
        rescued_ = true;
        lock.unlock();
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            return;
        }
        // Read until the writer closes its end, or the save is back.
        char buffer[4096];
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd wait{fd, POLLIN, 0};
            ::poll(&wait, 1, 100);
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got == 0) {
                break;
            }
            const std::lock_guard again(mutex_);
            if (got < 0 && back_) {
                break;
            }
        }
        ::close(fd);
    }

    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool back_ = false;
    bool rescued_ = false;
    std::thread thread_;
};

class FileSavingTest : public testing::TestWithParam<SaveCase> {
protected:
    // Saves from the case's window to `path` as the user would; whether the
    // window says it saved.
    bool save(const QString& path) {
        if (!fixture.app) {
            fixture.startShown(People);
        }
        ChartWindow& window = fixture.window();
        fixture.files.answer(path);
        switch (GetParam().save) {
        case Save::Csv:
            window.criticalDaysCommand();
            return window.criticalDaysWindow()->saveCsv();
        case Save::Calendar:
            window.criticalDaysCommand();
            return window.criticalDaysWindow()->saveCalendar();
        case Save::Chart:
            window.exportChartCommand();
            return window.exportChartWindow()->exportChart();
        }
        return false;
    }

    QString named(const QString& base) const {
        return base + QLatin1Char('.') + QLatin1String(GetParam().extension);
    }

    // The one box there should be, for a failed save to `path`: its reason.
    QString failureReason(const QString& path) const {
        const std::vector<test::RecordingAlerts::Event> boxes = fixture.alerts.boxes();
        EXPECT_EQ(boxes.size(), 1U);
        if (boxes.empty()) {
            return {};
        }
        EXPECT_EQ(boxes[0].caption, MessageText(FileNotSavedCaption));
        const QString message =
            MessageText(GetParam().save == Save::Chart ? ChartNotExportedText : FileNotSavedText)
                .arg(path);
        const QString before = message.section(QStringLiteral("%2"), 0, 0);
        const QString after = message.section(QStringLiteral("%2"), 1);
        const QString& text = boxes[0].text;
        EXPECT_TRUE(text.startsWith(before) && text.endsWith(after)) << text.toStdString();
        return text.mid(before.size(), text.size() - before.size() - after.size());
    }

    AppFixture fixture;
};

TEST_P(FileSavingTest, OnAFullDiskTheEarlierFileStaysAsItWasAndTheFailureIsReported) {
    const SmallDisk disk;
    if (!disk.unavailable().empty()) {
        GTEST_SKIP() << "no small disk to fill: " << disk.unavailable();
    }
    const QString path = disk.file(named(QStringLiteral("saved")));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(OldBytes.data(), static_cast<qint64>(OldBytes.size()));
    old.close();
    ASSERT_TRUE(disk.fill());

    EXPECT_FALSE(save(path));
    EXPECT_THAT(failureReason(path).toStdString(), HasSubstr("No space left on device"));
    EXPECT_EQ(test::TempFolder::read(path), OldBytes);
    EXPECT_EQ(disk.names(), QStringList{named(QStringLiteral("saved"))}); // no copy left over
}

TEST_P(FileSavingTest, OnAFullDiskNoNewFileIsLeftAndTheFailureIsReported) {
    const SmallDisk disk;
    if (!disk.unavailable().empty()) {
        GTEST_SKIP() << "no small disk to fill: " << disk.unavailable();
    }
    ASSERT_TRUE(disk.fill());
    const QString path = disk.file(named(QStringLiteral("new")));

    EXPECT_FALSE(save(path));
    EXPECT_THAT(failureReason(path).toStdString(), HasSubstr("No space left on device"));
    EXPECT_EQ(disk.names(), QStringList());
}

TEST_P(FileSavingTest, APipeADeviceOrAFolderIsRefusedAtOnceAndLeftAsItWas) {
    struct Target {
        const char* kind;
        std::function<bool(const QString&)> make;
        mode_t type;
    };
    // The device is a node of our own for the null device, behind a link:
    // were it replaced, no other program would miss it.
    const QString device = fixture.folder.file(QStringLiteral("null-device"));
    const Target targets[] = {
        {"pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path), 0600) == 0; },
         S_IFIFO},
        {"link-to-device",
         [&device](const QString& path) {
             return ::mknod(QFile::encodeName(device), S_IFCHR | 0600, makedev(1, 3)) == 0 &&
                    QFile::link(device, path);
         },
         S_IFCHR},
        {"folder", [](const QString& path) { return QDir().mkdir(path); }, S_IFDIR},
    };
    for (const Target& target : targets) {
        SCOPED_TRACE(target.kind);
        fixture.alerts.clear();
        const QString path = fixture.folder.file(named(QString::fromLatin1(target.kind)));
        if (target.type == S_IFCHR && ::geteuid() != 0) {
            std::cout << "no device node without root: that case is left out\n";
            continue;
        }
        ASSERT_TRUE(target.make(path)) << std::strerror(errno);

        PipeRescue rescue(path, std::chrono::seconds(5));
        const bool saved = save(path);
        EXPECT_FALSE(rescue.finish()) << "the save waited for a reader of the pipe";
        EXPECT_FALSE(saved);
        EXPECT_THAT(failureReason(path).toStdString(),
                    HasSubstr(target.type == S_IFDIR ? "folder" : "not a regular file"));
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & S_IFMT, target.type);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryFormat, FileSavingTest,
    testing::Values(SaveCase{"Csv", Save::Csv, "csv"}, SaveCase{"ICalendar", Save::Calendar, "ics"},
                    SaveCase{"Png", Save::Chart, "png"}, SaveCase{"Svg", Save::Chart, "svg"},
                    SaveCase{"Pdf", Save::Chart, "pdf"}),
    [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace wavelon
