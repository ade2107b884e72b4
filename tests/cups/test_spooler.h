#pragma once

#include <QString>

namespace wavelon::test {

class PrivateCups;

// The scheduler this test program prints through. The program's main starts
// it before Qt loads its print support, which reads the CUPS server once, and
// gives it one PDF queue as its default.
struct TestSpooler {
    PrivateCups* cups = nullptr; // while it runs
    QString unavailable;         // why it cannot run on this machine
    QString failure;             // why it did not start although it could have
    QString queue;               // the default queue's name
    QString outputFile;          // where the queue writes each job's PDF
    QString paper;               // the queue's default paper, as the PPD names it
};

const TestSpooler& Spooler();

} // namespace wavelon::test
