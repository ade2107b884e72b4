// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/help_engine.h"

#include <QString>
#include <cstdint>
#include <ostream>
#include <vector>

namespace wavelon::test {

// Records every request to the help engine and shows nothing.
class RecordingHelpEngine final : public HelpEngine {
public:
    struct Call {
        // Kept for comparison, never dereferenced.
        const QWidget* window = nullptr;
        QString helpFile;
        HelpCommand command = HelpCommand::Index;
        uint32_t data = 0;

        bool operator==(const Call&) const = default;
    };

    void WinHelp(QWidget* window, const QString& helpFile, HelpCommand command,
                 uint32_t data) override;

    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

// Readable failure messages in tests.
void PrintTo(const RecordingHelpEngine::Call& call, std::ostream* out);

} // namespace wavelon::test
