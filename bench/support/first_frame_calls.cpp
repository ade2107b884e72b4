// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/first_frame_calls.h"

#include "support/recording_file.h"

#include <QFile>
#include <QPainter>

namespace wavelon::bench {

namespace {

// Writes the paint calls of a first frame to a file, reads them back, and builds bare widgets that
// paint them again. The save and load functions share one order of fields, so a field added or
// moved in one must change in the other too. BareFirstFrame takes its geometry and scroll bar from
// the loaded calls, and its ReplayWidgets play the recordings at each paint. The widgets refer to
// those recordings without copying them, so the FirstFrameCalls must outlive the BareFirstFrame.
constexpr quint32 FileMark = 0x57464643; // "WFFC"
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_0;

} // namespace

bool SaveFirstFrameCalls(const QString& path, const FirstFrameCalls& calls) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QDataStream out(&file);
    out.setVersion(StreamVersion);
    // The legend's fields are written even when legendIsWindow is false, so the layout of the file
    // does not depend on that flag.
    out << FileMark << calls.window << calls.area << calls.bar << qint32{calls.barMinimum}
        << qint32{calls.barMaximum} << qint32{calls.barPageStep} << qint32{calls.barValue}
        << calls.chart << calls.legendIsWindow << calls.legend << calls.legendCalls;
    // QFile buffers its writes, so a full disk may show only at the flush; the stream's status
    // alone could still be Ok.
    return out.status() == QDataStream::Ok && file.flush();
}

bool LoadFirstFrameCalls(const QString& path, FirstFrameCalls& calls) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // In one read, not a read for each value.
    const QByteArray bytes = file.readAll();
    QDataStream in(bytes);
    in.setVersion(StreamVersion);
    quint32 mark = 0;
    qint32 minimum = 0, maximum = 0, pageStep = 0, value = 0;
    in >> mark;
    // Checked before any field of calls is touched. An empty file leaves the mark at 0 and is
    // turned away here as well.
    if (mark != FileMark) {
        return false;
    }
    in >> calls.window >> calls.area >> calls.bar >> minimum >> maximum >> pageStep >> value >>
        calls.chart >> calls.legendIsWindow >> calls.legend >> calls.legendCalls;
    calls.barMinimum = minimum;
    calls.barMaximum = maximum;
    calls.barPageStep = pageStep;
    calls.barValue = value;
    // A file cut short is noticed only here, when calls may be partly overwritten, so the caller
    // must not use it after false.
    return in.status() == QDataStream::Ok;
}

ReplayWidget::ReplayWidget(const PaintRecording& calls, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), calls_(calls) {}

void ReplayWidget::paintEvent(QPaintEvent*) {
    {
        // The block ends the painter before painted_ runs, so the callback finds the paint
        // finished.
        QPainter painter(this);
        calls_.replay(painter);
    }
    if (painted_) {
        painted_();
    }
}

// window_ must be declared before area_ and bar_, which take it as their parent. Members are
// destroyed in reverse order, so the children, the legend among them, go first and window_ never
// deletes one of its owner's members.
BareFirstFrame::BareFirstFrame(const FirstFrameCalls& calls)
    : area_(calls.chart, &window_), bar_(Qt::Horizontal, &window_) {
    window_.setGeometry(calls.window);
    area_.setGeometry(calls.area);
    bar_.setGeometry(calls.bar);
    // The range comes before the value because setValue clamps to it: under Qt's default range of
    // 0 to 99, a kept value of 500 would become 99.
    bar_.setRange(calls.barMinimum, calls.barMaximum);
    bar_.setPageStep(calls.barPageStep);
    bar_.setValue(calls.barValue);
    if (calls.legendIsWindow) {
        // As the program's legend: no frame, no focus, not activated.
        legend_ = std::make_unique<ReplayWidget>(calls.legendCalls, &window_,
                                                 Qt::Tool | Qt::FramelessWindowHint |
                                                     Qt::WindowDoesNotAcceptFocus);
        legend_->setAttribute(Qt::WA_ShowWithoutActivating);
        legend_->setGeometry(calls.legend);
    }
}

void BareFirstFrame::show() {
    window_.show();
    // The legend is a window of its own, so showing its parent does not show it.
    if (legend_) {
        legend_->show();
    }
}

} // namespace wavelon::bench
