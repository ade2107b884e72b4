// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QPushButton;
class QTextBrowser;

namespace wavelon {

// The window that shows the help file: the text with Back, Forward and
// Contents. The help file is HTML whose sections are anchors.
class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // A section of the user guide: the file and the section's anchor in it.
    struct Section {
        QString file;
        QString anchor;
    };
    // Shows the section, or a message naming the file when it cannot be read.
    void showSection(const Section& section);

    // Keeps the window usable while `modal` blocks the rest of the program,
    // and keeps it open after `modal` has gone. None: stand on its own.
    void stayUsableAbove(QWidget* modal);

    // Offers "About Wavelon..." beside the navigation buttons, which runs
    // `command`; none takes the button away.
    void setAboutCommand(std::function<void()> command);

    QTextBrowser* browser() const { return browser_; }
    QPushButton* aboutButton() const { return aboutButton_; }

    static QString contentsAnchor() { return QStringLiteral("context-10"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Says why the guide `helpFile_` cannot be shown.
    void showUnreadable(const QString& reason);

    QTextBrowser* browser_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* forwardButton_ = nullptr;
    QPushButton* contentsButton_ = nullptr;
    QPushButton* aboutButton_ = nullptr;
    std::function<void()> aboutCommand_;
    QString helpFile_;
};

} // namespace wavelon
