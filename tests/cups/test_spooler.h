// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageSize>
#include <QString>

namespace wavelon::test {

class PrivateCups;

// The scheduler this test program prints through. The program's main starts
// it before Qt loads its print support, which reads the CUPS server once, and
// gives it one PDF queue as its default.
struct TestSpooler {
    PrivateCups* cups = nullptr;                     // while it runs
    QString unavailable;                             // why it cannot run on this machine
    QString failure;                                 // why it did not start although it could have
    QString queue;                                   // the default queue's name
    QString outputFile;                              // where the queue writes each job's PDF
    QPageSize::PageSizeId paper = QPageSize::Letter; // the queue's default paper
};

const TestSpooler& Spooler();

} // namespace wavelon::test
