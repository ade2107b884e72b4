// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/file_chooser.h"

#include <QString>
#include <deque>
#include <vector>

namespace wavelon::test {

// Answers each question for a file with the next answer a test gave (a
// cancel when none is left) and records what was asked.
class ScriptedFileChooser final : public FileChooser {
public:
    struct Question {
        QString caption;
        QString suggested;
        QStringList filters;
    };

    void answer(const QString& path, int filter = 0) { answers_.push_back({path, filter}); }
    const std::vector<Question>& questions() const { return questions_; }

    FileChoice saveFileName(QWidget*, const QString& caption, const QString& suggested,
                            const QStringList& filters, int) override {
        questions_.push_back({caption, suggested, filters});
        if (answers_.empty()) {
            return {};
        }
        const FileChoice next = answers_.front();
        answers_.pop_front();
        return next;
    }

private:
    std::deque<FileChoice> answers_;
    std::vector<Question> questions_;
};

} // namespace wavelon::test
